#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CPublicFunction.h"
#include "PxTestEnv.h"
#include "machineid/CMachineId.h"

using PXBase::CMachineId;
using PXBase::CPublicFunction;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A store name of this run only: the tests of the tree share one home.
QString uniqueBrand(const char* tag)
{
    return QStringLiteral("Test%1%2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid());
}

QString runChild(const QStringList& args)
{
    const auto r = PxTest::runProgram(QCoreApplication::applicationFilePath(), QStringList{"--child"} + args);
    return r.finished && r.exitCode == 0 ? QString::fromUtf8(r.out).trimmed() : QStringLiteral("<failed>");
}

} // namespace

class tst_CPublicFunctionFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void folders();
    void readStopsAtZeroByte();
    void writeReplacesWholeFile();
    void killedWriterLeavesWholeFile();
    void copyAndWritable();
    void fileNameValid_data();
    void fileNameValid();
    void filePathValid_data();
    void filePathValid();
    void stringMd5_data();
    void stringMd5();
    void fileMd5();
    void deviceIdFromMachineIdThenStored();
    void deviceIdWithoutMachineId();
    void deviceIdStableAcrossProcesses();
    void newUserExactlyOnce();
    void randomNumbers();
    void scrambleIsItsOwnInverse();
    void rsaRoundTrip();
    void rsaAgainstOpenssl();

private:
    QTemporaryDir m_dir;
};

void tst_CPublicFunctionFiles::cleanup()
{
    CMachineId::setForTests({});
}

void tst_CPublicFunctionFiles::folders()
{
    QVERIFY(CPublicFunction::MakeDirPath(m_dir.path()));
    const QString deep = m_dir.filePath(QStringLiteral("a/b/c"));
    QVERIFY(CPublicFunction::MakeDirPath(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(writeBytes(deep + "/f.txt", "x"));
    QVERIFY(CPublicFunction::DeleteDirPath(m_dir.filePath(QStringLiteral("a"))));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("a"))));
    QVERIFY(CPublicFunction::DeleteDirPath(m_dir.filePath(QStringLiteral("never"))));
    // A file in the way cannot become a folder.
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("plain")), "x"));
    QVERIFY(!CPublicFunction::MakeDirPath(m_dir.filePath(QStringLiteral("plain/sub"))));
}

void tst_CPublicFunctionFiles::readStopsAtZeroByte()
{
    const QString path = m_dir.filePath(QStringLiteral("zero.txt"));
    QVERIFY(writeBytes(path, QByteArray("Aufnahme \xC3\xA4\0after", 17)));
    QCOMPARE(CPublicFunction::ReadFileData(path), QString::fromUtf8("Aufnahme \xC3\xA4"));
    QCOMPARE(CPublicFunction::ReadFileData(m_dir.filePath(QStringLiteral("missing.txt"))), QString());
}

void tst_CPublicFunctionFiles::writeReplacesWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("write.txt"));
    CPublicFunction::WriteFileData(path, QString(500, QLatin1Char('x')));
    CPublicFunction::WriteFileData(path, QString::fromUtf8("kurz \xE5\xBD\x95"));
    QCOMPARE(readBytes(path), QByteArray("kurz \xE5\xBD\x95"));
    // A folder that does not exist: nothing written, nothing created.
    const QString lost = m_dir.filePath(QStringLiteral("no/such/dir/f.txt"));
    CPublicFunction::WriteFileData(lost, QStringLiteral("text"));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no"))));
}

void tst_CPublicFunctionFiles::killedWriterLeavesWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("killed.txt"));
    const QString small = QStringLiteral("generation 0\n");
    CPublicFunction::WriteFileData(path, small);
    const QString big = QString(4 * 1024 * 1024, QLatin1Char('b')) + QStringLiteral("\nend\n");

    for (int delayMs : {5, 20, 60, 150}) {
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            for (;;)
                CPublicFunction::WriteFileData(path, big);
        }
        QThread::msleep(delayMs);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const QString now = CPublicFunction::ReadFileData(path);
        QVERIFY2(now == small || now == big, qPrintable(QStringLiteral("%1 ms: %2 characters").arg(delayMs).arg(now.size())));
    }
}

void tst_CPublicFunctionFiles::copyAndWritable()
{
    const QString source = m_dir.filePath(QStringLiteral("source.txt"));
    const QString target = m_dir.filePath(QStringLiteral("target.txt"));
    QVERIFY(writeBytes(source, "new"));
    QVERIFY(writeBytes(target, "old"));
    QVERIFY(!CPublicFunction::CopyFileHandle(source, target, false));
    QCOMPARE(readBytes(target), QByteArray("old"));
    QVERIFY(CPublicFunction::CopyFileHandle(source, target, true));
    QCOMPARE(readBytes(target), QByteArray("new"));
    // A failed copy keeps what was there.
    QVERIFY(!CPublicFunction::CopyFileHandle(m_dir.filePath(QStringLiteral("none")), target, true));
    QCOMPARE(readBytes(target), QByteArray("new"));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("target.txt*")}, QDir::Files), QStringList{"target.txt"});

    // Copies of read-only defaults are made writable again.
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    CPublicFunction::SetFileWritable(target, false);
    QCOMPARE(QFile::permissions(target) & (QFileDevice::WriteUser | QFileDevice::ReadGroup),
             QFileDevice::WriteUser | QFileDevice::ReadGroup);
    QVERIFY(QFile::permissions(target) & QFileDevice::WriteOwner);
    CPublicFunction::SetFileWritable(m_dir.filePath(QStringLiteral("none")), true);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none"))));
}

void tst_CPublicFunctionFiles::fileNameValid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Recording 2024-01-01 10.00.00.mp4" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Aufnahme \xC3\xA4 \xE5\xBD\x95.mp4") << true;
    const char* bad[] = {"a:b", "a/b", "a\\b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"};
    for (const char* name : bad)
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void tst_CPublicFunctionFiles::fileNameValid()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CPublicFunction::CheckFileNameValid(name), valid);
}

void tst_CPublicFunctionFiles::filePathValid_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("unix path has no drive") << "/home/user/Videos/a.mp4" << false;
    QTest::newRow("too short") << "C:" << false;
    QTest::newRow("drive path") << "C:\\Videos\\a.mp4" << true;
    QTest::newRow("second colon") << "C:\\Videos:a.mp4" << false;
    QTest::newRow("star") << "C:/Videos/*.mp4" << false;
    QTest::newRow("slashes allowed") << "D:/x/y\\z" << true;
}

void tst_CPublicFunctionFiles::filePathValid()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QCOMPARE(CPublicFunction::CheckFilePathValid(path), valid);
}

void tst_CPublicFunctionFiles::stringMd5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("md5");
    QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
    // U+00E4 hashed as its two UTF-8 bytes C3 A4, not as Latin-1 E4.
    QTest::newRow("non-ASCII") << QString(QChar(0xE4))
                               << QString::fromLatin1(QCryptographicHash::hash("\xC3\xA4", QCryptographicHash::Md5).toHex());
}

void tst_CPublicFunctionFiles::stringMd5()
{
    QFETCH(QString, text);
    QFETCH(QString, md5);
    QCOMPARE(CPublicFunction::GetStringMd5(text), md5);
}

void tst_CPublicFunctionFiles::fileMd5()
{
    QByteArray data;
    for (int i = 0; i < 10001; ++i)
        data.append(char(i * 7));
    const QString path = m_dir.filePath(QStringLiteral("blob.bin"));
    QVERIFY(writeBytes(path, data));
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    QCOMPARE(CPublicFunction::GetFileMd5(path), QString::fromLatin1(digest.toHex()));
    QCOMPARE(PXBase::getBigFileMd5(path), digest);

    const QString empty = m_dir.filePath(QStringLiteral("empty.bin"));
    QVERIFY(writeBytes(empty, QByteArray()));
    QCOMPARE(PXBase::getBigFileMd5(empty), QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5));

    const QString missing = m_dir.filePath(QStringLiteral("missing.bin"));
    QCOMPARE(CPublicFunction::GetFileMd5(missing), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QTest::ignoreMessage(QtDebugMsg, "file open error.");
    QVERIFY(PXBase::getBigFileMd5(missing).isNull());
}

void tst_CPublicFunctionFiles::deviceIdFromMachineIdThenStored()
{
    const QString idFile = m_dir.filePath(QStringLiteral("machine-id"));
    QVERIFY(writeBytes(idFile, "00112233445566778899aabbccddeeff\n"));
    CMachineId::setForTests({idFile});
    const QString brand = uniqueBrand("Pcid");
    const QString store = CPublicFunction::DeviceStorePath(brand, QStringLiteral("VornCapture"));
    QVERIFY(store.endsWith(QStringLiteral("/com.%1.VornCapture.info.plist").arg(brand)));
    QVERIFY(!QFileInfo::exists(store));

    const QString expected = CPublicFunction::GetStringMd5(QStringLiteral("00112233445566778899aabbccddeeff"));
    QCOMPARE(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture")), expected);
    QCOMPARE(QSettings(store, QSettings::NativeFormat).value(QStringLiteral("PCID")).toString(), expected);

    // Stored: a changed machine id is not looked at again.
    QVERIFY(writeBytes(idFile, "ffffffffffffffffffffffffffffffff\n"));
    QCOMPARE(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture")), expected);

    {
        QSettings edited(store, QSettings::NativeFormat);
        edited.setValue(QStringLiteral("PCID"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    }
    QCOMPARE(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture")),
             QStringLiteral("0123456789abcdef0123456789abcdef"));
    QFile::remove(store);
}

void tst_CPublicFunctionFiles::deviceIdWithoutMachineId()
{
    CMachineId::setForTests({m_dir.filePath(QStringLiteral("no-machine-id"))});
    const QString brand = uniqueBrand("NoId");
    const QString id = CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture"));
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch(), qPrintable(id));
    // Not the digest of nothing, which every such machine would share.
    QVERIFY(id != CPublicFunction::GetStringMd5(QString()));
    QCOMPARE(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture")), id);
    QFile::remove(CPublicFunction::DeviceStorePath(brand, QStringLiteral("VornCapture")));
}

void tst_CPublicFunctionFiles::deviceIdStableAcrossProcesses()
{
    const QString machineId = CMachineId::PlatformId();
    if (machineId.isEmpty())
        QSKIP("this machine keeps no machine id");
    const QString brand = uniqueBrand("Stable");
    const QString first = runChild({QStringLiteral("pcid"), brand});
    const QString second = runChild({QStringLiteral("pcid"), brand});
    QCOMPARE(first, CPublicFunction::GetStringMd5(machineId));
    QCOMPARE(second, first);
    QFile::remove(CPublicFunction::DeviceStorePath(brand, QStringLiteral("VornCapture")));
}

void tst_CPublicFunctionFiles::newUserExactlyOnce()
{
    const QString brand = uniqueBrand("New");
    QCOMPARE(runChild({QStringLiteral("newuser"), brand}), QStringLiteral("1"));
    QCOMPARE(runChild({QStringLiteral("newuser"), brand}), QStringLiteral("0"));
    QVERIFY(!CPublicFunction::IsNewUser(brand, QStringLiteral("VornCapture")));
    // The first-run flag and the device id share the store without harm.
    const QString id = CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture"));
    QVERIFY(!CPublicFunction::IsNewUser(brand, QStringLiteral("VornCapture")));
    QCOMPARE(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture")), id);
    QFile::remove(CPublicFunction::DeviceStorePath(brand, QStringLiteral("VornCapture")));
}

void tst_CPublicFunctionFiles::randomNumbers()
{
    for (int i = 0; i < 200; ++i)
        QCOMPARE(CPublicFunction::GetRandomNum(5, 6), 5);
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = CPublicFunction::GetRandomNum(-3, 3);
        QVERIFY2(v >= -3 && v < 3, qPrintable(QString::number(v)));
        seen.insert(v);
    }
    QCOMPARE(seen.size(), 6);
    const int wide = CPublicFunction::GetRandomNum(INT_MIN, INT_MAX);
    QVERIFY(wide < INT_MAX);
}

void tst_CPublicFunctionFiles::scrambleIsItsOwnInverse()
{
    QVERIFY(CPublicFunction::getEncryptDecryptByte(QByteArray(), 'k').isEmpty());
    const QByteArray data("Hello\0\xFF world", 13);
    const char key = char(0xA5);
    const QByteArray scrambled = CPublicFunction::getEncryptDecryptByte(data, key);
    QCOMPARE(scrambled.size(), data.size());
    QCOMPARE(scrambled[0], char('H' ^ 0xA5));
    QCOMPARE(scrambled[5], key);
    QCOMPARE(CPublicFunction::getEncryptDecryptByte(scrambled, key), data);
}

void tst_CPublicFunctionFiles::rsaRoundTrip()
{
    const QString priv = m_dir.filePath(QStringLiteral("priv.pem"));
    const QString rsaPriv = m_dir.filePath(QStringLiteral("rsa-priv.pem"));
    const QString pub = m_dir.filePath(QStringLiteral("pub.pem"));
    QCOMPARE(PxTest::runProgram("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", priv}).exitCode, 0);
    QCOMPARE(PxTest::runProgram("openssl", {"rsa", "-in", priv, "-traditional", "-out", rsaPriv}).exitCode, 0);
    QCOMPARE(PxTest::runProgram("openssl", {"rsa", "-in", priv, "-pubout", "-out", pub}).exitCode, 0);
    const QString pubPem = QString::fromLatin1(readBytes(pub));
    const QString privPem = QString::fromLatin1(readBytes(priv));
    const QString rsaPrivPem = QString::fromLatin1(readBytes(rsaPriv));
    QVERIFY(rsaPrivPem.startsWith(QStringLiteral("-----BEGIN RSA PRIVATE KEY-----")));

    const QString text = QString::fromUtf8("Feedback \xC3\xA4 \xE5\xBD\x95\xE5\xB1\x8F");
    const QString cipher = CPublicFunction::RsaPublicEncrypt(text, pubPem);
    QVERIFY(!cipher.isEmpty());
    QCOMPARE(QByteArray::fromBase64(cipher.toLatin1()).size(), 256);
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(cipher, rsaPrivPem), text);
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(cipher, privPem), text);

    QCOMPARE(CPublicFunction::RsaPublicEncrypt(QString(), pubPem), QString());
    QCOMPARE(CPublicFunction::RsaPublicEncrypt(text, QString()), QString());
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(QString(), privPem), QString());
    QCOMPARE(CPublicFunction::RsaPublicEncrypt(text, QStringLiteral("not a key")), QString());
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(cipher, pubPem), QString());
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(QStringLiteral("@@not base64@@"), privPem), QString());
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(QStringLiteral("AAAA"), privPem), QString());
}

// The padding checked against the openssl program, so that a change made on
// both sides of our own round trip cannot pass: OAEP both ways, and a PKCS#1
// v1.5 ciphertext refused.
void tst_CPublicFunctionFiles::rsaAgainstOpenssl()
{
    const QString priv = m_dir.filePath(QStringLiteral("peer-priv.pem"));
    const QString pub = m_dir.filePath(QStringLiteral("peer-pub.pem"));
    QCOMPARE(PxTest::runProgram("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", priv}).exitCode, 0);
    QCOMPARE(PxTest::runProgram("openssl", {"pkey", "-in", priv, "-pubout", "-out", pub}).exitCode, 0);
    const QString privPem = QString::fromLatin1(readBytes(priv));
    const QString pubPem = QString::fromLatin1(readBytes(pub));
    const QString text = QString::fromUtf8("Feedback \xC3\xA4 \xE5\xBD\x95");

    // Ours, opened by openssl with OAEP padding.
    const QString cipher = CPublicFunction::RsaPublicEncrypt(text, pubPem);
    QVERIFY(!cipher.isEmpty());
    const QString ours = m_dir.filePath(QStringLiteral("ours.bin"));
    QVERIFY(writeBytes(ours, QByteArray::fromBase64(cipher.toLatin1())));
    const PxTest::ProgramResult opened = PxTest::runProgram(
        "openssl", {"pkeyutl", "-decrypt", "-inkey", priv, "-pkeyopt", "rsa_padding_mode:oaep", "-in", ours});
    QCOMPARE(opened.exitCode, 0);
    QCOMPARE(QString::fromUtf8(opened.out), text);

    // Made by openssl: OAEP opens, PKCS#1 v1.5 is refused.
    const QString plain = m_dir.filePath(QStringLiteral("plain.txt"));
    QVERIFY(writeBytes(plain, text.toUtf8()));
    auto encrypt = [&](const char* mode, const QString& out) {
        return PxTest::runProgram("openssl", {"pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-pkeyopt",
                                              QStringLiteral("rsa_padding_mode:%1").arg(QLatin1String(mode)), "-in",
                                              plain, "-out", out})
            .exitCode;
    };
    const QString oaep = m_dir.filePath(QStringLiteral("oaep.bin"));
    const QString pkcs1 = m_dir.filePath(QStringLiteral("pkcs1.bin"));
    QCOMPARE(encrypt("oaep", oaep), 0);
    QCOMPARE(encrypt("pkcs1", pkcs1), 0);
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(QString::fromLatin1(readBytes(oaep).toBase64()), privPem), text);
    QCOMPARE(CPublicFunction::RsaPrivateDecrypt(QString::fromLatin1(readBytes(pkcs1).toBase64()), privPem), QString());
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        const QString brand = QString::fromUtf8(argv[3]);
        if (qstrcmp(argv[2], "pcid") == 0)
            printf("%s\n", qPrintable(CPublicFunction::GetPCID(brand, QStringLiteral("VornCapture"))));
        else
            printf("%d\n", CPublicFunction::IsNewUser(brand, QStringLiteral("VornCapture")) ? 1 : 0);
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_CPublicFunctionFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cpublicfunctionfiles.moc"
