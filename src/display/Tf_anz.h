#pragma once

#include "ColumnFormat.h"
#include "DisplaySurface.h"
#include "FieldSetup.h"
#include "LineList.h"
#include "RowList.h"
#include "StartNrInfoHost.h"
#include "StatusLog.h"
#include "TriggerText.h"

#include <CVConnection.h>
#include <ColorRef.h>
#include <ConnectionView.h>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <TCVApplication.h>
#include <memory>

struct DisplaySettings;
class ElidingLabel;
class PictureBox;
class PointerHider;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class StatusSquare;
class TTransparentRichEdit;
class Tf_logo;
class Tf_text;
class WebViewHost;

// The display window: the detection list with its heading, the logo pictures behind it, the
// status band at the bottom and the hidden log. It owns the link to the timing application and
// creates the info window and the start-up logo window.
class Tf_anz : public QWidget, public StartNrInfoHost, public ConnectionView
{
    Q_OBJECT
public:
    explicit Tf_anz(QWidget* parent = nullptr);
    ~Tf_anz() override;

    // Elements of the window; the first four belong to the drawing surface.
    DisplaySurface* surface = nullptr;
    PictureBox* img_logo = nullptr;
    PictureBox* img_logo_trans = nullptr;
    TTransparentRichEdit* anz = nullptr;
    TTransparentRichEdit* anz_ueberschrift = nullptr;
    QTextEdit* m_debug = nullptr;
    ElidingLabel* l_status = nullptr;
    QLabel* l_anzeige = nullptr;
    StatusSquare* s_cvstatus = nullptr;
    QLabel* logo = nullptr;
    QLabel* anz_version = nullptr;
    QLineEdit* nix = nullptr;
    QTimer* ti_start = nullptr;
    QTimer* ti_logo = nullptr;
    QTimer* ti_leerezeile = nullptr;
    TCVApplication CVApp;

    // Read by the info window.
    bool mitStartNrInfo = false;
    QString StartNrInFeld;

    // Display state set by each start-up.
    quint8 AnzahlZeilen = 12;
    qint32 TimeoutLogo = 120;
    qint32 TimeoutleereZeile = 0;
    qint32 erstesEF = -1;
    qint32 letztesEF = -1;
    ColorRef ZweiteZeileFarbe = 0;
    bool mitUeberschrift = false;
    QString GrundSchrift;
    std::unique_ptr<clsLanguageWeb> Sprachobjekt;
    QString InfoZeileFelder;
    QStringList FelderListe;
    quint8 AnzahlSpalten = 1;
    ColumnFormatList SpaltenFormate;
    QStringList TestWerte;

    // StartNrInfoHost and ConnectionView.
    void status(const QString& text, const QColor& color) override;
    QString startNrInFeld() const override { return StartNrInFeld; }
    bool hasBorder() const override;
    QColor displayBackground() const override;
    clsLanguageWeb& languageObject() override;
    TCVApplication& cvApp() override { return CVApp; }
    void setLinkColor(const QColor& color) override;
    void setEventLabel(const QString& text) override;

    // Handlers.
    void ti_startTimer();
    // What the start-up does with the settings, without the link and the other windows: the
    // display state, the look and the layout in the window's present size. Status lines go to
    // `status`. The configuration tool's preview runs it on a window that is never shown.
    void applySettings(const DisplaySettings& settings, const StatusSink& status);
    void LayoutDisplay();
    void InsertRow(const QStringList& values);
    void FinishListChange();
    void ti_leerezeileTimer();
    void ti_logoTimer();
    void ZielblickTrigger(QObject* sender, const TCVTriggerEvent& event);
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool FormKeyUp(int key);
    void logoDblClick();
    void openConfigTool();

    QString translateFields(const QString& text) override;
    RowList& rows() { return surface->rows(); }
    int fittedSize() const { return surface->rows().fittedSize(); }
    // What the list shows, as data.
    LineList& lineList() { return surface->lineList(); }
    StatusLog& statusLog() { return *m_statusLog; }
    // The list in web browsers, when "WebPort" is set.
    WebViewHost& webView() { return *m_web; }
    CVConnection& connection() { return m_connection; }
    Tf_text& infoWindow() { return *m_infoWindow; }
    Tf_logo& logoWindow() { return *m_logoWindow; }

    // Lines written from trigger events and trigger events received, for the exit report.
    qint64 triggerLinesWritten() const { return m_triggerLines; }
    qint64 triggerEventsReceived() const { return m_triggerEvents; }

    // Where tests and benchmarks put things: the folder of "logo.png" (default: the working
    // folder), the configuration tool, and a language step that needs no timing application
    // (then no link is brought up either).
    void setLogoFolder(const QString& folder) { m_logoFolder = folder; }
    void setConfigToolProgram(const QString& path) { m_configTool = path; }
    // The tool Alt+E runs: the display's own folder, never the working folder or the search path.
    QString configToolProgram() const;
    void setOfflineTranslator(FieldTranslator translate) { m_offlineTranslator = std::move(translate); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createElements();
    void runStartup();
    void applyTimeouts(const DisplaySettings& settings);
    void loadLogo(int faintOpacity);
    void reportAfterStart(const QString& text);
    // Keeps the keyboard focus off the list, in a field outside the window's area.
    void focusAway();
    void FormShow();
    void FormResize();
    void FormClose();
    void FormDestroy();
    void toggleLog();
    // The browser view's address and QR code stand in the log's top right corner, with the log.
    void placeWebPanel();

    CVConnection m_connection;
    std::unique_ptr<StatusLog> m_statusLog;
    std::unique_ptr<WebViewHost> m_web;
    std::unique_ptr<Tf_text> m_infoWindow;
    std::unique_ptr<Tf_logo> m_logoWindow;
    ResultRange m_range;
    bool m_resizeAttached = false;
    bool m_linkUsed = false;
    PointerHider* m_pointer = nullptr;
    bool m_borderless = false;
    QSize m_laidOutSize;
    QString m_logoFolder;
    QString m_configTool;
    FieldTranslator m_offlineTranslator;
    struct LogoRead
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QImage picture;
    } m_logoRead; // "logo.png" as read last
    qint64 m_triggerLines = 0;
    qint64 m_triggerEvents = 0;
};
