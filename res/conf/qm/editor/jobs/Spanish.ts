<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>No queda espacio libre en el disco.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>No se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>El disco no admite un archivo tan grande.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>No se pudo leer el archivo como vídeo o audio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>La parte elegida del archivo no contiene imagen ni sonido.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>El nuevo archivo no contiene vídeo.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>El nuevo archivo no contiene sonido.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>El nuevo archivo ha quedado incompleto.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>La imagen del vídeo mide %1 x %2 píxeles: no se pueden abrir imágenes de más de %3 píxeles por lado.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Este archivo no es un archivo de vídeo o audio que se pueda abrir.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>El archivo necesita unos %1; hay %2 libres.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Ningún gestor de archivos pudo mostrar la carpeta %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Ningún programa pudo abrir %1.</translation>
    </message>
</context>
</TS>
