<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Redutor de ruído</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Elimine o ruído dos seus vídeos e áudios</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Formatos de áudio suportados:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Removendo o ruído, aguarde...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Falha ao remover o ruído, tente novamente.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Ruído removido com sucesso!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Escolha um arquivo ou arraste-o para cá</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Formatos de vídeo suportados:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Arquivo selecionado</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato de arquivo não suportado.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>O campo não pode ficar vazio</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>O nome não pode conter os seguintes caracteres:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Você não tem permissão para salvar neste local. Entre em contato com o administrador para obtê-la.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>Não há espaço suficiente disponível no disco.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Interrompa primeiro o processo atual!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>This video has no sound track to denoise.</source>
        <translation>Este vídeo não tem nenhuma faixa de áudio para remover o ruído.</translation>
    </message>
</context>
</TS>
