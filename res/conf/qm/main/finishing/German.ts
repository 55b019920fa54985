<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Aufnahme wird abgeschlossen</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Eine Aufnahme wird gerade abgeschlossen. Das Programm wird beendet, sobald sie gespeichert ist.</translation>
    </message>
</context>
</TS>
