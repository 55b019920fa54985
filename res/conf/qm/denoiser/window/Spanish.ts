<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Reductor de ruido</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Elimine el ruido de sus vídeos y audios</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Formatos de audio compatibles:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Eliminando el ruido, espere...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Error al eliminar el ruido, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>¡Ruido eliminado correctamente!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Elija un archivo o arrástrelo aquí</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Formatos de vídeo compatibles:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Archivo seleccionado</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato de archivo no compatible.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>El nombre no puede contener los siguientes caracteres:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>No tiene permiso para guardar en esta ubicación. Póngase en contacto con el administrador para obtenerlo.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>No hay suficiente espacio disponible en el disco.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>¡Detenga primero el proceso en curso!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>This video has no sound track to denoise.</source>
        <translation>Este vídeo no tiene ninguna pista de audio a la que quitar el ruido.</translation>
    </message>
</context>
</TS>
