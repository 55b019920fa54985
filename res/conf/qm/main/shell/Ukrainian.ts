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
        <source>Authorize for camera access</source>
        <translation>Дозволити доступ до камери</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Дозволити доступ до мікрофона</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Потрібен сеанс X11: у Wayland записуються лише вікна програм X11</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Потрібен доступ на читання до камери (&lt;b&gt;/dev/video*&lt;/b&gt;), який надає група &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Потрібен звуковий сервер (PulseAudio або PipeWire) із пристроєм введення</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Записувати системний звук через звуковий сервер</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Потрібен запущений PulseAudio (або сервер pulse з PipeWire) із типовим виходом, що має монітор. Натисніть &lt;b&gt;Налаштувати&lt;/b&gt;, щоб запустити його або відкрити налаштування звуку</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Жоден звуковий сервер не відповідає, і немає встановленого для запуску: встановіть PulseAudio або сервер pulse з PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Звуковий сервер не запустився. Запустіть PulseAudio або PipeWire для свого облікового запису, потім знову натисніть &lt;b&gt;Налаштувати&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Звуковий сервер не має типового виходу. Виберіть його в налаштуваннях звуку, потім знову натисніть &lt;b&gt;Налаштувати&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Типовий вихід не має монітора для запису. Виберіть інший вихід у налаштуваннях звуку, потім знову натисніть &lt;b&gt;Налаштувати&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Ще не дозволено. Зробіть, як описано, потім знову натисніть &lt;b&gt;Дозволити&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Не вдалося налаштувати наведені нижче сполучення клавіш:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: не вдалося прочитати сполучення клавіш</translation>
    </message>
</context>
</TS>
