<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Press %1 to Start/Stop</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Press %1 to Pause</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Full-screen snapshot saved!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>The following shortcuts may be in use by another application:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>You may change the shortcuts for more convenient use, do you want to change them now?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Select a recording mode here.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Click here to start recording.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Explore more features here.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Got It!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Authorize</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Authorize for screen access</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Authorize for camera access</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Authorize for microphone access</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Install macOS virtual audio driver to access sound</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Are you having trouble authorizing the permission?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Please restart the program to ensure that the permission settings take effect.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
</TS>
