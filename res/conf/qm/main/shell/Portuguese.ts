<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Pressione %1 para iniciar/parar</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Pressione %1 para pausar</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Captura de tela inteira salva!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Os seguintes atalhos podem estar em uso por outro aplicativo:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Você pode alterar os atalhos para um uso mais prático. Deseja alterá-los agora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Selecione aqui um modo de gravação.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Clique aqui para iniciar a gravação.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Descubra mais recursos aqui.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorizar</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 precisa das suas permissões de tela, câmera e microfone para uma gravação ideal. Conceda as seguintes permissões.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Autorizar o acesso à tela</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autorizar o acesso à câmera</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizar o acesso ao microfone</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Está com problemas para conceder a permissão?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Reinicie o programa para que as permissões tenham efeito.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Requer uma sessão X11: no Wayland só as janelas de programas X11 são gravadas</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Requer acesso de leitura à câmera (&lt;b&gt;/dev/video*&lt;/b&gt;), concedido ao grupo &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Requer o servidor de som (PulseAudio ou PipeWire) com um dispositivo de entrada</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Gravar o som do sistema pelo servidor de som</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Requer o PulseAudio (ou o servidor pulse do PipeWire) em execução, com uma saída padrão que tenha monitor. Clique em &lt;b&gt;Configurar&lt;/b&gt; para iniciá-lo ou abrir as configurações de som</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Nenhum servidor de som responde e nenhum está instalado para iniciar: instale o PulseAudio ou o servidor pulse do PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>O servidor de som não iniciou. Inicie o PulseAudio ou o PipeWire para sua conta e clique em &lt;b&gt;Configurar&lt;/b&gt; novamente</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>O servidor de som não tem saída padrão. Escolha uma nas configurações de som e clique em &lt;b&gt;Configurar&lt;/b&gt; novamente</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>A saída padrão não tem monitor para gravar. Escolha outra saída nas configurações de som e clique em &lt;b&gt;Configurar&lt;/b&gt; novamente</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Ainda não concedido. Faça como descrito e clique em &lt;b&gt;Autorizar&lt;/b&gt; novamente</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Não foi possível configurar os seguintes atalhos:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: não foi possível ler a combinação de teclas</translation>
    </message>
</context>
</TS>
