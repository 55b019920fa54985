#include "CPublicFunction.h"
#include "COperateSystem.h"

#include "filemanager/CFileManager.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>

namespace PXBase {

namespace {

// Reading in pieces keeps the memory of a big file's hash flat.
constexpr qint64 kMd5ChunkBytes = 4096;

const QRegularExpression& fileNameExpression()
{
    static const QString s_strExp = QStringLiteral("[\\\\/:*?\"<>|]+");
    static const QRegularExpression expression(s_strExp);
    return expression;
}

const QRegularExpression& filePathExpression()
{
    static const QString s_strExp = QStringLiteral("[:*?\"<>|]+");
    static const QRegularExpression expression(s_strExp);
    return expression;
}

// Writes one value to the store and flushes it: QSettings replaces the file
// atomically, so a crash or a full disk leaves the old store whole.
bool writeStoreValue(const QString& path, const QString& key, const QVariant& value)
{
    QSettings store(path, QSettings::NativeFormat);
    store.setAtomicSyncRequired(true);
    store.setValue(key, value);
    store.sync();
    return store.status() == QSettings::NoError;
}

// Never prompt on a terminal for the pass phrase of an encrypted key.
int noPassphrase(char*, int, int, void*)
{
    return 0;
}

using PKeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using PKeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

PKeyPtr readKey(const std::string& pem, bool isPrivate)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), int(pem.size())), &BIO_free);
    if (!bio)
        return PKeyPtr(nullptr, &EVP_PKEY_free);
    EVP_PKEY* key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, &noPassphrase, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, &noPassphrase, nullptr);
    PKeyPtr owned(key, &EVP_PKEY_free);
    if (owned && EVP_PKEY_get_base_id(owned.get()) != EVP_PKEY_RSA)
        owned.reset();
    return owned;
}

// RSA-OAEP in either direction; empty on any failure.
QByteArray rsaCrypt(const QByteArray& input, const std::string& pem, bool decrypt)
{
    PKeyPtr key = readKey(pem, decrypt);
    if (!key)
        return QByteArray();
    PKeyCtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr), &EVP_PKEY_CTX_free);
    if (!ctx)
        return QByteArray();
    if ((decrypt ? EVP_PKEY_decrypt_init(ctx.get()) : EVP_PKEY_encrypt_init(ctx.get())) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0)
        return QByteArray();
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    size_t outLength = 0;
    auto run = [&](unsigned char* out) {
        return decrypt ? EVP_PKEY_decrypt(ctx.get(), out, &outLength, in, size_t(input.size()))
                       : EVP_PKEY_encrypt(ctx.get(), out, &outLength, in, size_t(input.size()));
    };
    if (run(nullptr) <= 0)
        return QByteArray();
    QByteArray output(int(outLength), Qt::Uninitialized);
    if (run(reinterpret_cast<unsigned char*>(output.data())) <= 0)
        return QByteArray();
    output.resize(int(outLength));
    return output;
}

} // namespace

bool CPublicFunction::MakeDirPath(const QString& path)
{
    QDir dir;
    if (dir.exists(path))
        return true;
    return dir.mkpath(path);
}

bool CPublicFunction::DeleteDirPath(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    return dir.removeRecursively();
}

QString CPublicFunction::ReadFileData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray data = file.readAll();
    file.close();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

void CPublicFunction::WriteFileData(const QString& path, const QString& text)
{
    // Written beside the file and renamed over it only once complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(text.toUtf8());
    file.commit();
}

bool CPublicFunction::CopyFileHandle(const QString& source, const QString& target, bool replace)
{
    if (!replace || !QFile::exists(target))
        return QFile::copy(source, target);
    // Copied beside the target and renamed over it: a missing source or a
    // failed copy leaves the old target in place instead of none.
    const QString part = target + QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
    if (!QFile::copy(source, part))
        return false;
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

void CPublicFunction::SetFileWritable(const QString& path, bool /*flag*/)
{
    QFile file(path);
    if (!file.exists())
        return;
    // The owner's bit, not the current user's: for a user who may write
    // anything (root) the latter is always set, and the copy stayed
    // read-only for its owner.
    const QFileDevice::Permissions permissions = file.permissions();
    if (!(permissions & QFileDevice::WriteOwner))
        file.setPermissions(permissions | QFileDevice::WriteOwner);
}

bool CPublicFunction::CheckFileNameValid(const QString& name)
{
    return !name.contains(fileNameExpression());
}

bool CPublicFunction::CheckFilePathValid(const QString& path)
{
    if (!path.contains(QLatin1Char(':')) || path.length() <= 2)
        return false;
    return !path.mid(3).contains(filePathExpression());
}

bool CPublicFunction::OpenFolderAndSelectFile(QString path)
{
    return CFileManager::ShowItem(path);
}

QString CPublicFunction::GetFileMd5(const QString& path)
{
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString CPublicFunction::GetStringMd5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString CPublicFunction::DeviceStorePath(const QString& brand, const QString& product)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/com.%1.%2.info.plist").arg(brand, product);
}

QString CPublicFunction::GetPCID(const QString& brand, const QString& product)
{
    const QString store = DeviceStorePath(brand, product);
    QString id = ReadRegeditValue(store, QStringLiteral("PCID")).toString();
    if (id.isEmpty()) {
        QString platformId = QString::fromUtf8(COperateSystem::GetSystemUDID().c_str());
        // Without a machine id every such machine would share one device id;
        // a random one, kept in the store, stays this user's.
        if (platformId.isEmpty())
            platformId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        id = GetStringMd5(platformId);
        writeStoreValue(store, QStringLiteral("PCID"), id);
    }
    return id;
}

bool CPublicFunction::IsNewUser(const QString& brand, const QString& product)
{
    const QString store = DeviceStorePath(brand, product);
    const bool result = ReadRegeditValue(store, QStringLiteral("NewUser")).isNull();
    if (result)
        writeStoreValue(store, QStringLiteral("NewUser"), true);
    return result;
}

QString CPublicFunction::GetSystemVersion()
{
    return QSysInfo::prettyProductName();
}

bool CPublicFunction::IsOn64BitSystem()
{
    return true;
}

bool CPublicFunction::GetFileVersion(const QString& /*path*/, std::string& /*version*/)
{
    return true;
}

QString CPublicFunction::GetProductDomain()
{
    return QStringLiteral("home");
}

void CPublicFunction::RunShellCmd(const QString&, const QString&, bool)
{
}

bool CPublicFunction::RegisterShortcuts(unsigned long long, int, const QString&)
{
    return true;
}

int CPublicFunction::GetRandomNum(int low, int high)
{
    const qint64 span = qint64(high) - qint64(low);
    const quint64 random = QRandomGenerator::global()->generate();
    return int(qint64(low) + qint64((quint64(span) * random) >> 32));
}

QByteArray CPublicFunction::getEncryptDecryptByte(const QByteArray& data, const char& key)
{
    QByteArray result = data;
    for (int i = 0; i < result.size(); ++i)
        result[i] = char(data[i] ^ key);
    return result;
}

QString CPublicFunction::RsaPublicEncrypt(const QString& text, const QString& publicKeyPem)
{
    if (text.isEmpty() || publicKeyPem.isEmpty())
        return QString();
    return QString::fromStdString(rsaPubEncrypt(text.toStdString(), publicKeyPem.toStdString()));
}

QString CPublicFunction::RsaPrivateDecrypt(const QString& base64, const QString& privateKeyPem)
{
    if (base64.isEmpty() || privateKeyPem.isEmpty())
        return QString();
    return QString::fromStdString(rsaPriDecrypt(base64.toStdString(), privateKeyPem.toStdString()));
}

QByteArray getBigFileMd5(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "file open error.";
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 size = file.size();
    qint64 count = 0;
    while (count < size) {
        const QByteArray piece = file.read(qMin(size - count, kMd5ChunkBytes));
        // A file that shrank while being read ends the loop at its end.
        if (piece.isEmpty())
            break;
        hash.addData(piece);
        count += piece.size();
    }
    file.close();
    return hash.result();
}

QVariant ReadRegeditValue(const QString& path, const QString& key)
{
    const QSettings store(path, QSettings::NativeFormat);
    if (!store.contains(key))
        return QVariant();
    return store.value(key);
}

std::string rsaPubEncrypt(const std::string& text, const std::string& publicKeyPem)
{
    const QByteArray cipher = rsaCrypt(QByteArray::fromStdString(text), publicKeyPem, false);
    if (cipher.isEmpty())
        return std::string();
    return cipher.toBase64().toStdString();
}

std::string rsaPriDecrypt(const std::string& base64, const std::string& privateKeyPem)
{
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::string();
    return rsaCrypt(decoded.decoded, privateKeyPem, true).toStdString();
}

} // namespace PXBase
