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
        <source>Authorize for camera access</source>
        <translation>Authorize for camera access</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Authorize for microphone access</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Needs the sound server (PulseAudio or PipeWire) with an input device</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Record system sound through the sound server</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>The following shortcuts could not be set up:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: the key combination could not be read</translation>
    </message>
</context>
</TS>
