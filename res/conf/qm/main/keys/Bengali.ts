<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Left</source>
        <translation>বাম</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডান</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>স্ক্রোল হুইল</translation>
    </message>
    <message>
        <source>Scroll Wheel Up</source>
        <translation>স্ক্রোল হুইল উপরে</translation>
    </message>
    <message>
        <source>Scroll Wheel Down</source>
        <translation>স্ক্রোল হুইল নিচে</translation>
    </message>
</context>
</TS>
