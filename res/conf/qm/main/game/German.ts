<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Spiel auswählen</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Wählen Sie ein Spiel oder einen Prozess:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>So nehmen Sie ein Spiel auf</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Kein Spiel gefunden</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Ihr Spiel fehlt? Sagen Sie es uns.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Schritt 1. Starten Sie ein Spiel und steigen Sie ein;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Schritt 2. Wählen Sie das Spiel und klicken Sie auf REC oder drücken Sie %1, um die Aufnahme zu starten.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Lassen Sie das Fenster geöffnet, damit Spiel oder Prozess sicher erkannt werden;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Ändern Sie die Fenstergröße während der Aufnahme nicht, für beste Qualität;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Stellen Sie unter &lt;b&gt;Einstellungen &gt; Video&lt;/b&gt; 60 fps ein, für beste Spielaufnahmen.</translation>
    </message>
</context>
</TS>
