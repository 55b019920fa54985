<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>বার্তা কেন্দ্র</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>মেনু</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>লোড করা যায়নি।</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>কোনো বার্তা নেই</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>সবগুলো পঠিত হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>এই সংস্করণে বার্তা উপলব্ধ নয়।</translation>
    </message>
</context>
</TS>
