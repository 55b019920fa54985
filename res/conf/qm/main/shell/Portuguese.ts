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
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Acesse &lt;b&gt;Preferências &gt; Privacidade e políticas &gt; Gravação de tela&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Autorizar o acesso à câmera</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Acesse &lt;b&gt;Preferências &gt; Privacidade e políticas &gt; Câmera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Autorizar o acesso ao microfone</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Acesse &lt;b&gt;Preferências &gt; Privacidade e políticas &gt; Microfone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Instalar o driver de áudio virtual do macOS para acessar o som</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Clique no botão &lt;b&gt;Instalar&lt;/b&gt; à direita para instalar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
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
</context>
</TS>
