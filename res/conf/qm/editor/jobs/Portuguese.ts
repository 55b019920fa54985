<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Não há espaço livre no disco.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Não é possível escrever na pasta.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>O disco não comporta um ficheiro tão grande.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Não foi possível ler o ficheiro como vídeo ou áudio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>A parte escolhida do ficheiro não contém imagem nem som.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>O novo ficheiro não contém vídeo.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>O novo ficheiro não contém som.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>O novo ficheiro ficou incompleto.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>A imagem do vídeo tem %1 x %2 píxeis: não é possível abrir imagens com mais de %3 píxeis de lado.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Este ficheiro não é um ficheiro de vídeo ou áudio que possa ser aberto.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>O ficheiro precisa de cerca de %1; estão livres %2.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nenhum gestor de ficheiros conseguiu mostrar a pasta %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nenhum programa conseguiu abrir %1.</translation>
    </message>
</context>
</TS>
