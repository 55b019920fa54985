<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Riduttore di rumore</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Elimina il rumore da video e audio</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Formati audio supportati:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Riduci rumore</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Riduzione del rumore in corso, attendere...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Riduzione del rumore non riuscita, riprova.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Rumore ridotto con successo!</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>Questo video non ha una traccia audio da cui rimuovere il rumore.</translation>
    </message>
</context>
</TS>
