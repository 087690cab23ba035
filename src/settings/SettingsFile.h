#pragma once

#include "IniDocument.h"
#include "TextEncoding.h"

#include <QString>

// One settings file on disk: its document and the encoding it came in.
struct SettingsFile
{
    IniDocument document;
    TextEncoding encoding = TextEncoding::Utf8;

    // A missing or unreadable file reads as empty: every key then takes its default.
    static SettingsFile read(const QString& path);

    // For a rewrite: like read(), but a file that exists and cannot be read throws
    // SettingsWriteError, since rewriting it from nothing would lose every other key.
    static SettingsFile readForUpdate(const QString& path);

    // Replaces the file in one step (temporary file in the same folder, then rename), so the
    // file on disk is either the old one or the new one. Throws SettingsWriteError.
    void write(const QString& path) const;
};
