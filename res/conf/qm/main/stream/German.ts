<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Plattform auswählen</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Bitte wählen Sie eine Plattform, um die Aufnahme zu starten</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Hinweis: Ist die Aufnahme schwarz, starten Sie den Browser neu.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Mehrere Bildschirme erkannt. Achten Sie darauf, dass der Aufnahmebereich auf dem Bildschirm der Streaming-Plattform liegt, bevor Sie auf REC klicken.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>Die Seite von %1 konnte nicht geöffnet werden: Kein Webbrowser hat geantwortet. Öffnen Sie die Seite in Ihrem Browser und klicken Sie dann auf REC.</translation>
    </message>
</context>
</TS>
