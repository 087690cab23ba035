#include "PasswordKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <sodium.h>

namespace {

constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QByteArray machineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed();
    }
    return QByteArray();
}

std::optional<QByteArray> readKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray stored = file.read(PasswordKey::Size + 1);
    if (stored.size() != PasswordKey::Size)
        return std::nullopt;
    return stored;
}

// The key actually used: keyed hash of the machine id under the per-user key.
QByteArray derive(const QByteArray& fileKey)
{
    const QByteArray id = machineId();
    QByteArray key(PasswordKey::Size, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()),
                       reinterpret_cast<const unsigned char*>(id.constData()), size_t(id.size()),
                       reinterpret_cast<const unsigned char*>(fileKey.constData()), size_t(fileKey.size()));
    return key;
}

} // namespace

namespace PasswordKey {

QString keyFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    return config + QStringLiteral("/zielblick/password.key");
}

std::optional<QByteArray> existing()
{
    std::optional<QByteArray> fileKey = readKeyFile(keyFilePath());
    if (!fileKey)
        return std::nullopt;
    return derive(*fileKey);
}

std::optional<QByteArray> obtain(QString* errorText)
{
    const QString path = keyFilePath();
    if (std::optional<QByteArray> fileKey = readKeyFile(path))
        return derive(*fileKey);
    if (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).isEmpty()) {
        *errorText = QStringLiteral("Kein Konfigurationsordner für den Schlüssel");
        return std::nullopt;
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *errorText = QStringLiteral("%1: Ordner kann nicht angelegt werden").arg(folder);
        return std::nullopt;
    }
    QFile::setPermissions(folder, OwnerOnlyFolder);

    if (QFile::exists(path)) {
        // There is a key file, but not a usable one. Replacing it would make every password
        // protected with it unreadable for good, so leave that decision to the user.
        *errorText = QStringLiteral("%1: Schlüsseldatei ist beschädigt").arg(path);
        return std::nullopt;
    }

    QByteArray fileKey(Size, Qt::Uninitialized);
    randombytes_buf(fileKey.data(), size_t(fileKey.size()));

    // Written whole under a temporary name and then renamed without replacing: if another
    // process created the key meanwhile, its key wins and both use the same one.
    QTemporaryFile temp(folder + QStringLiteral("/password.key.XXXXXX"));
    if (!temp.open() || temp.write(fileKey) != fileKey.size() || !temp.flush()) {
        *errorText = QStringLiteral("%1: %2").arg(path, temp.errorString());
        return std::nullopt;
    }
    temp.setPermissions(OwnerOnlyFile);
    temp.close();
    if (temp.rename(path))
        temp.setAutoRemove(false);

    if (std::optional<QByteArray> stored = readKeyFile(path))
        return derive(*stored);
    *errorText = QStringLiteral("%1: Schlüsseldatei kann nicht angelegt werden").arg(path);
    return std::nullopt;
}

} // namespace PasswordKey
