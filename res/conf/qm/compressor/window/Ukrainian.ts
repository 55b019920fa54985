<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Компресор відео</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Зменшуйте розмір відео без втрати якості</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Рівень стиснення</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Високий: найбільше зменшення розміру</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Середній: помірне зменшення розміру</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Низький: менше зменшення розміру</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Стиснути</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Стиснення, зачекайте...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Не вдалося стиснути, спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Успішно стиснуто!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Виберіть файл або перетягніть його сюди</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Підтримувані формати відео:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Вибраний файл</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Параметри виводу</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім'я файлу</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Непідтримуваний формат файлу.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Поле введення не може бути порожнім</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Назва не може містити такі символи:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>У вас немає дозволу на збереження в цьому місці. Зверніться до адміністратора, щоб отримати дозвіл.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>На диску недостатньо вільного місця.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Спочатку зупиніть поточний процес!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Медіафайли</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>У цьому файлі немає відео, яке можна стиснути.</translation>
    </message>
</context>
</TS>
