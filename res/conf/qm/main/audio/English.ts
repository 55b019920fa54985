<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>System Sound</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Please turn on audio or microphone for recording.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Are you sure to delete your current recording and start a new one?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Are you sure you want to exit? The recording won't be saved if you select Yes.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Your microphone or audio is disconnected</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Recording failed. Please restart the program and try recording again.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Default Audio Device</translation>
    </message>
</context>
</TS>
