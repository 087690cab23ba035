#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QColorDialog;
class QWidget;

// The tool's error message box. Tests replace the sink so that nothing blocks.
void showConfigError(QWidget* parent, const QString& message);

using ConfigErrorSink = std::function<void(const QString& message)>;
// Installs `sink` (an empty function restores the message box); returns the previous one.
ConfigErrorSink setConfigErrorSink(ConfigErrorSink sink);

// Runs the colour dialog preset with `initial`; nullopt when the operator cancels.
std::optional<QColor> chooseColor(QColorDialog& dialog, const QColor& initial);

using ColorChoiceHook = std::function<std::optional<QColor>(const QColor& initial)>;
// Installs a replacement for the dialog (an empty function restores it); returns the previous one.
ColorChoiceHook setColorChoiceHook(ColorChoiceHook hook);
