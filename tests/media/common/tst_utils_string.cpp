/*
 * Checks the conversions between wide strings and two narrow forms, both of which carry UTF-8 in
 * these tests. The forms differ in how they treat a zero: those named utf8 stop at it, while those
 * named ascii carry it along. Invalid input is not an error but becomes U+FFFD.
 */
#include "common/utils_string.h"

#include <QtTest>

using am::utils_string;

class TestUtilsString : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void stops_at_zero_only_in_utf8_forms();
    void round_trips_through_both_paths();
};

void TestUtilsString::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<uint>>("codepoints");
    QTest::newRow("ascii") << QByteArray("ab") << QVector<uint>{'a', 'b'};
    QTest::newRow("two-byte") << QByteArray("\xc3\xa9") << QVector<uint>{0xE9};
    QTest::newRow("three-byte") << QByteArray("\xe2\x82\xac") << QVector<uint>{0x20AC};
    // The test compares one number per wchar_t, so this row needs a wchar_t of 32 bits, as on
    // Linux.
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x8e\xa5") << QVector<uint>{0x1F3A5};
    QTest::newRow("lone continuation") << QByteArray("a\x80z") << QVector<uint>{'a', 0xFFFD, 'z'};
    // The two bytes of the unfinished sequence give one replacement together, not one each.
    QTest::newRow("truncated at end") << QByteArray("a\xe2\x82") << QVector<uint>{'a', 0xFFFD};
    // Decoded naively this would be 0x2F, a slash, in two bytes instead of one. Such longer
    // spellings have to be rejected.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QVector<uint>{0xFFFD};
    // The bits give 0xD800, a surrogate, which is not a character of its own.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QVector<uint>{0xFFFD};
    // The literal is split because the b would otherwise be read as a further digit of the hex
    // escape.
    QTest::newRow("invalid lead then ascii") << QByteArray("\xff" "b") << QVector<uint>{0xFFFD, 'b'};
}

void TestUtilsString::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<uint>, codepoints);
    const std::wstring w = utils_string::ascii_unicode(std::string(bytes.constData(), size_t(bytes.size())));
    QVector<uint> got;
    for (wchar_t c : w)
        got << uint(c);
    QCOMPARE(got, codepoints);
}

void TestUtilsString::stops_at_zero_only_in_utf8_forms()
{
    const std::wstring wide{L'a', L'\u00e9', L'\0', L'b'};
    QCOMPARE(utils_string::unicode_utf8(wide), std::string("a\xc3\xa9"));
    // The length is given because the constructor would stop at the zero: a, two bytes for the
    // accented letter, the zero and b make 5.
    QCOMPARE(utils_string::unicode_ascii(wide), std::string("a\xc3\xa9\0b", 5));

    const std::string bytes("x\0y", 3);
    QCOMPARE(utils_string::utf8_unicode(bytes), std::wstring(L"x"));
    QCOMPARE(utils_string::ascii_unicode(bytes), std::wstring(L"x\0y", 3));

    // The composed forms follow their two halves.
    QCOMPARE(utils_string::ascii_utf8(bytes), std::string("x"));
    // Here the first half cuts at the zero already, while in the line above it is the second half
    // that does.
    QCOMPARE(utils_string::utf8_ascii(bytes), std::string("x"));
}

void TestUtilsString::round_trips_through_both_paths()
{
    // Mixes sequences of two, three and four bytes with plain ASCII.
    const std::string name("/tmp/Aufnahme \xc3\xbc\xe2\x82\xac \xf0\x9f\x8e\xa5.mp4");
    QCOMPARE(utils_string::ascii_utf8(name), name);
    QCOMPARE(utils_string::utf8_ascii(name), name);
    QCOMPARE(utils_string::unicode_ascii(utils_string::ascii_unicode(name)), name);
}

QTEST_APPLESS_MAIN(TestUtilsString)
#include "tst_utils_string.moc"
