<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>নয়েজ রিমুভার</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>আপনার ভিডিও ও অডিওর নয়েজ দূর করুন</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>সমর্থিত অডিও ফরম্যাট:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>নয়েজ দূর করুন</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>নয়েজ দূর হচ্ছে, অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>নয়েজ দূর করা যায়নি, আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>সফলভাবে নয়েজ দূর হয়েছে!</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>এই ভিডিওতে নয়েজ দূর করার মতো কোনো সাউন্ড ট্র্যাক নেই।</translation>
    </message>
</context>
</TS>
