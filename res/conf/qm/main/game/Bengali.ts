<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>একটি গেম বেছে নিন</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>একটি গেম বা প্রসেস বেছে নিন:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>কীভাবে গেমপ্লে রেকর্ড করবেন</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>কোনো গেম পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>আপনার গেম খুঁজে পাচ্ছেন না? আমাদের জানান।</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>ধাপ ১. একটি গেম চালু করে তাতে প্রবেশ করুন;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>ধাপ ২. গেমটি বেছে নিয়ে REC ক্লিক করুন বা রেকর্ডিং শুরু করতে %1 চাপুন।</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>১. গেম বা প্রসেস ঠিকভাবে শনাক্ত করতে উইন্ডোটি খোলা রাখুন;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>২. সেরা মানের জন্য রেকর্ডিংয়ের সময় উইন্ডোর আকার বদলাবেন না;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>৩. সেরা মানের গেম রেকর্ডিংয়ের জন্য &lt;b&gt;সেটিংস &gt; ভিডিও&lt;/b&gt;-তে ফ্রেম রেট 60 fps করুন।</translation>
    </message>
</context>
</TS>
