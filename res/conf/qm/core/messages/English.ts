<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Message Center</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Loading failed.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Mark All As Read</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Messages are not available in this build.</translation>
    </message>
</context>
</TS>
