<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Select a Platform</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Please select a platform to start recording</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Note: If the recording result is black, please restart the browser.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Don't show again</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Got It</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</translation>
    </message>
</context>
</TS>
