<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>O nome do arquivo não pode ficar vazio</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>O nome do arquivo já existe.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Falha ao renomear: o arquivo pode estar aberto, em uso ou danificado</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>O arquivo que você está tentando abrir não existe. Ele pode ter sido movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem certeza de que deseja excluir o arquivo?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Não foi possível excluir o arquivo. Ele pode estar em uso ou você pode não ter permissão para alterar a pasta.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Não foi possível mover o arquivo para a pasta "bin". Ele pode estar em uso ou você pode não ter permissão para alterar a pasta.</translation>
    </message>
</context>
</TS>
