<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>Sound Test</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
</TS>
