<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Videokompressor</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Verkleinern Sie das Video ohne Qualitätsverlust</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Hoch: größte Verkleinerung der Datei</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Mittel: mittlere Verkleinerung der Datei</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Niedrig: geringere Verkleinerung der Datei</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Wird komprimiert, bitte warten...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Komprimierung fehlgeschlagen, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Erfolgreich komprimiert!</translation>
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
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Mediendateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Diese Datei enthält kein Video, das komprimiert werden könnte.</translation>
    </message>
</context>
</TS>
