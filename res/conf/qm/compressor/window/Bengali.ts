<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>ভিডিও কম্প্রেসর</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>গুণমান না হারিয়ে ভিডিওর আকার কমান</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>কম্প্রেশন স্তর</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>উচ্চ: ফাইলের আকার সবচেয়ে বেশি কমে</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>মাঝারি: ফাইলের আকার মাঝারি কমে</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>নিম্ন: ফাইলের আকার কম কমে</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>কম্প্রেস করুন</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>কম্প্রেস হচ্ছে, অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>কম্প্রেস ব্যর্থ হয়েছে, আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>সফলভাবে কম্প্রেস হয়েছে!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>একটি ফাইল বেছে নিন অথবা এখানে টেনে আনুন</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>সমর্থিত ভিডিও ফরম্যাট:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>নির্বাচিত ফাইল</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ব্রাউজ করুন</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>আউটপুট সেটিংস</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ফাইলের নাম</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>পথ</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>অসমর্থিত ফাইল ফরম্যাট।</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>ইনপুট ঘর খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>নামে নিচের অক্ষরগুলো থাকতে পারবে না:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>এই অবস্থানে সংরক্ষণ করার অনুমতি আপনার নেই। অনুমতি পেতে প্রশাসকের সাথে যোগাযোগ করুন।</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>ডিস্কে যথেষ্ট জায়গা নেই।</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>আগে চলমান প্রক্রিয়াটি থামান!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>মিডিয়া ফাইল</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>এই ফাইলে সংকোচন করার মতো কোনো ভিডিও নেই।</translation>
    </message>
</context>
</TS>
