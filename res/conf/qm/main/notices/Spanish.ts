<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>No se pudo convertir la grabación a %1. Se conserva tal como se grabó: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>El programa se cerró durante una grabación. Lo grabado se ha guardado: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Una grabación que no se pudo mover a la carpeta de salida al terminar se ha movido allí ahora: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>La carpeta de salida de la configuración, "%1", no es una ruta completa a una carpeta en la que se pueda escribir. Las grabaciones se guardan en %2; puede elegir otra carpeta en la configuración.</translation>
    </message>
</context>
</TS>
