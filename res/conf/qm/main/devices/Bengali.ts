<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>আপনার মাইক্রোফোনের সংযোগ বিচ্ছিন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>আপনার অডিওর সংযোগ বিচ্ছিন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>প্ল্যাটফর্মের ঠিকানা আবার খুলুন</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>রেকর্ডিংয়ে মাউস কার্সর রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>অন্য প্ল্যাটফর্ম নির্বাচন করুন</translation>
    </message>
</context>
</TS>
