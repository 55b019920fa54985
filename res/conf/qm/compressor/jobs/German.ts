<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>In diesen Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Der Datenträger kann keine so große Datei aufnehmen.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Die Datei konnte nicht als Video oder Audio gelesen werden.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>Der gewählte Teil der Datei enthält weder Bild noch Ton.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>Die neue Datei enthält kein Video.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>Die neue Datei enthält keinen Ton.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>Die neue Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>Die Datei braucht etwa %1; frei sind %2.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>Das Bild des Videos ist %1 x %2 Pixel groß: Bilder mit mehr als %3 Pixeln an einer Seite können nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Diese Datei ist keine Video- oder Audiodatei, die geöffnet werden kann.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Kein Dateimanager konnte den Ordner %1 anzeigen.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Kein Programm konnte %1 öffnen.</translation>
    </message>
</context>
</TS>
