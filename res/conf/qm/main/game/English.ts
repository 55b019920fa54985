<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Select a Game</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Choose a game or a process:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>How to record a gameplay</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>No game detected</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Can't find your game? Let us know.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Step 1. Launch and enter a game;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Step 2. Select the game and click REC or press %1 to start recording.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Keep the window open for accurate game or process detection;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Maintain the game or process window size during recording for optimal quality;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</translation>
    </message>
</context>
</TS>
