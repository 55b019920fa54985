<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>ওয়েবক্যাম সেটিংস</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>মুছে আবার রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>কার্সর</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>বৃত্ত</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>অনুভূমিকভাবে উল্টান</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>উল্লম্বভাবে উল্টান</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>এআই দিয়ে পটভূমি শনাক্তকরণ</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>সবুজ পর্দা শনাক্তকরণ: ওয়েবক্যামের ছবিতে সবুজ পটভূমি শনাক্ত করে</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>পটভূমি বদলান</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>ওয়েবক্যাম</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>শীঘ্রই আসছে</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>একটি রেকর্ডিং এলাকা বাছুন বা ওয়েবক্যাম চালু করুন।</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>শব্দ ও মাইক্রোফোন নিঃশব্দ! ভিডিওতে শব্দ রাখতে শব্দ ও মাইক্রোফোন চালু করুন। আপনি কি নিশ্চিত যে শব্দ ছাড়াই রেকর্ডিং চালিয়ে যেতে চান?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>আপনার গেম বা প্রোগ্রাম ছোট বা বন্ধ করা হয়েছে। রেকর্ডিং স্বয়ংক্রিয়ভাবে থেমে গেছে।</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>আপনার ওয়েবক্যাম হয়তো অন্য কোনো প্রোগ্রাম ব্যবহার করছে বা সংযোগ বিচ্ছিন্ন হয়েছে।</translation>
    </message>
</context>
</TS>
