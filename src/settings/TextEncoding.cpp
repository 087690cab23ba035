#include "TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF", 3);
const QByteArray Utf16LeMark("\xFF\xFE", 2);
const QByteArray Utf16BeMark("\xFE\xFF", 2);

constexpr const char* AnsiCodePage = "windows-1252";

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

// The text when `bytes` are UTF-8 without a single fault, so that nothing is replaced.
std::optional<QString> utf8Decoded(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString decodeAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder(AnsiCodePage);
    // Qt builds without ICU know no Windows code page; Latin-1 agrees outside 0x80-0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder(bytes);
}

std::optional<QByteArray> encodeAnsi(const QString& text)
{
    QStringEncoder encoder(AnsiCodePage);
    if (!encoder.isValid()) {
        for (QChar c : text) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
        }
        return text.toLatin1();
    }
    QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

// UTF-16 without a mark: text of the settings file is mostly ASCII, so every other byte is NUL,
// always on the same side; neither ANSI nor UTF-8 text holds NUL bytes at all. The side gives the
// byte order.
std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        evenNuls += bytes[i] == '\0';
        oddNuls += bytes[i + 1] == '\0';
    }
    const qsizetype units = bytes.size() / 2;
    if (evenNuls == 0 && oddNuls * 2 >= units)
        return QStringConverter::Utf16LE;
    if (oddNuls == 0 && evenNuls * 2 >= units)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf8Mark))
        return {decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8Bom};
    if (bytes.startsWith(Utf16LeMark))
        return {decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16LeBom};
    if (bytes.startsWith(Utf16BeMark))
        return {decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16BeBom};

    // Read as ANSI, such a file would show every key at its default and the next save would
    // replace it; written back with its mark, it stays readable everywhere.
    if (const std::optional<QStringConverter::Encoding> utf16 = unmarkedUtf16(bytes)) {
        const bool littleEndian = *utf16 == QStringConverter::Utf16LE;
        return {decodeWith(*utf16, bytes),
                littleEndian ? TextEncoding::Utf16LeBom : TextEncoding::Utf16BeBom};
    }
    if (std::optional<QString> text = utf8Decoded(bytes))
        return {*text, TextEncoding::Utf8};
    return {decodeAnsi(bytes), TextEncoding::Windows1252};
}

QByteArray encodeText(const QString& text, TextEncoding& encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        // Text with NULs in every other place would be read back as UTF-16; the mark prevents it.
        if (text.contains(QChar(u'\0')) && unmarkedUtf16(text.toUtf8())) {
            encoding = TextEncoding::Utf8Bom;
            return Utf8Mark + text.toUtf8();
        }
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return Utf8Mark + text.toUtf8();
    case TextEncoding::Utf16LeBom:
        return Utf16LeMark + QStringEncoder(QStringConverter::Utf16LE)(text);
    case TextEncoding::Utf16BeBom:
        return Utf16BeMark + QStringEncoder(QStringConverter::Utf16BE)(text);
    case TextEncoding::Windows1252:
        if (std::optional<QByteArray> ansi = encodeAnsi(text)) {
            // Unmarked bytes that happen to be valid UTF-8 ("Ã¤") would be read back as UTF-8.
            if (decodeText(*ansi).text == text)
                return *ansi;
        }
        // Replacing characters with "?" would corrupt the value; the mark keeps it readable.
        encoding = TextEncoding::Utf8Bom;
        return Utf8Mark + text.toUtf8();
    }
    return text.toUtf8();
}
