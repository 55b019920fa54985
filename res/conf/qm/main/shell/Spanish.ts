<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Pulse %1 para iniciar/detener</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Pulse %1 para pausar</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>¡Captura de pantalla completa guardada!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Es posible que otra aplicación esté usando los siguientes atajos:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Puede cambiar los atajos para un uso más cómodo. ¿Desea cambiarlos ahora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Seleccione aquí un modo de grabación.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Haga clic aquí para empezar a grabar.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Descubra aquí más funciones.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizar</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 necesita sus permisos de pantalla, cámara y micrófono para grabar de forma óptima. Conceda los siguientes permisos.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Autorizar el acceso a la pantalla</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Vaya a &lt;b&gt;Preferencias &gt; Privacidad y políticas &gt; Grabación de pantalla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autorizar el acceso a la cámara</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Vaya a &lt;b&gt;Preferencias &gt; Privacidad y políticas &gt; Cámara&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizar el acceso al micrófono</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Vaya a &lt;b&gt;Preferencias &gt; Privacidad y políticas &gt; Micrófono&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Instalar el controlador de audio virtual de macOS para acceder al sonido</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Haga clic en el botón &lt;b&gt;Instalar&lt;/b&gt; de la derecha para instalarlo</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>¿Tiene problemas para conceder el permiso?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Reinicie el programa para que los permisos surtan efecto.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
</TS>
