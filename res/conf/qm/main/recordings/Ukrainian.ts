<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Нова назва</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Назва файлу не може бути порожньою</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>Файл із такою назвою вже існує.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Неприпустима назва файлу</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Не вдалося перейменувати: файл може бути відкритий, зайнятий або пошкоджений</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>Файл, який ви намагаєтеся відкрити, не існує. Можливо, його переміщено, перейменовано або видалено.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Ви справді хочете видалити файл?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Не вдалося видалити файл. Можливо, він використовується або у вас немає дозволу змінювати його папку.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Не вдалося перемістити файл до папки «bin». Можливо, він використовується або у вас немає дозволу змінювати його папку.</translation>
    </message>
</context>
</TS>
