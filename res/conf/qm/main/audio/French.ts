<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Son système</translation>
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
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Veuillez activer l'audio ou le microphone pour enregistrer.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Voulez-vous vraiment supprimer l'enregistrement en cours et en commencer un nouveau ?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Voulez-vous vraiment quitter ? L'enregistrement ne sera pas sauvegardé si vous choisissez Oui.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Votre microphone ou votre audio est déconnecté</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>L'enregistrement a échoué. Veuillez redémarrer le programme et réessayer.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Périphérique audio par défaut</translation>
    </message>
</context>
</TS>
