<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Shortcuts conflict</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to Default</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frame Rate</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Frame Rate Mode</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Launch the program on startup</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Disable countdown before recording</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Exit program when close the main interface</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Clear Storage</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Storage has been released!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>The storage cannot be cleared while a recording or conversion is in progress.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>The storage could not be released.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Add Mouse Click Effect</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Top Left</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Top Right</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bottom Right</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Display Style</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Show keyboard keypresses</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Add mouse clicks</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Show on-screen keyboard</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Full Keys</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Game Keys</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Add on-screen mouse</translation>
    </message>
</context>
</TS>
