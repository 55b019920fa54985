<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>সিস্টেম সাউন্ড</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>মাইক্রোফোন</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>গেইন</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>নয়েজ রিডাকশন</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>রেকর্ডিংয়ের জন্য অডিও বা মাইক্রোফোন চালু করুন।</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>আপনি কি নিশ্চিত যে বর্তমান রেকর্ডিং মুছে নতুন একটি শুরু করতে চান?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>আপনি কি নিশ্চিত যে প্রস্থান করতে চান? হ্যাঁ নির্বাচন করলে রেকর্ডিং সংরক্ষিত হবে না।</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>আপনার মাইক্রোফোন বা অডিও সংযোগ বিচ্ছিন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>রেকর্ডিং ব্যর্থ হয়েছে। অনুগ্রহ করে প্রোগ্রামটি পুনরায় চালু করে আবার রেকর্ড করার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>ডিফল্ট অডিও ডিভাইস</translation>
    </message>
</context>
</TS>
