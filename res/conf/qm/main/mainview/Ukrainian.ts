<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Записати екран</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записати звук</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Записати гру</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Записати потокове відео</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Список записів</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Швидкі інструменти</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Запис за розкладом</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Відкрити програму</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Запис на весь екран</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Пауза/Продовжити</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Почати/Зупинити</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Знімок усього екрана</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Показати/сховати клавіатуру</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Показати/сховати панель приміток</translation>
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
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
</TS>
