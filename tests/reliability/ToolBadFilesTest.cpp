// The configuration tool on settings files that are broken, huge or oddly encoded: it loads,
// shows its pages, and saves a file that holds every key once and reads back the same.
#include "BadSettingsFiles.h"
#include "ConfigMessages.h"
#include "Options.h"
#include "SettingsKeys.h"
#include "TempSettingsFile.h"
#include "TextEncoding.h"
#include "Tf_root.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns empty bytes when the file cannot be opened; that decodes to text with no key lines, so
// every count check then fails.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How often each tool key has a line in the file, read the way the settings store reads it.
int linesOfKey(const QString& text, const QString& key)
{
    int count = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Counts key lines in any section; the key part is trimmed and compared without regard to
        // case, so blanks around the key do not matter.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

std::unique_ptr<Tf_root> openWindow()
{
    auto window = std::make_unique<Tf_root>();
    window->ti_startTimer();
    window->show();
    // Selecting each tab in turn shows every settings page at least once before the checks.
    for (int page = 0; page < window->P_Einstellungen->count(); ++page)
        window->P_Einstellungen->setCurrentIndex(page);
    return window;
}

class ToolBadFiles : public ::testing::TestWithParam<BadSettingsFile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Routes configuration errors into `errors` for the length of one test; TearDown restores
        // the previous sink.
        m_previousSink =
            setConfigErrorSink([this](const QString& message) { errors.append(message.left(200)); });
    }
    void TearDown() override { setConfigErrorSink(m_previousSink); }
    QString iniPath() const { return m_dir.path(); }

    QStringList errors;

private:
    TempSettingsFile m_dir;
    ConfigErrorSink m_previousSink;
};

TEST_P(ToolBadFiles, LoadsShowsAndSavesASoundFile)
{
    const BadSettingsFile& sample = GetParam();
    {
        // The bytes are written unchanged, so marks, NULs and odd encodings reach the tool as they
        // are.
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(sample.bytes), sample.bytes.size());
    }

    auto window = openWindow();
    EXPECT_EQ(window->e_server->text(), sample.cvHost);
    EXPECT_EQ(window->e_anzahlzeilen->text(), sample.anzahlZeilen);
    // Unusable column formats are reported, one message per text at most; nothing else is.
    EXPECT_LE(errors.size(), 3) << errors.join('\n').toStdString();

    // Ending the tool saves; saved() must report success, and otherwise the collected errors are
    // printed.
    window->b_endeClick();
    ASSERT_TRUE(window->saved()) << errors.join('\n').toStdString();

    // The host read back through the option reader must equal what the tool loaded, so a huge or
    // non-ASCII host survives the save.
    const QString saved = ReadOption(Key::CVHost, QStringLiteral("fehlt"));
    EXPECT_EQ(saved, sample.cvHost);
    // The saved file is decoded as the reader decodes it; every tool key must then have exactly
    // one line and a value.
    const QString text = decodeText(fileBytes(iniPath())).text;
    for (const KeyDefault& entry : toolKeys) {
        EXPECT_EQ(linesOfKey(text, entry.key), 1) << entry.key.toStdString();
        EXPECT_NE(ReadOption(entry.key, QStringLiteral("fehlt")), QStringLiteral("fehlt"))
            << entry.key.toStdString();
    }

    // A second window on the saved file must show the same fields as the first, so the save reads
    // back the same.
    auto again = openWindow();
    EXPECT_EQ(again->e_server->text(), window->e_server->text());
    EXPECT_EQ(again->e_anzahlzeilen->text(), window->e_anzahlzeilen->text());
    EXPECT_EQ(again->e_InfoZeile->text(), window->e_InfoZeile->text());
    EXPECT_EQ(again->e_kdpasswort->text(), window->e_kdpasswort->text());
}

INSTANTIATE_TEST_SUITE_P(Files, ToolBadFiles, ::testing::ValuesIn(badSettingsFiles()),
                         [](const ::testing::TestParamInfo<BadSettingsFile>& info) {
                             // Keeps only A-Z, a-z and 0-9 of the case name, so "one 10 MB line"
                             // becomes one10MBline.
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
                             return name.toStdString();
                         });

} // namespace
