<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Entfernen Sie das Rauschen aus Ihren Video- und Audiodateien</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Unterstützte Audioformate:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Rauschen entfernen</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Rauschen wird entfernt, bitte warten...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Rauschentfernung fehlgeschlagen, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Rauschen erfolgreich entfernt!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Datei auswählen oder hierher ziehen</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Unterstützte Videoformate:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Ausgewählte Datei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Nicht unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Das Eingabefeld darf nicht leer sein</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Der Name darf folgende Zeichen nicht enthalten:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Sie haben keine Berechtigung, an diesem Ort zu speichern. Wenden Sie sich an den Administrator, um die Berechtigung zu erhalten.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz verfügbar.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Bitte beenden Sie zuerst den laufenden Vorgang!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>This video has no sound track to denoise.</source>
        <translation>Dieses Video hat keine Tonspur, die entrauscht werden könnte.</translation>
    </message>
</context>
</TS>
