<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Mikrofon Anda terputus</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Audio Anda terputus</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Buka kembali alamat platform</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Rekam kursor mouse dalam rekaman</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Pilih platform lain</translation>
    </message>
</context>
</TS>
