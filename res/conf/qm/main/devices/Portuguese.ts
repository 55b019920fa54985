<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Seu microfone está desconectado</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Seu áudio está desconectado</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Reabrir o endereço da plataforma</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Gravar o cursor do mouse na gravação</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Selecionar outra plataforma</translation>
    </message>
</context>
</TS>
