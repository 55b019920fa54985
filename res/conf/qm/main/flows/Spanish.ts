<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>No se pudo mover la grabación a la carpeta de salida. Se conserva en %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>No se pudo guardar la captura de pantalla.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>¡Detenga primero el proceso actual!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>La grabación se detuvo porque no se pudo escribir: puede que el disco esté lleno. Lo grabado hasta entonces se guarda en la carpeta de salida.</translation>
    </message>
</context>
</TS>
