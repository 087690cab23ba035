/*
 * Protects passwords with libsodium's secretbox under the key from PasswordKey. The stored form is
 * the marker "zbpw1:" followed by base64 of nonce, MAC and ciphertext. Protecting may create the
 * key file through obtain(). Unprotecting only uses existing() and returns "" on any failure
 * instead of throwing.
 */
#include "ProtectedPassword.h"

#include "Options.h"
#include "PasswordKey.h"
#include "SettingsError.h"

#include <mutex>
#include <sodium.h>

namespace {

const QString Marker = QStringLiteral("zbpw1:");

bool sodiumReady()
{
    // The function-local static runs sodium_init once per process; its result is reused on every
    // later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

bool isProtectedPassword(const QString& stored)
{
    return stored.startsWith(Marker);
}

QString protectPassword(const QString& clear)
{
    // An empty password stays empty and needs no key at all.
    if (clear.isEmpty())
        return QString();
    QString errorText;
    std::optional<QByteArray> key;
    if (sodiumReady())
        key = PasswordKey::obtain(&errorText);
    else
        errorText = QStringLiteral("Verschlüsselung nicht verfügbar");
    if (!key) {
        // Storing the password in clear instead is not an option.
        throw SettingsWriteError(QStringLiteral("Passwort kann nicht geschützt werden: %1").arg(errorText));
    }

    const QByteArray plain = clear.toUtf8();
    // The buffer is nonce plus MAC plus ciphertext. With a 5-byte UTF-8 password that is 24 + 16 +
    // 5 = 45 bytes, which base64 turns into 60 characters after the marker.
    QByteArray sealed(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(),
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(plain), size_t(plain.size()), nonce,
                          bytes(*key));
    // Wipes this copy of the key once it is no longer needed.
    sodium_memzero(key->data(), size_t(key->size()));
    return Marker + QString::fromLatin1(sealed.toBase64());
}

QString unprotectPassword(const QString& stored)
{
    // An unmarked value is returned unchanged, as the password itself.
    if (!isProtectedPassword(stored))
        return stored;
    if (!sodiumReady())
        return QString();

    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        stored.mid(Marker.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything shorter than the overhead cannot hold a nonce and a MAC; malformed base64 is
    // rejected here too.
    if (!decoded || decoded.decoded.size() < overhead)
        return QString();
    // existing(), not obtain(), so reading never creates a key file.
    std::optional<QByteArray> key = PasswordKey::existing();
    if (!key)
        return QString();

    const QByteArray& sealed = decoded.decoded;
    QByteArray plain(sealed.size() - overhead, Qt::Uninitialized);
    const int result = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), bytes(sealed) + crypto_secretbox_NONCEBYTES,
        size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, bytes(sealed), bytes(*key));
    sodium_memzero(key->data(), size_t(key->size()));
    // A non-zero result means the MAC did not verify: wrong key, other machine or altered data.
    // The caller then gets "".
    if (result != 0)
        return QString();
    return QString::fromUtf8(plain);
}

QString ReadPasswordOption(const QString& key)
{
    return unprotectPassword(ReadOption(key, QString()));
}

void WritePasswordOption(const QString& key, const QString& clear)
{
    WriteOption(key, protectPassword(clear));
}
