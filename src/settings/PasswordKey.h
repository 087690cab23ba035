#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The secret behind protected passwords: a random per-user key from the user's configuration
// folder, mixed with this machine's id so that a copied key file does not work elsewhere.
namespace PasswordKey {

constexpr qsizetype Size = 32;

// "<config>/zielblick/password.key"
QString keyFilePath();

// Creates the key file (folder 0700, file 0600) when there is none yet.
// nullopt and `errorText` filled when no key can be had.
std::optional<QByteArray> obtain(QString* errorText);

// The existing key only; nullopt when there is none or it is damaged.
std::optional<QByteArray> existing();

} // namespace PasswordKey
