/*
 * Checks that the settings store reads UTF-8, UTF-16 and Windows-1252 files and writes them back
 * in the encoding it found, and tests decodeText and encodeText directly. A file with a byte order
 * mark, or in valid UTF-8, keeps that form. Windows-1252 stays unless a new value cannot be
 * written in it or the rewritten bytes would read back as UTF-8; then a UTF-8 mark is added.
 * UTF-16 without a mark is recognised and gains one on write.
 */
#include "TextEncoding.h"

#include "Options.h"
#include "TempSettingsFile.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

struct EncodingCase
{
    const char* name;
    QByteArray mark;
    QStringConverter::Encoding encoding;
};

// Builds the file bytes as the optional mark followed by the text in the case's encoding.
QByteArray encoded(const EncodingCase& c, const QString& text)
{
    return c.mark + QStringEncoder(c.encoding)(text);
}

const QString Before = QStringLiteral("[Optionen]\r\nInfoZeile=Müller,Ærø €\r\n");
// After is what writing CVHost=Grüße should leave: the key appended to the section, which is
// closed by an empty line.
const QString After = QStringLiteral("[Optionen]\r\nInfoZeile=Müller,Ærø €\r\nCVHost=Grüße\r\n\r\n");

} // namespace

TEST(TextEncoding, MarkedAndUtf8FilesKeepTheirEncoding)
{
    const EncodingCase cases[] = {
        {"UTF-8", {}, QStringConverter::Utf8},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
    };
    for (const EncodingCase& c : cases) {
        TempSettingsFile file;
        file.setBytes(encoded(c, Before));
        EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Müller,Ærø €")) << c.name;
        WriteOption("CVHost", QStringLiteral("Grüße"));
        EXPECT_EQ(file.bytes(), encoded(c, After)) << c.name;
    }
}

TEST(TextEncoding, AnsiFileWithUmlautsRoundTrips)
{
    TempSettingsFile file;
    // Windows-1252: ü = FC, Æ = C6, ø = F8, € = 80; not valid UTF-8.
    file.setBytes("[Optionen]\r\nInfoZeile=M\xFCller,\xC6r\xF8 \x80\r\n");
    EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Müller,Ærø €"));
    WriteOption("CVHost", QStringLiteral("Grüße"));
    EXPECT_EQ(file.bytes(), "[Optionen]\r\nInfoZeile=M\xFCller,\xC6r\xF8 \x80\r\nCVHost=Gr\xFC\xDF"
                            "e\r\n\r\n");
}

TEST(TextEncoding, AnsiFileTakesAMarkRatherThanLosingCharacters)
{
    TempSettingsFile file;
    file.setBytes("[Optionen]\r\nInfoZeile=M\xFCller\r\n");
    // Ł has no Windows-1252 byte, so the file must switch to UTF-8 with a mark instead of losing
    // the character.
    WriteOption("CVHost", QStringLiteral("Łódź"));
    EXPECT_TRUE(file.bytes().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Müller"));
    EXPECT_EQ(ReadOption("CVHost", ""), QStringLiteral("Łódź"));
}

TEST(TextEncoding, EveryAnsiByteSurvivesARoundTrip)
{
    QByteArray all;
    // Starts at 1, so the text holds no NUL byte.
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    all.append('\xFF'); // keeps the text from being valid UTF-8 whatever comes before
    DecodedText decoded = decodeText(all);
    ASSERT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encodeText(decoded.text, decoded.encoding), all);
    // encodeText takes the encoding by reference and may change it, but text that round-trips must
    // leave it at Windows-1252.
    EXPECT_EQ(decoded.encoding, TextEncoding::Windows1252);
}

TEST(TextEncoding, AnsiTextThatWouldReadAsUtf8TakesAMark)
{
    TempSettingsFile file;
    // The only byte that is not UTF-8 sits in a comment, which the write drops; "Ã¤" alone
    // would then be read back as "ä".
    file.setBytes("; \xFC\r\n[Optionen]\r\nInfoZeile=\xC3\xA4\r\n");
    EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Ã¤"));
    WriteOption("CVHost", "a");
    EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Ã¤"));
    EXPECT_TRUE(file.bytes().startsWith("\xEF\xBB\xBF"));
}

TEST(TextEncoding, Utf16WithoutMarkIsReadAndTakesItsMark)
{
    const EncodingCase cases[] = {
        {"UTF-16 LE", QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        {"UTF-16 BE", QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
    };
    for (const EncodingCase& c : cases) {
        TempSettingsFile file;
        file.setBytes(QStringEncoder(c.encoding)(Before));
        EXPECT_EQ(ReadOption("InfoZeile", ""), QStringLiteral("Müller,Ærø €")) << c.name;
        WriteOption("CVHost", QStringLiteral("Grüße"));
        EXPECT_EQ(file.bytes(), encoded(c, After)) << c.name;
    }
}

TEST(TextEncoding, StrayNulBytesDoNotMakeUtf16)
{
    // NULs on both sides, or too few of them, are no UTF-16 text.
    for (const QByteArray& bytes :
         {QByteArray("[Optionen]\0\r\nA=\0\0b\r\n", 18), QByteArray("[Optionen]\r\nA=b\0", 16)}) {
        EXPECT_NE(decodeText(bytes).encoding, TextEncoding::Utf16LeBom) << bytes.toHex().toStdString();
        EXPECT_NE(decodeText(bytes).encoding, TextEncoding::Utf16BeBom) << bytes.toHex().toStdString();
    }
}

TEST(TextEncoding, TextThatWouldReadAsUtf16TakesAMark)
{
    // A NUL follows every other character, as in UTF-16 LE bytes of ASCII, so plain UTF-8 bytes
    // would be taken for UTF-16. encodeText must therefore switch to UTF-8 with a mark.
    const QString text = QString::fromUtf16(u"[\0a\0b\0c\0d\0e]\r\n\r\n", 16);
    TextEncoding encoding = TextEncoding::Utf8;
    const QByteArray bytes = encodeText(text, encoding);
    EXPECT_EQ(encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(decodeText(bytes).text, text);
}
