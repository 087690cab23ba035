/*
 * Splits each input into an HTTP method and target, asks PageRoutes for the reply and aborts
 * unless the access rules hold: without the exact code, only 403 "forbidden"; a 200 only for one
 * of four fixed paths with GET or HEAD. The routes are built once with a known code and one served
 * font backed by a temporary file, so /fonts/0 can answer.
 */
#include "AccessCode.h"
#include "PageRoutes.h"

#include <QTemporaryFile>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The request line of a browser: method and target. Whatever they hold, only the fixed routes
// answer, and only with the right code.
namespace {
const QString kCode = QStringLiteral("Fuzzcode12345678");

PageRoutes& routes()
{
    // Static so the file stays on disk as long as the routes that name it.
    static QTemporaryFile font;
    static PageRoutes r = [] {
        font.open();
        font.write("not a font");
        font.flush();
        PageRoutes made;
        made.setAccessCode(kCode);
        made.setFonts({ServedFont{QStringLiteral("Myriad Pro"), false, font.fileName()}});
        return made;
    }();
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype space = line.indexOf(' ');
    // Without a space the whole line is the target and the method is GET; "/app.js" alone becomes
    // GET /app.js.
    const QByteArray method = space < 0 ? QByteArray("GET") : line.left(space);
    const QUrl url = QUrl::fromEncoded(space < 0 ? line : line.mid(space + 1));
    const QString path = url.path();
    const QString code = accessCodeOf(url);
    const PageReply reply = routes().reply(method, path, code);

    const bool codeRight = code == kCode;
    if (!codeRight && (reply.status != 403 || reply.body != "forbidden"))
        abort();
    if (reply.status == 200) {
        static const QStringList fixed = {QStringLiteral("/"), QStringLiteral("/app.js"),
                                          QStringLiteral("/style.css"), QStringLiteral("/fonts/0")};
        if (!codeRight || !fixed.contains(path) || (method != "GET" && method != "HEAD"))
            abort();
    } else if (reply.status != 403 && reply.status != 404 && reply.status != 405) {
        abort();
    }
    return 0;
}
