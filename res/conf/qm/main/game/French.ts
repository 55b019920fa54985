<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Choisir un jeu</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Choisissez un jeu ou un processus :</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Comment enregistrer une partie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Aucun jeu détecté</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Votre jeu n'apparaît pas ? Dites-le-nous.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Étape 1. Lancez un jeu et entrez dans la partie ;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Étape 2. Sélectionnez le jeu et cliquez sur REC ou appuyez sur %1 pour lancer l'enregistrement.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Gardez la fenêtre ouverte pour que le jeu ou le processus soit bien détecté ;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Ne changez pas la taille de la fenêtre pendant l'enregistrement pour une qualité optimale ;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Réglez la fréquence d'images sur 60 fps dans &lt;b&gt;Paramètres &gt; Vidéo&lt;/b&gt; pour une qualité optimale.</translation>
    </message>
</context>
</TS>
