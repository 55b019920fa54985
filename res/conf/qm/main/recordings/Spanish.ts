<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>El nombre del archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>El nombre del archivo ya existe.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Error al cambiar el nombre: el archivo puede estar abierto, en uso o dañado</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>El archivo que intenta abrir no existe. Puede que se haya movido, cambiado de nombre o eliminado.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>No se pudo eliminar el archivo. Puede que esté en uso o que no tenga permiso para modificar su carpeta.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>No se pudo mover el archivo a la carpeta «bin». Puede que esté en uso o que no tenga permiso para modificar su carpeta.</translation>
    </message>
</context>
</TS>
