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
        <source>Authorize for camera access</source>
        <translation>Autorizza l'accesso alla fotocamera</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizza l'accesso al microfono</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Richiede una sessione X11: con Wayland vengono registrate solo le finestre dei programmi X11</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Richiede l'accesso in lettura alla videocamera (&lt;b&gt;/dev/video*&lt;/b&gt;), concesso al gruppo &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Richiede il server audio (PulseAudio o PipeWire) con un dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Registra l'audio di sistema tramite il server audio</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Richiede PulseAudio (o il server pulse di PipeWire) in esecuzione, con un'uscita predefinita dotata di monitor. Fai clic su &lt;b&gt;Configura&lt;/b&gt; per avviarlo o per aprire le impostazioni audio</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Nessun server audio risponde e nessuno è installato da avviare: installa PulseAudio o il server pulse di PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Il server audio non si è avviato. Avvia PulseAudio o PipeWire per il tuo account, poi fai di nuovo clic su &lt;b&gt;Configura&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Il server audio non ha un'uscita predefinita. Scegline una nelle impostazioni audio, poi fai di nuovo clic su &lt;b&gt;Configura&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>L'uscita predefinita non ha un monitor da registrare. Scegli un'altra uscita nelle impostazioni audio, poi fai di nuovo clic su &lt;b&gt;Configura&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Non ancora concesso. Procedi come descritto, poi fai di nuovo clic su &lt;b&gt;Autorizza&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Non è stato possibile impostare le seguenti scorciatoie:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: impossibile leggere la combinazione di tasti</translation>
    </message>
</context>
</TS>
