/*
 * Sends general error messages to a replaceable sink held in a function-local static, falling back
 * to a critical message box when the sink is empty.
 */
#include "GeneralError.h"

#include <QApplication>
#include <QMessageBox>

namespace {

GeneralErrorSink& currentSink()
{
    static GeneralErrorSink sink;
    return sink;
}

} // namespace

void reportGeneralError(const QString& message)
{
    if (const GeneralErrorSink& sink = currentSink()) {
        sink(message);
        return;
    }
    QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

GeneralErrorSink setGeneralErrorSink(GeneralErrorSink sink)
{
    GeneralErrorSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}
