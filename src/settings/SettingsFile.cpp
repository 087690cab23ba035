#include "SettingsFile.h"

#include "SettingsError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString fileErrorText(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

SettingsFile fromBytes(const QByteArray& bytes)
{
    DecodedText decoded = decodeText(bytes);
    return SettingsFile{IniDocument::parse(decoded.text), decoded.encoding};
}

} // namespace

SettingsFile SettingsFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SettingsFile{};
    return fromBytes(file.readAll());
}

SettingsFile SettingsFile::readForUpdate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return SettingsFile{};
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
    return fromBytes(bytes);
}

void SettingsFile::write(const QString& path) const
{
    TextEncoding used = encoding;
    const QByteArray bytes = encodeText(document.toText(), used);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw SettingsWriteError(fileErrorText(path, reason));
    }
    if (!file.commit())
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
}
