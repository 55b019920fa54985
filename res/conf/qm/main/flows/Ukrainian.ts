<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Не вдалося перемістити запис до теки виводу. Він зберігається тут: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Не вдалося зберегти знімок екрана.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Спершу зупиніть поточний процес!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>Запис зупинено, бо його не вдалося записати: можливо, диск заповнений. Те, що було записано до цього, збережено в теці виводу.</translation>
    </message>
</context>
</TS>
