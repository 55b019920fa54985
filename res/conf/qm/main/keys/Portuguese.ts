<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
</context>
</TS>
