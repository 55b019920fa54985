<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Kayıt tamamlanıyor</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Bir kayıt tamamlanıyor. Kayıt kaydedilir kaydedilmez program kapanacak.</translation>
    </message>
</context>
</TS>
