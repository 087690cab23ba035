/*
 * Answers the browser view's fixed routes from the access code, font list and logo file set on the
 * object. reply() checks the code first, then the method, then compares the path exactly with a
 * fixed set. The page, script and style come from Qt resources, while fonts and the logo are read
 * from disk through fileReply with a size cap.
 */
#include "PageRoutes.h"

#include "AccessCode.h"

#include <QFile>
#include <QMimeDatabase>

namespace {

// Files over 32 MiB are answered as not found instead of being read into memory.
constexpr qint64 kMaxServedFileBytes = 32 * 1024 * 1024;

QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PageReply fileReply(const QString& fileName)
{
    QFile file(fileName);
    // An empty name, as when no logo is set, answers 404 without trying to open anything.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxServedFileBytes)
        return {404, "text/plain", "not found"};
    // The MIME type comes from the database's look at the file's name and contents.
    return {200, QMimeDatabase().mimeTypeForFile(fileName).name().toLatin1(), file.readAll()};
}

} // namespace

PageReply PageRoutes::reply(const QByteArray& method, const QString& path, const QString& code) const
{
    // The code is checked before the method, so a wrong code gives 403 even for a POST.
    if (!accessCodeMatches(code, m_code))
        return {403, "text/plain", "forbidden"};
    if (method != "GET" && method != "HEAD")
        return {405, "text/plain", "method not allowed"};
    if (path == u"/")
        return page();
    if (path == u"/app.js")
        return {200, "text/javascript", resource(QStringLiteral("app.js"))};
    if (path == u"/style.css")
        return {200, "text/css", resource(QStringLiteral("style.css"))};
    if (path == u"/logo")
        return logo();
    // mid(7) drops the seven characters of "/fonts/", so "/fonts/2" leaves "2".
    if (path.startsWith(u"/fonts/"))
        return font(path.mid(7));
    return {404, "text/plain", "not found"};
}

PageReply PageRoutes::page() const
{
    // The code is letters and digits only (checked where it is made or read), so it can stand
    // in the page as it is; the page hands it on to its script, style and live link.
    QByteArray html = resource(QStringLiteral("index.html"));
    html.replace("{{CODE}}", m_code.toLatin1());
    return {200, "text/html; charset=utf-8", html};
}

PageReply PageRoutes::font(const QString& indexText) const
{
    bool ok = false;
    const int index = indexText.toInt(&ok);
    // Comparing with QString::number refuses forms toInt accepts, such as "+1" or "01", so each
    // font has one address only.
    if (!ok || index < 0 || index >= m_fonts.size() || indexText != QString::number(index))
        return {404, "text/plain", "not found"};
    return fileReply(m_fonts[index].file);
}

PageReply PageRoutes::logo() const
{
    return fileReply(m_logoFile);
}
