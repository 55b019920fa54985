<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>রেকর্ডিং শেষ করা হচ্ছে</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>একটি রেকর্ডিং শেষ করা হচ্ছে। এটি সংরক্ষিত হলেই প্রোগ্রামটি বন্ধ হয়ে যাবে।</translation>
    </message>
</context>
</TS>
