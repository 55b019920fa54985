<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Compressore video</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Riduci le dimensioni del video senza perdere qualità</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Livello di compressione</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Alto: massima riduzione delle dimensioni</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Medio: riduzione media delle dimensioni</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Basso: riduzione minore delle dimensioni</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Compressione in corso, attendere...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Compressione non riuscita, riprova.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Compressione riuscita!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Scegli un file o trascinalo qui</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Formati video supportati:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>File selezionato</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato di file non supportato.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Il campo non può essere vuoto</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Il nome non può contenere i seguenti caratteri:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Non hai l'autorizzazione per salvare in questa posizione. Contatta l'amministratore per ottenerla.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>Spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Interrompi prima l'operazione in corso!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Questo file non contiene un video da comprimere.</translation>
    </message>
</context>
</TS>
