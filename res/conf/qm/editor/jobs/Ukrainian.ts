<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>На диску не залишилося вільного місця.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>До теки неможливо записати.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Диск не може вмістити такий великий файл.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Файл не вдалося прочитати як відео чи аудіо.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>Вибрана частина файлу не містить ні зображення, ні звуку.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>Новий файл не містить відео.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>Новий файл не містить звуку.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>Новий файл вийшов неповним.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>Зображення відео має %1 x %2 пікселів: зображення зі стороною понад %3 пікселів відкрити неможливо.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Цей файл не є відео- чи аудіофайлом, який можна відкрити.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>Файлу потрібно близько %1; вільно %2.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Жоден файловий менеджер не зміг показати теку %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Жодна програма не змогла відкрити %1.</translation>
    </message>
</context>
</TS>
