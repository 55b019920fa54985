<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Mausrad hoch</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Mausrad runter</translation>
    </message>
</context>
</TS>
