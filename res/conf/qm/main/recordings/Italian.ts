<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Il nome del file non può essere vuoto</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>Il nome del file esiste già.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Rinomina non riuscita: il file potrebbe essere aperto, in uso o danneggiato</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>Il file che stai cercando di aprire non esiste. Potrebbe essere stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Impossibile eliminare il file. Potrebbe essere in uso o potresti non avere l'autorizzazione a modificarne la cartella.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Impossibile spostare il file nella cartella «bin». Potrebbe essere in uso o potresti non avere l'autorizzazione a modificarne la cartella.</translation>
    </message>
</context>
</TS>
