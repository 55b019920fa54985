<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Pilih game</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Pilih game atau proses:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Cara merekam permainan</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Tidak ada game terdeteksi</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Game Anda tidak ada? Beri tahu kami.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Langkah 1. Jalankan dan masuk ke game;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Langkah 2. Pilih game lalu klik REC atau tekan %1 untuk mulai merekam.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Biarkan jendela terbuka agar game atau proses terdeteksi dengan tepat;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Jangan ubah ukuran jendela selama merekam agar kualitas optimal;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Atur kecepatan bingkai ke 60 fps di &lt;b&gt;Pengaturan &gt; Video&lt;/b&gt; untuk kualitas terbaik.</translation>
    </message>
</context>
</TS>
