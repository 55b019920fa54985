<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Tugas Baru</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus Semua</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Buat tugas perekaman yang mulai dan berhenti otomatis pada waktu terjadwal</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Klik untuk membuat tugas perekaman</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Catatan: Perekaman terjadwal hanya berfungsi saat program berjalan!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Gagal membuat, waktu perekaman tugas bertumpang tindih dengan</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Yakin ingin menghapus semua perekaman terjadwal? Semua perekaman yang belum dimulai akan dibatalkan dan dihapus jika Anda mengklik Ya.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nama Tugas</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Waktu Mulai</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Yakin ingin menghapus tugas yang dipilih?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Gagal merekam di</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Jadwal Perekaman</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Akhir Tugas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Pengaturan Perekaman</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Area Perekaman</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Setelah Perekaman</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Tidak Melakukan Apa-apa</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Tidurkan PC</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Catatan: Mendukung perekaman hingga 24 jam</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Nama tugas tidak boleh kosong</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Nama tugas tidak boleh berisi karakter berikut:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Tanggal dan waktu tidak valid</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>Waktu perekaman tidak boleh melebihi 24 jam!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Tugas perekaman terjadwal Anda, %1, akan mulai otomatis setelah hitung mundur selesai</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>Tugas perekaman terjadwal, %1, tidak dimulai karena perekaman atau alat lain sedang berjalan.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Terdeteksi tugas perekaman terjadwal dalam 24 jam ke depan. Tugas ini hanya berfungsi saat program berjalan. Yakin ingin keluar dari program?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Keluar Program</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Daftar rekaman terjadwal tidak dapat dibaca seluruhnya. Tugas yang dapat dibaca ditampilkan; file aslinya disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tugas %1</translation>
    </message>
</context>
</TS>
