<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Completamento della registrazione</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>È in corso il completamento di una registrazione. Il programma si chiuderà non appena sarà salvata.</translation>
    </message>
</context>
</TS>
