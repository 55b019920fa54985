<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Your microphone is disconnected</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Your audio is disconnected</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Reopen the platform address</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Record mouse cursor in recording</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Select another platform</translation>
    </message>
</context>
</TS>
