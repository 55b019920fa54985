<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Seleccionar un juego</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Elija un juego o un proceso:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Cómo grabar una partida</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>No se detectó ningún juego</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>¿No encuentra su juego? Díganoslo.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Paso 1. Inicie un juego y entre en él;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Paso 2. Seleccione el juego y haga clic en REC o pulse %1 para empezar a grabar.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Mantenga la ventana abierta para detectar bien el juego o el proceso;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. No cambie el tamaño de la ventana durante la grabación para obtener la mejor calidad;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Ajuste la velocidad a 60 fps en &lt;b&gt;Ajustes &gt; Vídeo&lt;/b&gt; para obtener la mejor calidad.</translation>
    </message>
</context>
</TS>
