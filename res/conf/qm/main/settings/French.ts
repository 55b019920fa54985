<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Conflit de raccourcis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d'images</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Mode de fréquence d'images</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d'échantillonnage</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Lancer le programme au démarrage</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Désactiver le compte à rebours avant l'enregistrement</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Quitter le programme à la fermeture de la fenêtre principale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Vider le stockage</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Le cache contient les données temporaires créées pendant l'utilisation du programme. Le vider n'affecte pas l'utilisation normale du programme</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Le stockage a été libéré !</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Le stockage ne peut pas être vidé pendant un enregistrement ou une conversion.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Le stockage n'a pas pu être libéré.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Ajouter un effet de clic de souris</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Style d'affichage</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Afficher les touches pressées</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Ajouter les clics de souris</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Afficher le clavier à l'écran</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Toutes les touches</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Touches de jeu</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Ajouter la souris à l'écran</translation>
    </message>
</context>
</TS>
