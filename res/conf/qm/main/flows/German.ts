<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Die Aufnahme konnte nicht in den Ausgabeordner verschoben werden. Sie liegt unter %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Bitte beenden Sie zuerst den laufenden Vorgang!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>Die Aufnahme wurde beendet, weil sie nicht geschrieben werden konnte: Der Datenträger ist möglicherweise voll. Das bis dahin Aufgenommene ist im Ausgabeordner gespeichert.</translation>
    </message>
</context>
</TS>
