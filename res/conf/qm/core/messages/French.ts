<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Centre de messages</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Échec du chargement.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Les messages ne sont pas disponibles dans cette version.</translation>
    </message>
</context>
</TS>
