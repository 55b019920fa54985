<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>Не вдалося перетворити запис у %1. Його збережено таким, яким його записано: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>Програма завершилася під час запису. Записане збережено: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Запис, який не вдалося перемістити до теки виводу після завершення, тепер переміщено туди: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>Тека виводу в налаштуваннях, «%1», не є повним шляхом до теки, доступної для запису. Записи натомість зберігаються в %2; ви можете вибрати іншу теку в налаштуваннях.</translation>
    </message>
</context>
</TS>
