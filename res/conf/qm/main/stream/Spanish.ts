<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Seleccionar una plataforma</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Seleccione una plataforma para empezar a grabar</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Nota: si la grabación sale negra, reinicie el navegador.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Se detectaron varios monitores. Asegúrese de que el área de grabación coincide con la pantalla de la plataforma de streaming antes de hacer clic en REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>No se pudo abrir la página de %1: ningún navegador respondió. Abra la página en su navegador y luego haga clic en REC.</translation>
    </message>
</context>
</TS>
