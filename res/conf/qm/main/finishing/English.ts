<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Finishing the recording</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>A recording is being finished. The program will close as soon as it is saved.</translation>
    </message>
</context>
</TS>
