<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Drücken Sie %1 zum Starten/Stoppen</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Drücken Sie %1 zum Pausieren</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Bildschirmfoto gespeichert!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Die folgenden Tastenkürzel werden möglicherweise von einer anderen Anwendung verwendet:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Sie können die Tastenkürzel für eine bequemere Nutzung ändern. Möchten Sie sie jetzt ändern?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Wählen Sie hier einen Aufnahmemodus.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Klicken Sie hier, um die Aufnahme zu starten.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Entdecken Sie hier weitere Funktionen.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 benötigt Ihre Berechtigungen für Bildschirm, Kamera und Mikrofon, um optimal aufzunehmen. Bitte erteilen Sie die folgenden Berechtigungen.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Bildschirmzugriff erlauben</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Kamerazugriff erlauben</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Mikrofonzugriff erlauben</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Haben Sie Probleme beim Erteilen der Berechtigung?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Bitte starten Sie das Programm neu, damit die Berechtigungen wirksam werden.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Erfordert eine X11-Sitzung: Unter Wayland werden nur die Fenster von X11-Programmen aufgenommen</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Erfordert Lesezugriff auf das Kameragerät (&lt;b&gt;/dev/video*&lt;/b&gt;), den die Gruppe &lt;b&gt;video&lt;/b&gt; gewährt</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Erfordert den Soundserver (PulseAudio oder PipeWire) mit einem Eingabegerät</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Systemton über den Soundserver aufnehmen</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Erfordert ein laufendes PulseAudio (oder den Pulse-Server von PipeWire) mit einer Standardausgabe, die einen Monitor hat. Klicken Sie auf &lt;b&gt;Einrichten&lt;/b&gt;, um ihn zu starten oder die Toneinstellungen zu öffnen</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Kein Soundserver antwortet, und keiner ist zum Starten installiert: Installieren Sie PulseAudio oder den Pulse-Server von PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Der Soundserver ist nicht gestartet. Starten Sie PulseAudio oder PipeWire für Ihr Konto und klicken Sie dann erneut auf &lt;b&gt;Einrichten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Der Soundserver hat keine Standardausgabe. Wählen Sie eine in den Toneinstellungen und klicken Sie dann erneut auf &lt;b&gt;Einrichten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Die Standardausgabe hat keinen Monitor zum Aufnehmen. Wählen Sie in den Toneinstellungen eine andere Ausgabe und klicken Sie dann erneut auf &lt;b&gt;Einrichten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Noch nicht erteilt. Gehen Sie wie beschrieben vor und klicken Sie dann erneut auf &lt;b&gt;Autorisieren&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Die folgenden Tastenkürzel konnten nicht eingerichtet werden:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: Die Tastenkombination konnte nicht gelesen werden</translation>
    </message>
</context>
</TS>
