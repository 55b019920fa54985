<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Premi %1 per avviare/interrompere</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Premi %1 per mettere in pausa</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Istantanea a schermo intero salvata!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Le seguenti scorciatoie potrebbero essere usate da un'altra applicazione:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Puoi modificare le scorciatoie per un uso più comodo. Vuoi modificarle ora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Seleziona qui una modalità di registrazione.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Fai clic qui per avviare la registrazione.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Scopri qui altre funzioni.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizza</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 richiede le autorizzazioni per schermo, fotocamera e microfono per una registrazione ottimale. Concedi le seguenti autorizzazioni.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Autorizza l'accesso allo schermo</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Vai su &lt;b&gt;Preferenze &gt; Privacy e criteri &gt; Registrazione schermo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autorizza l'accesso alla fotocamera</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Vai su &lt;b&gt;Preferenze &gt; Privacy e criteri &gt; Fotocamera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizza l'accesso al microfono</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Vai su &lt;b&gt;Preferenze &gt; Privacy e criteri &gt; Microfono&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Installa il driver audio virtuale di macOS per accedere all'audio</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Fai clic sul pulsante &lt;b&gt;Installa&lt;/b&gt; a destra per installarlo</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Hai problemi a concedere l'autorizzazione?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Riavvia il programma affinché le autorizzazioni abbiano effetto.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
</TS>
