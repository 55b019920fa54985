<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Centro messaggi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Caricamento non riuscito.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Segna tutti come letti</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>I messaggi non sono disponibili in questa versione.</translation>
    </message>
</context>
</TS>
