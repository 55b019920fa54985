<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Full Screen</source>
        <translation>পূর্ণ স্ক্রিন</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>অঞ্চল নির্বাচন</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>নির্দিষ্ট আকার</translation>
    </message>
    <message>
        <source>Record without Screen</source>
        <translation>স্ক্রিন ছাড়া রেকর্ড</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>সম্প্রতি ব্যবহৃত</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>কাস্টম</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>অনুপাত লক করুন</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>অনুপাত আনলক করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>স্ক্রিনশট</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>পেন্সিল</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>উপবৃত্ত</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>তীর</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থা</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছে ফেলুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>ক্লিপবোর্ডে কপি করুন</translation>
    </message>
    <message>
        <source>The screenshot could not be saved. Check that the output folder can be written to.</source>
        <translation>স্ক্রিনশট সংরক্ষণ করা যায়নি। আউটপুট ফোল্ডারে লেখা যায় কিনা পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>The screenshot has been copied to the clipboard.</source>
        <translation>স্ক্রিনশটটি ক্লিপবোর্ডে কপি করা হয়েছে।</translation>
    </message>
</context>
</TS>
