/*
 * Makes, checks and extracts the access code. Codes are drawn from the system random generator
 * over 62 letters and digits, and matching looks at every byte of the expected code whatever the
 * given text is.
 */
#include "AccessCode.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// sizeof counts the terminating null, so this is 62.
constexpr int kAlphabetSize = int(sizeof(kAlphabet) - 1);
} // namespace

QString makeAccessCode(int length)
{
    QString code;
    code.reserve(length);
    // Uses the operating system's random source rather than a seeded generator.
    auto* random = QRandomGenerator::system();
    for (int i = 0; i < length; ++i)
        code += QLatin1Char(kAlphabet[random->bounded(kAlphabetSize)]);
    return code;
}

bool accessCodeMatches(const QString& given, const QString& expected)
{
    const QByteArray a = given.toUtf8();
    const QByteArray b = expected.toUtf8();
    // Every byte of the expected code is looked at, whatever the given text is.
    unsigned difference = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        difference |= unsigned(uchar(b[i]) ^ uchar(i < a.size() ? a[i] : 0));
    // An empty expected code never matches, not even an empty given one.
    return difference == 0 && !expected.isEmpty();
}

bool isUsableAccessCode(const QString& code)
{
    // Only ASCII letters and digits, from 12 to 64 characters, are accepted.
    if (code.size() < kAccessCodeMinLength || code.size() > kAccessCodeMaxLength)
        return false;
    for (QChar c : code)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

QString accessCodeOf(const QUrl& url)
{
    // A request without the parameter gives an empty string, which never matches.
    return QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}
