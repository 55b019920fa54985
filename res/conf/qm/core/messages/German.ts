<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Nachrichtencenter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Laden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Keine Nachrichten</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Nachrichten sind in dieser Version nicht verfügbar.</translation>
    </message>
</context>
</TS>
