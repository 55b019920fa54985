<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Ihr Mikrofon ist getrennt</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Ihr Audiogerät ist getrennt</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Plattformadresse erneut öffnen</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Mauszeiger in der Aufnahme aufzeichnen</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Andere Plattform auswählen</translation>
    </message>
</context>
</TS>
