<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Full Screen</source>
        <translation>Весь екран</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Вибрати область</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Фіксований розмір</translation>
    </message>
    <message>
        <source>Record without Screen</source>
        <translation>Запис без екрана</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Зафіксувати пропорції</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Зняти фіксацію пропорцій</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати дію</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>The screenshot could not be saved. Check that the output folder can be written to.</source>
        <translation>Не вдалося зберегти знімок екрана. Перевірте, чи можна записувати в теку виводу.</translation>
    </message>
    <message>
        <source>The screenshot has been copied to the clipboard.</source>
        <translation>Знімок екрана скопійовано в буфер обміну.</translation>
    </message>
</context>
</TS>
