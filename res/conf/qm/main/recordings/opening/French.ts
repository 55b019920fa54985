<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Aucun gestionnaire de fichiers n'a pu afficher le dossier %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Aucun programme n'a pu ouvrir %1.</translation>
    </message>
</context>
</TS>
