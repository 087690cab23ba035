/*
 * Checks password protection, where protectPassword makes a stored form that isProtectedPassword
 * recognises and unprotectPassword turns back, with a key file under XDG_CONFIG_HOME. The fixture
 * points that variable at a temporary folder for each test and restores it afterwards. The tests
 * require that empty and unmarked values pass through and that damaged values, or values under
 * another key, read as empty. A bad key file must make protectPassword throw without being
 * replaced.
 */
#include "ProtectedPassword.h"

#include "SettingsError.h"
#include "TempSettingsFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Keeps the key file out of the real home.
class ProtectedPasswordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        // This must happen before any protectPassword call, or the key would land in the real
        // configuration folder.
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // A null old value is taken as unset, so the variable is removed instead of set to empty.
        if (m_oldConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    }
    QString keyFile() const { return m_configHome.filePath("zielblick/password.key"); }

    QTemporaryDir m_configHome;
    QByteArray m_oldConfigHome;
};

} // namespace

TEST_F(ProtectedPasswordTest, RoundTripWithOwnerOnlyKeyFile)
{
    const QString clear = QStringLiteral("geheim Pässwört €");
    const QString stored = protectPassword(clear);
    EXPECT_TRUE(isProtectedPassword(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("geheim")));
    EXPECT_NE(protectPassword(clear), stored); // a fresh nonce each time
    EXPECT_EQ(unprotectPassword(stored), clear);

    struct stat key
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(keyFile()).constData(), &key), 0);
    // The key must be exactly 32 bytes, readable and writable by the owner only, in a folder only
    // the owner may enter.
    EXPECT_EQ(key.st_size, 32);
    EXPECT_EQ(key.st_mode & 07777, 0600u);
    struct stat folder
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(keyFile()).absolutePath()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
}

TEST_F(ProtectedPasswordTest, ClearValuesPassThrough)
{
    EXPECT_EQ(protectPassword(""), "");
    EXPECT_EQ(unprotectPassword(""), "");
    EXPECT_EQ(unprotectPassword("klartext"), "klartext");
    // With a leading space the value does not start with the zbpw1: marker, so it is returned
    // unchanged.
    EXPECT_EQ(unprotectPassword(" zbpw1:abc"), " zbpw1:abc");
    EXPECT_FALSE(QFileInfo::exists(keyFile())); // reading never creates a key
}

TEST_F(ProtectedPasswordTest, DamagedOrForeignValuesReadEmpty)
{
    const QString stored = protectPassword("geheim");
    QString flipped = stored;
    // Position 26 lies past the six-character zbpw1: prefix, so swapping A and B alters the
    // encoded content, not the marker.
    const qsizetype middle = 6 + 20; // inside the cipher text
    flipped[middle] = flipped[middle] == u'A' ? u'B' : u'A';
    const QString damaged[] = {
        "zbpw1:", "zbpw1:!!!!", "zbpw1:QUJD", stored.left(stored.size() - 4), flipped, stored + "AAAA",
    };
    for (const QString& value : damaged)
        EXPECT_EQ(unprotectPassword(value), "") << value.toStdString();

    // Another user's key (or another machine's) does not open it.
    ASSERT_TRUE(QFile::remove(keyFile()));
    const QString other = protectPassword("anders");
    EXPECT_EQ(unprotectPassword(stored), "");
    EXPECT_EQ(unprotectPassword(other), "anders");
}

TEST_F(ProtectedPasswordTest, DamagedKeyFileIsNotReplaced)
{
    protectPassword("x");
    QFile key(keyFile());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("kurz");
    key.close();
    EXPECT_THROW(protectPassword("geheim"), SettingsWriteError);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(key.readAll(), "kurz");
}

TEST_F(ProtectedPasswordTest, PasswordOptionsAreStoredProtected)
{
    TempSettingsFile file;
    WritePasswordOption("CVKDPasswort", "geheim");
    EXPECT_FALSE(file.bytes().contains("geheim"));
    EXPECT_EQ(ReadPasswordOption("CVKDPasswort"), "geheim");
    WriteOption("CVVAPasswort", "alt-im-klartext");
    EXPECT_EQ(ReadPasswordOption("CVVAPasswort"), "alt-im-klartext");
    EXPECT_EQ(ReadPasswordOption("fehlt"), "");
}
