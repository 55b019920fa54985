<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Conflito de atalhos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Modo da taxa de quadros</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Abrir o programa ao iniciar o sistema</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Desativar a contagem regressiva antes de gravar</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Sair do programa ao fechar a janela principal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Limpar armazenamento</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>O cache são os dados temporários gerados ao usar o programa. Limpá-lo não afeta o uso normal do programa</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Armazenamento liberado!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Não é possível limpar o armazenamento durante uma gravação ou conversão.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Não foi possível liberar o armazenamento.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Adicionar efeito de clique do mouse</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Estilo de exibição</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Mostrar teclas pressionadas</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Adicionar cliques do mouse</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Mostrar teclado na tela</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Todas as teclas</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Teclas de jogo</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Adicionar mouse na tela</translation>
    </message>
</context>
</TS>
