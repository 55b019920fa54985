<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Erstellen Sie eine Aufnahmeaufgabe, die zur geplanten Zeit automatisch startet und endet</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Klicken, um eine Aufnahmeaufgabe zu erstellen</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Hinweis: Geplante Aufnahmen funktionieren nur, während das Programm läuft!</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Die Liste der geplanten Aufnahmen konnte nicht vollständig gelesen werden. Die lesbaren Aufgaben werden angezeigt; die Datei ist unverändert aufbewahrt als %1.</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Erstellen fehlgeschlagen, die Aufnahmezeit der Aufgabe überschneidet sich mit</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Möchten Sie wirklich alle geplanten Aufnahmen löschen? Alle noch nicht gestarteten Aufnahmen werden abgebrochen und entfernt, wenn Sie auf Ja klicken.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Möchten Sie die ausgewählte Aufgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Aufnahme fehlgeschlagen in</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Aufnahmeplan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Aufgabe beenden</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Aufnahmebereich</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Nach der Aufnahme</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>PC in den Ruhezustand</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Hinweis: Aufnahmen bis höchstens 24 Stunden</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Der Aufgabenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Der Aufgabenname darf folgende Zeichen nicht enthalten:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Ungültiges Datum oder ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>Die Aufnahmezeit darf 24 Stunden nicht überschreiten!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Ihre geplante Aufnahmeaufgabe %1 startet automatisch, wenn der Countdown endet</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>Die geplante Aufnahmeaufgabe %1 wurde nicht gestartet, weil eine andere Aufnahme oder ein Werkzeug lief.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>In den nächsten 24 Stunden ist eine geplante Aufnahme vorgesehen. Sie funktioniert nur, während das Programm läuft. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Aufgabe %1</translation>
    </message>
</context>
</TS>
