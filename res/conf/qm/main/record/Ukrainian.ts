<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Налаштування вебкамери</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Видалити й записати знову</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Віддзеркалити горизонтально</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Віддзеркалити вертикально</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Розпізнавання фону за допомогою ШІ</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Розпізнавання зеленого екрана: виявляє зелений фон у зображенні вебкамери</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Змінити фон</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Вебкамера</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Незабаром</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Виберіть область запису або увімкніть вебкамеру.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Звук і мікрофон вимкнено! Щоб відео мало звук, увімкніть звук і мікрофон. Справді продовжити запис без звуку?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Вашу гру або програму згорнуто чи закрито. Запис автоматично зупинено.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Можливо, вебкамеру використовує інша програма або її від'єднано.</translation>
    </message>
</context>
</TS>
