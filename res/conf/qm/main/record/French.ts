<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Paramètres de la webcam</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Supprimer et réenregistrer</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Reconnaissance de l'arrière-plan par IA</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Reconnaissance du fond vert : détecte le fond vert dans l'image de la webcam</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Changer l'arrière-plan</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Veuillez choisir une zone d'enregistrement ou activer la webcam.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Le son et le microphone sont coupés ! Pour que votre vidéo ait du son, réactivez le son et le microphone. Voulez-vous vraiment continuer l'enregistrement sans son ?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Votre jeu ou programme a été réduit ou fermé. L'enregistrement a été arrêté automatiquement.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Votre webcam est peut-être utilisée par un autre programme ou a été déconnectée.</translation>
    </message>
</context>
</TS>
