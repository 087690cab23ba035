#pragma once

#include <QString>

// A password key as the window loaded it. A protected value that cannot be recovered here (saved
// by another user or on another machine) shows as an empty field; saving the field untouched
// keeps that value instead of wiping it.
struct LoadedPassword
{
    QString clear;
    QString unreadableStored; // empty unless the stored value could not be recovered
};

LoadedPassword loadPassword(const QString& key);

// Writes the key protected; an untouched empty field over an unreadable value writes that value
// back as it was. Throws SettingsWriteError like every write.
void savePassword(const QString& key, const QString& clear, bool edited, const LoadedPassword& loaded);
