<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Шумоподавлювач</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Усуньте шум у відео та аудіо</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Підтримувані формати аудіо:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Прибрати шум</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Прибирання шуму, зачекайте...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Не вдалося прибрати шум, спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Шум успішно прибрано!</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>У цьому відео немає звукової доріжки, з якої можна прибрати шум.</translation>
    </message>
</context>
</TS>
