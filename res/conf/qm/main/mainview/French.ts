<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Enregistrer l'écran</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer l'audio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Enregistrer un jeu</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Enregistrer une vidéo en streaming</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Liste des enregistrements</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Outils rapides</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Enregistrement planifié</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Ouvrir le programme</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Enregistrement plein écran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Reprise</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Capture plein écran</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Afficher/masquer le clavier</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Afficher/masquer la barre d'annotation</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
</TS>
