<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Kaydırma tekerleği</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Tekerlek yukarı</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Tekerlek aşağı</translation>
    </message>
</context>
</TS>
