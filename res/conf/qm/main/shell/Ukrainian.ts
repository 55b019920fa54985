<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Натисніть %1, щоб почати/зупинити</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Натисніть %1, щоб призупинити</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Знімок усього екрана збережено!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Наведені нижче сполучення клавіш можуть використовуватися іншою програмою:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Ви можете змінити сполучення клавіш для зручнішого користування. Змінити їх зараз?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Виберіть тут режим запису.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Натисніть тут, щоб почати запис.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Відкрийте тут більше можливостей.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Зрозуміло!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 потребує дозволів на доступ до екрана, камери та мікрофона для якісного запису. Надайте, будь ласка, такі дозволи.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Дозволити доступ до екрана</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Перейдіть до &lt;b&gt;Параметри &gt; Конфіденційність і політика &gt; Запис екрана&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Дозволити доступ до камери</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Перейдіть до &lt;b&gt;Параметри &gt; Конфіденційність і політика &gt; Камера&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Дозволити доступ до мікрофона</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Перейдіть до &lt;b&gt;Параметри &gt; Конфіденційність і політика &gt; Мікрофон&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Установіть віртуальний аудіодрайвер macOS для доступу до звуку</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Натисніть кнопку &lt;b&gt;Установити&lt;/b&gt; праворуч, щоб установити</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установити</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Виникли труднощі з наданням дозволу?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Перезапустіть програму, щоб налаштування дозволів набули чинності.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
</context>
</TS>
