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
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Allez dans &lt;b&gt;Préférences &gt; Confidentialité et règles &gt; Enregistrement de l'écran&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autoriser l'accès à la caméra</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Allez dans &lt;b&gt;Préférences &gt; Confidentialité et règles &gt; Caméra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autoriser l'accès au microphone</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Allez dans &lt;b&gt;Préférences &gt; Confidentialité et règles &gt; Microphone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Installer le pilote audio virtuel macOS pour accéder au son</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Cliquez sur le bouton &lt;b&gt;Installer&lt;/b&gt; à droite pour l'installer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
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
</context>
</TS>
