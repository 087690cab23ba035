#pragma once

#include <QString>

// Passwords in the settings file are stored protected for the current user on this machine.
// A stored value without the marker prefix is taken as the password itself (older files).

// The marked, encrypted form of `clear` ("" stays ""). Creates the per-user key on first use;
// throws SettingsWriteError when there is no key to be had (it never falls back to clear text).
QString protectPassword(const QString& clear);
// The password behind a stored value; "" when a marked value cannot be decrypted
// (other user, other machine, damaged). Never logs anything.
QString unprotectPassword(const QString& stored);
bool isProtectedPassword(const QString& stored);

// Convenience for the two password keys.
QString ReadPasswordOption(const QString& key);
void WritePasswordOption(const QString& key, const QString& clear); // throws SettingsWriteError
