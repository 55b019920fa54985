<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Коліщатко</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
</context>
</TS>
