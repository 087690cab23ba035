/*
 * Each limit installs a regular-expression validator parented to the edit, so the edit deletes it;
 * the pattern allows zero up to the given count. For example, maxDigits 3 gives \d{0,3}, and the
 * signed form gives -?\d{0,3}.
 */
#include "InputLimits.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
void limitTo(QLineEdit& edit, const QString& pattern)
{
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &edit));
}
} // namespace

void limitToDigits(QLineEdit& edit, int maxDigits)
{
    limitTo(edit, QStringLiteral("\\d{0,%1}").arg(maxDigits));
}

void limitToSignedDigits(QLineEdit& edit, int maxDigits)
{
    limitTo(edit, QStringLiteral("-?\\d{0,%1}").arg(maxDigits));
}

void limitLength(QLineEdit& edit, int maxLength)
{
    limitTo(edit, QStringLiteral(".{0,%1}").arg(maxLength));
}
