/*
 * A size combo whose list follows the chosen font while its edit keeps whatever size is shown, and
 * which reports only the sizes the operator types or picks.
 */
#include "FontSizeCombo.h"

#include <FontNames.h>
#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

FontSizeCombo::FontSizeCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setValidator(new QIntValidator(1, 999, this));
    // textEdited and activated come only from the operator, so a size set in code raises no
    // sizeChosen.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (const auto chosen = size())
            emit sizeChosen(*chosen);
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (const auto chosen = size())
            emit sizeChosen(*chosen);
    });
}

void FontSizeCombo::setFontName(const QString& family)
{
    // Blocked so that refilling the list emits no change signals; the shown text is put back after
    // the clear.
    const QSignalBlocker blocker(this);
    const QString shown = currentText();
    clear();
    // A font not installed here is drawn by the display in another; offer that one's sizes.
    for (int points : QFontDatabase::pointSizes(familyInUse(family)))
        addItem(QString::number(points));
    setCurrentIndex(findText(shown));
    setEditText(shown);
}

void FontSizeCombo::setSize(std::optional<int> size)
{
    const QSignalBlocker blocker(this);
    const QString text = size ? QString::number(*size) : QString();
    setCurrentIndex(findText(text));
    setEditText(text);
}

std::optional<int> FontSizeCombo::size() const
{
    bool ok = false;
    const int value = currentText().toInt(&ok);
    // An empty, non-numeric or zero text gives no size.
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}
