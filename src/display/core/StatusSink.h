#pragma once

#include <QColor>
#include <QString>
#include <functional>

// Where the display's plain logic reports: the status line and the log of the display window.
using StatusSink = std::function<void(const QString& text, const QColor& color)>;

// The colours the display reports in.
namespace StatusColor {
inline const QColor silver{192, 192, 192};
inline const QColor white{255, 255, 255};
inline const QColor lime{0, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
} // namespace StatusColor
