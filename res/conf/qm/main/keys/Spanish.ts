<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
</context>
</TS>
