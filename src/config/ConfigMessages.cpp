/*
 * Keeps two replaceable hooks, for error messages and for colour choice; a set hook is used
 * instead of the modal message box or colour dialog, and each setter returns the previous hook so
 * a caller can restore it.
 */
#include "ConfigMessages.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

namespace {
ConfigErrorSink errorSink;
ColorChoiceHook colorHook;
} // namespace

void showConfigError(QWidget* parent, const QString& message)
{
    if (errorSink) {
        errorSink(message);
        return;
    }
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
}

ConfigErrorSink setConfigErrorSink(ConfigErrorSink sink)
{
    // std::exchange installs the new sink and returns the old one in a single step.
    return std::exchange(errorSink, std::move(sink));
}

std::optional<QColor> chooseColor(QColorDialog& dialog, const QColor& initial)
{
    if (colorHook)
        return colorHook(initial);
    dialog.setCurrentColor(initial);
    // Any result other than Accepted counts as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

ColorChoiceHook setColorChoiceHook(ColorChoiceHook hook)
{
    return std::exchange(colorHook, std::move(hook));
}
