<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Select Region</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Fixed Size</translation>
    </message>
    <message>
        <source>Record without Screen</source>
        <translation>Record without Screen</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Recently Used</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Lock aspect ratio</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Unlock aspect ratio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>The screenshot could not be saved. Check that the output folder can be written to.</source>
        <translation>The screenshot could not be saved. Check that the output folder can be written to.</translation>
    </message>
    <message>
        <source>The screenshot has been copied to the clipboard.</source>
        <translation>The screenshot has been copied to the clipboard.</translation>
    </message>
</context>
</TS>
