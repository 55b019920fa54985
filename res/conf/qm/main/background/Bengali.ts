<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>কাস্টম</translation>
    </message>
</context>
</TS>
