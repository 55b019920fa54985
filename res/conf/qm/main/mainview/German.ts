<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Spiel aufnehmen</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Streaming-Video aufnehmen</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Aufnahmeliste</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Schnellwerkzeuge</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Geplante Aufnahme</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Vollbildaufnahme</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Fortsetzen</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Vollbild-Bildschirmfoto</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Tastatur ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Anmerkungsleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
