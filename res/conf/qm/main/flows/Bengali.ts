<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>রেকর্ডিংটি আউটপুট ফোল্ডারে সরানো যায়নি। এটি রাখা আছে %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>স্ক্রিনশট সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>অনুগ্রহ করে আগে বর্তমান প্রক্রিয়াটি বন্ধ করুন!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>রেকর্ডিংটি লেখা যায়নি বলে থেমে গেছে: ডিস্ক সম্ভবত পূর্ণ। তখন পর্যন্ত যা রেকর্ড হয়েছে তা আউটপুট ফোল্ডারে সংরক্ষিত আছে।</translation>
    </message>
</context>
</TS>
