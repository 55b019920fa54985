<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Su micrófono está desconectado</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Su audio está desconectado</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Volver a abrir la dirección de la plataforma</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Grabar el cursor del ratón en la grabación</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Seleccionar otra plataforma</translation>
    </message>
</context>
</TS>
