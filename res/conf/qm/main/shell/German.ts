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
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Öffnen Sie &lt;b&gt;Einstellungen &gt; Datenschutz &amp; Richtlinien &gt; Bildschirmaufnahme&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Kamerazugriff erlauben</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Öffnen Sie &lt;b&gt;Einstellungen &gt; Datenschutz &amp; Richtlinien &gt; Kamera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Mikrofonzugriff erlauben</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Öffnen Sie &lt;b&gt;Einstellungen &gt; Datenschutz &amp; Richtlinien &gt; Mikrofon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Virtuellen macOS-Audiotreiber installieren, um Ton aufzunehmen</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Klicken Sie rechts auf &lt;b&gt;Installieren&lt;/b&gt;, um ihn zu installieren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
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
</context>
</TS>
