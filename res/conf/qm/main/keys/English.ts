<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Scroll Wheel</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Scroll Wheel Up</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Scroll Wheel Down</translation>
    </message>
</context>
</TS>
