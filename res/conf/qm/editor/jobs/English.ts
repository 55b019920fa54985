<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>The folder cannot be written to.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>The disk cannot hold a file this large.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>The file could not be read as video or audio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>The chosen part of the file holds no pictures or sound.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>The new file holds no video.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>The new file holds no sound.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>The new file came out incomplete.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>The file needs about %1; %2 are free.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>This file is not a video or audio file that can be opened.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>No file manager could show the folder %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>No program could open %1.</translation>
    </message>
</context>
</TS>
