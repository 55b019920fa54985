<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Oyun seçin</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Bir oyun veya işlem seçin:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Oyun nasıl kaydedilir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Oyun algılanmadı</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Oyununuzu bulamıyor musunuz? Bize bildirin.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Adım 1. Bir oyunu başlatın ve oyuna girin;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Adım 2. Oyunu seçin ve kaydı başlatmak için REC'e tıklayın veya %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Oyunun veya işlemin doğru algılanması için pencereyi açık tutun;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. En iyi kalite için kayıt sırasında pencere boyutunu değiştirmeyin;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. En iyi oyun kaydı kalitesi için &lt;b&gt;Ayarlar &gt; Video&lt;/b&gt; bölümünde kare hızını 60 fps yapın.</translation>
    </message>
</context>
</TS>
