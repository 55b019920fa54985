<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Yeni Görev</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Planlanan saatte otomatik başlayıp biten bir kayıt görevi oluşturun</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Kayıt görevi oluşturmak için tıklayın</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Not: Zamanlanmış kayıt yalnızca program çalışırken kullanılabilir!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Oluşturulamadı, görevin kayıt süresi şununla çakışıyor:</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Tüm zamanlanmış kayıtları temizlemek istediğinizden emin misiniz? Evet'e tıklarsanız başlamamış tüm kayıtlar iptal edilip kaldırılacak.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Görev Adı</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Saati</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Seçili görevi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Kayıt başarısız oldu:</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Kayıt Planı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Görev Sonu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Kayıt Ayarları</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Kayıt Alanı</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Kayıttan Sonra</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Hiçbir Şey Yapma</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Bilgisayarı Uyut</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Not: En fazla 24 saatlik kayıt desteklenir</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Görev adı boş olamaz</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Görev adı şu karakterleri içeremez:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Geçersiz tarih ve saat</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>Kayıt süresi 24 saati aşamaz!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Zamanlanmış kayıt göreviniz %1, geri sayım bittiğinde otomatik olarak başlayacak</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>Zamanlanmış kayıt görevi %1, başka bir kayıt veya araç çalıştığı için başlatılmadı.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Önümüzdeki 24 saat içinde zamanlanmış bir kayıt görevi var. Yalnızca program çalışırken işler. Programdan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programdan Çık</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Zamanlanmış kayıtların listesi tamamen okunamadı. Okunabilen görevler gösteriliyor; dosyanın önceki hali %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Görev %1</translation>
    </message>
</context>
</TS>
