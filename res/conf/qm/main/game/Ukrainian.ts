<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Виберіть гру</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Виберіть гру або процес:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Як записати гру</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Гру не виявлено</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Не знайшли свою гру? Повідомте нам.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Крок 1. Запустіть гру та увійдіть у неї;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Крок 2. Виберіть гру й натисніть REC або %1, щоб почати запис.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Тримайте вікно відкритим, щоб гру або процес було точно виявлено;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Не змінюйте розмір вікна під час запису для найкращої якості;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Установіть 60 кадрів/с у &lt;b&gt;Налаштування &gt; Відео&lt;/b&gt; для найкращої якості запису гри.</translation>
    </message>
</context>
</TS>
