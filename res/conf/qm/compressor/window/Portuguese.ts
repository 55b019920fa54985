<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Compressor de vídeo</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Reduza o tamanho do vídeo sem perder qualidade</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nível de compressão</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Alto: maior redução de tamanho</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Médio: redução média de tamanho</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Baixo: menor redução de tamanho</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Comprimindo, aguarde...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Falha na compressão, tente novamente.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Comprimido com sucesso!</translation>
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
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Arquivos de mídia</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Este ficheiro não contém nenhum vídeo para comprimir.</translation>
    </message>
</context>
</TS>
