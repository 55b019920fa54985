<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Choisir une plateforme</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Veuillez choisir une plateforme pour commencer l'enregistrement</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Remarque : si l'enregistrement est noir, redémarrez le navigateur.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Plusieurs écrans détectés. Vérifiez que la zone d'enregistrement correspond à l'écran de la plateforme de streaming avant de cliquer sur REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>La page de %1 n'a pas pu être ouverte : aucun navigateur web n'a répondu. Ouvrez la page dans votre navigateur, puis cliquez sur REC.</translation>
    </message>
</context>
</TS>
