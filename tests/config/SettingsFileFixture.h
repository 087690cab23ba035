/*
 * Gives every test a fresh settings file in its own temporary folder and makes that folder the
 * working directory. It also swaps the global config error sink and colour-choice hook for
 * recorders. Messages land in errors, each dialog's starting colour lands in dialogPresets, and
 * the hook answers with nextColor. TearDown puts back the previous sink, hook and directory.
 */
#pragma once

#include "ConfigMessages.h"
#include "Options.h"
#include "TempSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets its own settings file and working folder; message boxes and the colour dialog
// are replaced so that nothing blocks.
class SettingsFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.folder());
        // The lambdas capture this, so TearDown must restore the earlier sink and hook before the
        // fixture goes away.
        m_previousSink = setConfigErrorSink([this](const QString& message) { errors.append(message); });
        m_previousHook = setColorChoiceHook([this](const QColor& initial) {
            dialogPresets.append(initial);
            return nextColor;
        });
    }

    void TearDown() override
    {
        setConfigErrorSink(m_previousSink);
        setColorChoiceHook(m_previousHook);
        QDir::setCurrent(m_previousCwd);
    }

    QString iniPath() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeIni(const QByteArray& lines)
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The section header comes first, so callers pass whole lines ending in "\r\n"; opening
        // WriteOnly replaces any earlier content.
        file.write("[Optionen]\r\n" + lines);
    }

    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        // A missing file reads as an empty array, so tests that must tell a missing file from an
        // empty one check QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList errors;
    QList<QColor> dialogPresets;
    std::optional<QColor> nextColor;

private:
    TempSettingsFile m_dir;
    QString m_previousCwd;
    ConfigErrorSink m_previousSink;
    ColorChoiceHook m_previousHook;
};
