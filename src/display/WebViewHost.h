#pragma once

#include "StatusSink.h"

#include <QObject>
#include <memory>

class LineList;
class QLabel;
class QWidget;
class WebView;

// The display's side of the list in a web browser: reads "WebPort" and "WebCode", makes and
// stores a code when none is set, runs the view on the display's line list and shows its
// address and QR code in a panel of the log window. The code goes to the settings file and
// that panel only, never to the status line or stderr.
class WebViewHost : public QObject
{
    Q_OBJECT
public:
    // The panel is made as a child of the log's parent; the display places and shows it with
    // the log.
    explicit WebViewHost(QWidget* panelParent);
    ~WebViewHost() override;

    // Stops a running view, then starts one from the settings when "WebPort" names a port.
    void start(const LineList* list, const StatusSink& status);
    void stop();

    bool running() const { return m_view != nullptr; }
    quint16 port() const;
    QString address() const { return m_address; }
    QLabel* panel() const { return m_panel; }

private:
    std::unique_ptr<WebView> m_view;
    QLabel* m_panel;
    QString m_address;
};
