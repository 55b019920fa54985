<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Record Screen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Record Audio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Record Game</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Record Streaming Video</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Recording List</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Quick Tools</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Scheduled Recording</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Open Program</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Full-screen Recording</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Resume</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stop</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Full-screen Screenshot</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Show/Hide Keyboard</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Show/Hide Annotation Bar</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
