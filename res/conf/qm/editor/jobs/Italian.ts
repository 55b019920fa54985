<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Non c'è più spazio libero sul disco.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Il disco non può contenere un file così grande.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Impossibile leggere il file come video o audio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>La parte scelta del file non contiene né immagini né audio.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>Il nuovo file non contiene video.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>Il nuovo file non contiene audio.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>Il nuovo file è incompleto.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>L'immagine del video è di %1 x %2 pixel: non si possono aprire immagini con lati oltre %3 pixel.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Questo file non è un file video o audio che si possa aprire.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>Il file richiede circa %1; sono liberi %2.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nessun gestore di file ha potuto mostrare la cartella %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nessun programma ha potuto aprire %1.</translation>
    </message>
</context>
</TS>
