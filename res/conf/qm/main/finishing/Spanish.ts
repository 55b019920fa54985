<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Finalizando la grabación</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Se está terminando una grabación. El programa se cerrará en cuanto esté guardada.</translation>
    </message>
</context>
</TS>
