<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>স্ক্রিন রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>অডিও রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>গেম রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>স্ট্রিমিং ভিডিও রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>রেকর্ডিং তালিকা</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>দ্রুত টুল</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>নির্ধারিত রেকর্ডিং</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>প্রোগ্রাম খুলুন</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>পূর্ণ স্ক্রিন রেকর্ডিং</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>স্ক্রিনশট</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>বিরতি/পুনরায় শুরু</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>শুরু/থামান</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>পূর্ণ স্ক্রিনশট</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>কীবোর্ড দেখান/লুকান</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>টীকা বার দেখান/লুকান</translation>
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
        <source>Line</source>
        <translation>রেখা</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
</context>
</TS>
