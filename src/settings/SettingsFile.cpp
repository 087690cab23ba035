#include "SettingsFile.h"

#include "SettingsError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>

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

// What tells one state of the file on disk from another without reading it. A rewrite replaces
// the file (new birth and status-change time) and stamps its modification time.
struct FileStamp
{
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    QDateTime born;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        return {path, info.size(), info.lastModified(), info.metadataChangeTime(), info.birthTime()};
    }
    bool operator==(const FileStamp&) const = default;
};

// The last file parsed. The programs read the whole file for every key (twenty times and more at
// start-up), so an unchanged file is parsed once; every read still checks the stamp first.
struct ParsedFile
{
    FileStamp stamp;
    SettingsFile file;
};

QMutex cacheLock;
std::optional<ParsedFile> lastParsed;

std::optional<SettingsFile> cached(const FileStamp& stamp)
{
    const QMutexLocker locker(&cacheLock);
    if (lastParsed && lastParsed->stamp == stamp)
        return lastParsed->file;
    return std::nullopt;
}

SettingsFile remember(const FileStamp& stamp, SettingsFile file)
{
    // A file changed during the read (stamp differs afterwards) is not kept, nor one modified in
    // the last seconds: on a file system with coarse time stamps a change of the same size
    // within the same tick would otherwise go unseen.
    const bool settled = stamp.modified.isValid() && stamp.modified.secsTo(QDateTime::currentDateTime()) > 2;
    if (settled && FileStamp::of(stamp.path) == stamp) {
        const QMutexLocker locker(&cacheLock);
        lastParsed = ParsedFile{stamp, file};
    }
    return file;
}

// Replacing the file ends with a hard link under "<name>.XXXXXX" that is then renamed over the
// file; a program killed between the two leaves that link behind, a whole copy of the new file.
// They are removed at the next write, those older than the write only, so that nothing another
// writer is just renaming goes away.
void removeLeftoverCopies(const QString& path, const QDateTime& writeStarted)
{
    const QFileInfo target(path);
    static const QRegularExpression pattern(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList candidates = target.dir().entryInfoList(
        {target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        const QString suffix = candidate.fileName().mid(target.fileName().size());
        if (pattern.match(suffix).hasMatch() && !candidate.isSymLink() &&
            candidate.lastModified() < writeStarted)
            QFile::remove(candidate.filePath());
    }
}

} // namespace

SettingsFile SettingsFile::read(const QString& path)
{
    const FileStamp stamp = FileStamp::of(path);
    if (std::optional<SettingsFile> known = cached(stamp))
        return *known;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SettingsFile{};
    return remember(stamp, fromBytes(file.readAll()));
}

SettingsFile SettingsFile::readForUpdate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return SettingsFile{};
    const FileStamp stamp = FileStamp::of(path);
    if (std::optional<SettingsFile> known = cached(stamp))
        return *known;
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SettingsWriteError(fileErrorText(path, file.errorString()));
    return remember(stamp, fromBytes(bytes));
}

void SettingsFile::write(const QString& path) const
{
    const QDateTime started = QDateTime::currentDateTime();
    TextEncoding used = encoding;
    const QByteArray bytes = encodeText(document.toText(), used);

    // The user's folder does not exist before the first save there.
    QDir().mkpath(QFileInfo(path).absolutePath());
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
    removeLeftoverCopies(path, started);
}
