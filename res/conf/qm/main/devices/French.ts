<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Votre microphone est déconnecté</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Votre audio est déconnecté</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Rouvrir l'adresse de la plateforme</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Enregistrer le curseur de la souris</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Sélectionner une autre plateforme</translation>
    </message>
</context>
</TS>
