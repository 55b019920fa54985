<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Il microfono è disconnesso</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>L'audio è disconnesso</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Riapri l'indirizzo della piattaforma</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Registra il cursore del mouse nella registrazione</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Seleziona un'altra piattaforma</translation>
    </message>
</context>
</TS>
