<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Sonido del sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Active el audio o el micrófono para grabar.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>¿Seguro que desea eliminar la grabación actual y empezar una nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>¿Seguro que desea salir? La grabación no se guardará si selecciona Sí.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Su micrófono o audio está desconectado</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>La grabación ha fallado. Reinicie el programa e intente grabar de nuevo.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Dispositivo de audio predeterminado</translation>
    </message>
</context>
</TS>
