// The tool's save killed at random moments: the file must stay whole and every key must hold its
// old or its new value. scripts/settings-faults runs the long series; this is the short one.
#include "Options.h"
#include "SaveSeries.h"
#include "SettingsKeys.h"
#include "TempSettingsFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class SaveKillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_config.isValid());
        // The password key of this run lives in a private folder, shared with the child.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    QString iniPath() const { return m_dir.path(); }

    TempSettingsFile m_dir;
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
};

TEST_F(SaveKillTest, KilledSaveLeavesEveryKeyOldOrNew)
{
    SaveSeries::write(0);

    // One whole save, start of the program included, sets the range of the kill moments.
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(QProcess::execute(QStringLiteral(ZB_SAVE_SERIES),
                                {QStringLiteral("write"), iniPath(), QStringLiteral("1")}),
              0);
    const qint64 wholeSave = qMax<qint64>(clock.elapsed(), 10);
    SaveSeries::write(2);

    int midSave = 0;
    for (int generation = 3; generation < 23; ++generation) {
        QProcess save;
        save.start(QStringLiteral(ZB_SAVE_SERIES),
                   {QStringLiteral("write"), iniPath(), QString::number(generation)});
        ASSERT_TRUE(save.waitForStarted());
        QThread::msleep(QRandomGenerator::global()->bounded(wholeSave));
        save.kill();
        save.waitForFinished();

        const SaveSeries::Verdict verdict = SaveSeries::check(iniPath(), generation);
        EXPECT_EQ(verdict.faults, QStringList()) << "generation " << generation;
        if (verdict.newKeys > 0 && verdict.newKeys < int(toolKeys.size()))
            ++midSave;
        SaveSeries::write(generation); // the operator saves again: a copy left by the kill goes
        const SaveSeries::Verdict saved = SaveSeries::check(iniPath(), generation);
        ASSERT_EQ(saved.newKeys, int(toolKeys.size()));
        EXPECT_EQ(saved.leftovers, QStringList()) << "generation " << generation;
    }
    RecordProperty("kills_mid_save", midSave);
}

} // namespace
