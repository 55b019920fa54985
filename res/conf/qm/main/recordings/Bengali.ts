<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>More</source>
        <translation>আরও</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>নাম পরিবর্তন</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>নতুন নাম</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>ফাইলের নাম খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>এই নামের ফাইল আগে থেকেই আছে।</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>ফাইলের নাম সঠিক নয়</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>নাম পরিবর্তন ব্যর্থ হয়েছে, ফাইলটি খোলা, ব্যস্ত বা ক্ষতিগ্রস্ত হতে পারে</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>আপনি যে ফাইলটি খুলতে চাইছেন সেটি নেই। এটি সরানো, নাম পরিবর্তন বা মুছে ফেলা হয়ে থাকতে পারে।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>আপনি কি নিশ্চিতভাবে ফাইলটি মুছতে চান?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>ফাইলটি মোছা যায়নি। এটি ব্যবহৃত হচ্ছে, অথবা এর ফোল্ডার পরিবর্তনের অনুমতি আপনার নেই।</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>ফাইলটি "bin" ফোল্ডারে সরানো যায়নি। এটি ব্যবহৃত হচ্ছে, অথবা এর ফোল্ডার পরিবর্তনের অনুমতি আপনার নেই।</translation>
    </message>
</context>
</TS>
