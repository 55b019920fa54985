<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Il n'y a plus d'espace libre sur le disque.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossible d'écrire dans le dossier.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Le disque ne peut pas contenir un fichier aussi volumineux.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Le fichier n'a pas pu être lu comme vidéo ou audio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>La partie choisie du fichier ne contient ni image ni son.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>Le nouveau fichier ne contient pas de vidéo.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>Le nouveau fichier ne contient pas de son.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>Le nouveau fichier est incomplet.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>L'image de la vidéo mesure %1 x %2 pixels : les images de plus de %3 pixels de côté ne peuvent pas être ouvertes.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Ce fichier n'est pas un fichier vidéo ou audio qui peut être ouvert.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>Le fichier a besoin d'environ %1 ; %2 sont libres.</translation>
    </message>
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
