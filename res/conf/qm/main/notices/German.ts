<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>Die Aufnahme konnte nicht in %1 umgewandelt werden. Sie bleibt so erhalten, wie sie aufgenommen wurde: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>Das Programm wurde während einer Aufnahme beendet. Was aufgenommen wurde, ist gespeichert: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Eine Aufnahme, die bei ihrem Ende nicht in den Ausgabeordner verschoben werden konnte, wurde jetzt dorthin verschoben: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>Der Ausgabeordner in den Einstellungen, „%1“, ist kein vollständiger Pfad zu einem beschreibbaren Ordner. Aufnahmen werden stattdessen unter %2 gespeichert; in den Einstellungen können Sie einen anderen Ordner wählen.</translation>
    </message>
</context>
</TS>
