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
        <source>Authorize for camera access</source>
        <translation>Autorizar el acceso a la cámara</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizar el acceso al micrófono</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Requiere una sesión X11: en Wayland solo se graban las ventanas de los programas X11</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Requiere acceso de lectura a la cámara (&lt;b&gt;/dev/video*&lt;/b&gt;), concedido al grupo &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Requiere el servidor de sonido (PulseAudio o PipeWire) con un dispositivo de entrada</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Grabar el sonido del sistema a través del servidor de sonido</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Requiere PulseAudio (o el servidor pulse de PipeWire) en marcha, con una salida predeterminada que tenga monitor. Haga clic en &lt;b&gt;Configurar&lt;/b&gt; para iniciarlo o para abrir los ajustes de sonido</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Ningún servidor de sonido responde y no hay ninguno instalado para iniciar: instale PulseAudio o el servidor pulse de PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>El servidor de sonido no se inició. Inicie PulseAudio o PipeWire para su cuenta y vuelva a hacer clic en &lt;b&gt;Configurar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>El servidor de sonido no tiene salida predeterminada. Elija una en los ajustes de sonido y vuelva a hacer clic en &lt;b&gt;Configurar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>La salida predeterminada no tiene monitor que grabar. Elija otra salida en los ajustes de sonido y vuelva a hacer clic en &lt;b&gt;Configurar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Aún no concedido. Haga lo descrito y vuelva a hacer clic en &lt;b&gt;Autorizar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>No se pudieron configurar los siguientes atajos:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: no se pudo leer la combinación de teclas</translation>
    </message>
</context>
</TS>
