<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Plattform auswählen</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Bitte wählen Sie eine Plattform, um die Aufnahme zu starten</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Hinweis: Ist die Aufnahme schwarz, starten Sie den Browser neu.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
</TS>
