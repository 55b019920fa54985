<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Mikrofonunuzun bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Ses aygıtınızın bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Platform adresini yeniden aç</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Kayıtta fare imlecini kaydet</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Başka bir platform seç</translation>
    </message>
</context>
</TS>
