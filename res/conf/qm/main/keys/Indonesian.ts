<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Roda gulir</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Roda gulir ke atas</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Roda gulir ke bawah</translation>
    </message>
</context>
</TS>
