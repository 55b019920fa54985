<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Appuyez sur %1 pour démarrer/arrêter</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Appuyez sur %1 pour mettre en pause</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Capture plein écran enregistrée !</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Les raccourcis suivants sont peut-être utilisés par une autre application :</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Vous pouvez modifier les raccourcis pour un usage plus pratique. Voulez-vous les modifier maintenant ?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Sélectionnez ici un mode d'enregistrement.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Cliquez ici pour démarrer l'enregistrement.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Découvrez ici d'autres fonctionnalités.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 a besoin de vos autorisations pour l'écran, la caméra et le microphone pour un enregistrement optimal. Veuillez accorder les autorisations suivantes.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Autoriser l'accès à l'écran</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autoriser l'accès à la caméra</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autoriser l'accès au microphone</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Vous rencontrez des difficultés pour accorder l'autorisation ?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Veuillez redémarrer le programme pour que les autorisations prennent effet.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Nécessite une session X11 : sous Wayland, seules les fenêtres des programmes X11 sont enregistrées</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Nécessite l'accès en lecture à la caméra (&lt;b&gt;/dev/video*&lt;/b&gt;), accordé au groupe &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Nécessite le serveur de son (PulseAudio ou PipeWire) avec un périphérique d'entrée</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Enregistrer le son du système via le serveur de son</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Nécessite PulseAudio (ou le serveur pulse de PipeWire) en marche, avec une sortie par défaut dotée d'un moniteur. Cliquez sur &lt;b&gt;Configurer&lt;/b&gt; pour le démarrer ou ouvrir les réglages du son</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Aucun serveur de son ne répond et aucun n'est installé pour être démarré : installez PulseAudio ou le serveur pulse de PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Le serveur de son n'a pas démarré. Démarrez PulseAudio ou PipeWire pour votre compte, puis cliquez à nouveau sur &lt;b&gt;Configurer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Le serveur de son n'a pas de sortie par défaut. Choisissez-en une dans les réglages du son, puis cliquez à nouveau sur &lt;b&gt;Configurer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>La sortie par défaut n'a pas de moniteur à enregistrer. Choisissez une autre sortie dans les réglages du son, puis cliquez à nouveau sur &lt;b&gt;Configurer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Toujours pas accordé. Procédez comme indiqué, puis cliquez à nouveau sur &lt;b&gt;Autoriser&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Les raccourcis suivants n'ont pas pu être configurés :</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1 : la combinaison de touches n'a pas pu être lue</translation>
    </message>
</context>
</TS>
