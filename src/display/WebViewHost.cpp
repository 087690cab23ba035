/*
 * Runs the browser view of the display's line list and keeps its address picture in a log panel.
 * start always calls stop first, then reads the port setting, and a port of 0 leaves everything
 * stopped. When the stored access code is not usable, a new one is made and written back; a failed
 * write is reported in red but the start goes on. The host keeps the view only after it listens.
 * It then builds the address from the local network address, port and code, and draws it into the
 * panel; stop clears all three.
 */
#include "WebViewHost.h"

#include "AccessCode.h"
#include "LocalAddress.h"
#include "Options.h"
#include "QrCode.h"
#include "SettingsError.h"
#include "SettingsKeys.h"
#include "WebAddress.h"
#include "WebSettings.h"
#include "WebView.h"

#include <QLabel>
#include <QPainter>

namespace {

// QR code with the address written below it, white on the log's black.
QPixmap addressPicture(const QString& address)
{
    const QImage code = qrCodeImage(address, 5);
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // The picture is as wide as the wider of the code and the address text plus 16 pixels of
    // margin, so a long address is not clipped.
    const int width = std::max(code.width(), metrics.horizontalAdvance(address) + 16);
    // Height: 28 pixels for the title row, then the code, then 4 pixels of gap and an address row
    // of text height plus 8, so the 40 is 28 + 4 + 8.
    QPixmap picture(width, code.height() + metrics.height() + 40);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, 28), Qt::AlignCenter, QStringLiteral("Anzeige im Browser"));
    painter.drawImage((width - code.width()) / 2, 28, code);
    painter.drawText(QRect(0, 28 + code.height() + 4, width, metrics.height() + 8), Qt::AlignCenter, address);
    return picture;
}

} // namespace

WebViewHost::WebViewHost(QWidget* panelParent) : m_panel(new QLabel(panelParent))
{
    m_panel->setTextFormat(Qt::PlainText);
    m_panel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_panel->hide();
}

WebViewHost::~WebViewHost() = default;

quint16 WebViewHost::port() const
{
    // 0 while no view is running.
    return m_view ? m_view->port() : 0;
}

void WebViewHost::stop()
{
    m_view.reset();
    m_address.clear();
    m_panel->clear();
    m_panel->hide();
}

void WebViewHost::start(const LineList* list, const StatusSink& status)
{
    // Stopping first means a start that fails leaves no old view, address or panel picture behind.
    stop();
    const quint16 port = webPortFromText(ReadOption(Key::WebPort, QString()));
    if (port == 0)
        return;
    QString code = ReadOption(Key::WebCode, QString());
    if (!isUsableAccessCode(code)) {
        code = makeAccessCode();
        try {
            WriteOption(Key::WebCode, code);
        } catch (const SettingsWriteError& e) {
            status(QStringLiteral("Anzeige im Browser: Zugangscode nicht gespeichert: ") + e.message(),
                   StatusColor::red);
        }
    }
    auto view = std::make_unique<WebView>(list, code);
    QString error;
    // On failure the view is destroyed at the return, so m_view stays empty and running() is
    // false.
    if (!view->listen(port, QHostAddress::Any, &error)) {
        status(QStringLiteral("Anzeige im Browser: Port %1 nicht verfügbar: %2").arg(port).arg(error),
               StatusColor::red);
        return;
    }
    m_view = std::move(view);
    m_address = webAddress(localNetworkAddress(), port, code);
    m_panel->setPixmap(addressPicture(m_address));
    m_panel->adjustSize();
    status(QStringLiteral("Anzeige im Browser auf Port %1 (Adresse und QR-Code im Log, Alt+D)").arg(port),
           StatusColor::lime);
}
