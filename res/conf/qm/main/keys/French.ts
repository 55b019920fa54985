<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
</context>
</TS>
