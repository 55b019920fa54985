<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>একটি প্ল্যাটফর্ম বেছে নিন</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>রেকর্ডিং শুরু করতে একটি প্ল্যাটফর্ম বেছে নিন</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>দ্রষ্টব্য: রেকর্ডিং কালো এলে ব্রাউজারটি আবার চালু করুন।</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>একাধিক মনিটর পাওয়া গেছে। REC ক্লিক করার আগে নিশ্চিত করুন যে রেকর্ডিং এলাকা স্ট্রিমিং প্ল্যাটফর্মের স্ক্রিনের সাথে মেলে।</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>আর দেখাবেন না</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>বুঝেছি</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>%1-এর পেজ খোলা যায়নি: কোনো ওয়েব ব্রাউজার সাড়া দেয়নি। আপনার ব্রাউজারে পেজটি খুলুন, তারপর REC-এ ক্লিক করুন।</translation>
    </message>
</context>
</TS>
