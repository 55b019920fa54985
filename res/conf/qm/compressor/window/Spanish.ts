<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Compresor de vídeo</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Reduzca el tamaño del vídeo sin perder calidad</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nivel de compresión</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Alto: máxima reducción del tamaño</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Medio: reducción media del tamaño</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Bajo: menor reducción del tamaño</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Comprimiendo, espere...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Error al comprimir, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>¡Comprimido correctamente!</translation>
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
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Este archivo no contiene ningún vídeo que comprimir.</translation>
    </message>
</context>
</TS>
