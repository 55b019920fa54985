<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Конфлікт сполучень клавіш</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Скинути до типових</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постійна</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Змінна</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінальна</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Формат виводу</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Режим частоти кадрів</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Запускати програму під час входу</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Вимкнути зворотний відлік перед записом</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Виходити з програми під час закриття головного вікна</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кеш</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Очистити сховище</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Кеш — це тимчасові дані, що з'являються під час роботи програми. Очищення кешу не впливає на звичайну роботу програми</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Сховище звільнено!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Сховище не можна очистити під час запису або перетворення.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Не вдалося звільнити сховище.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Додати ефект клацання миші</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Унизу ліворуч</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Унизу праворуч</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Стиль показу</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Показувати натискання клавіш</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Додати клацання миші</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Показувати екранну клавіатуру</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Усі клавіші</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Ігрові клавіші</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Додати екранну мишу</translation>
    </message>
</context>
</TS>
