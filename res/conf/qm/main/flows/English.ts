<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>The recording could not be moved to the output folder. It is kept at %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>The screenshot could not be saved.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Please stop your current process first!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</translation>
    </message>
</context>
</TS>
