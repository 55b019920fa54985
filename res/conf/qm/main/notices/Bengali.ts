<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>রেকর্ডিংটি %1-এ রূপান্তর করা যায়নি। এটি যেভাবে রেকর্ড করা হয়েছিল সেভাবেই রাখা আছে: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>রেকর্ডিং চলাকালীন প্রোগ্রামটি বন্ধ হয়ে গিয়েছিল। যা রেকর্ড হয়েছিল তা সংরক্ষিত হয়েছে: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>যে রেকর্ডিংটি শেষ হওয়ার সময় আউটপুট ফোল্ডারে সরানো যায়নি, সেটি এখন সেখানে সরানো হয়েছে: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>সেটিংসের আউটপুট ফোল্ডার, "%1", লেখা যায় এমন কোনো ফোল্ডারের সম্পূর্ণ পথ নয়। রেকর্ডিংগুলি এর বদলে %2-এ সংরক্ষিত হচ্ছে; সেটিংসে অন্য ফোল্ডার বেছে নিতে পারেন।</translation>
    </message>
</context>
</TS>
