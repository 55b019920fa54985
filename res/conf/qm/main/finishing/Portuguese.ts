<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>A concluir a gravação</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Uma gravação está a ser concluída. O programa fechará assim que ela for guardada.</translation>
    </message>
</context>
</TS>
