<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Rotellina giù</translation>
    </message>
</context>
</TS>
