/*
 * Runs the detection display window. It builds the list surface, the bottom status band and a
 * hidden log; start-up then runs from a single-shot timer that reads the settings, places the
 * windows on the chosen screen, lays out the display and brings up the link. Trigger events are
 * split into values, filtered by result number and written at the top of the list, and each
 * written line restarts the logo and empty-line timers. An application-wide event filter turns
 * keys and a double click on the wordmark into commands; the config-tool command closes the link,
 * waits for the tool and starts up again.
 */
#include "Tf_anz.h"

#include "ColumnTabStops.h"
#include "DisplaySettings.h"
#include "ElidingLabel.h"
#include "FontFitting.h"
#include "FontSubstitutes.h"
#include "GeneralError.h"
#include "HeadingLine.h"
#include "KeyCommands.h"
#include "LayoutArithmetic.h"
#include "LocalAddress.h"
#include "PictureBox.h"
#include "PointerHider.h"
#include "ProcessLauncher.h"
#include "ReadLinkSettings.h"
#include "ScreenPlacement.h"
#include "ScreenSaverInhibitor.h"
#include "StatusSquare.h"
#include "TTransparentRichEdit.h"
#include "Tf_logo.h"
#include "Tf_text.h"
#include "TimeoutRule.h"
#include "WebViewHost.h"

#include <CVError.h>
#include <LogoComposition.h>
#include <Options.h>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <ScreenChoice.h>
#include <SettingsLocation.h>
#include <cstdio>
#include <stdexcept>

namespace {
const QString kCaption = QStringLiteral("Chronovis Detektion");
const QString kVersion = QStringLiteral("V 2.4");
const QString kConnectionName = QStringLiteral("Vendrix Zielblick 2.x");
const QColor kSilver(192, 192, 192);
const QColor kAddressGrey(100, 100, 100);

// Designed sizes of the bottom band.
constexpr int kStatusLeft = 39;
constexpr int kStatusHeight = 19;
constexpr int kAddressHeight = 13;
constexpr int kVersionHeight = 19;
constexpr int kSquareLeft = 8;

// The window's font is bold; the labels of the bottom band are plain.
QFont bandFont(const QString& family, int points)
{
    QFont font(family);
    font.setPointSize(points);
    font.setBold(false);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& family, int points, const QColor& color)
{
    // The label is owned by its parent; its text colour is set through the palette's WindowText
    // role.
    auto* label = new QLabel(parent);
    label->setFont(bandFont(family, points));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QString configToolFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ZielblickConfig.exe");
#else
    return QStringLiteral("ZielblickConfig");
#endif
}
} // namespace

Tf_anz::Tf_anz(QWidget* parent) : QWidget(parent), m_connection(CVApp, *this)
{
    installFontSubstitutes();
    setWindowTitle(kCaption);
    QFont windowFont(QStringLiteral("Myriad Pro"));
    windowFont.setPointSize(10);
    windowFont.setBold(true);
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, kSilver);
    setPalette(pal);
    // With auto fill, the Window colour, later the display background, is painted behind all
    // children.
    setAutoFillBackground(true);

    createElements();
    surface->setFormats(&SpaltenFormate);
    // Needs l_status and m_debug, so it comes after createElements.
    m_statusLog = std::make_unique<StatusLog>(*l_status, *m_debug);
    m_web = std::make_unique<WebViewHost>(this);

    connect(&CVApp, &TCVApplication::OnTrigger, this, &Tf_anz::ZielblickTrigger);
    connect(&CVApp, &TCVApplication::OnConnectionBroke, this,
            [this](QObject*) { m_connection.CVAppConnectionBroke(); });
    // Application-wide, so keys reach the handlers whichever child holds the focus; eventFilter
    // keeps only those meant for this window.
    qApp->installEventFilter(this);

    // The other two windows, in this order, both hidden.
    m_infoWindow = std::make_unique<Tf_text>(*this);
    m_logoWindow = std::make_unique<Tf_logo>();

    // Unattended: no screen saver while the display shows, no pointer standing on it.
    new ScreenSaverInhibitor(*this, [this](const QString& text, const QColor&) { reportAfterStart(text); });
    // Parented to this window; FormShow turns hiding on only for a borderless display.
    m_pointer = new PointerHider(*this);
}

Tf_anz::~Tf_anz()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

void Tf_anz::createElements()
{
    // The plain pointers below alias widgets owned by the surface.
    surface = new DisplaySurface(this);
    img_logo = surface->img_logo;
    img_logo_trans = surface->img_logo_trans;
    anz = surface->anz;
    anz_ueberschrift = surface->anz_ueberschrift;

    m_debug = new QTextEdit(this);
    m_debug->setObjectName(QStringLiteral("m_debug"));
    m_debug->setReadOnly(true);
    m_debug->setUndoRedoEnabled(false);
    m_debug->setLineWrapMode(QTextEdit::NoWrap);
    m_debug->setFocusPolicy(Qt::NoFocus);
    m_debug->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_debug->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    {
        QPalette pal = m_debug->palette();
        pal.setColor(QPalette::Base, Qt::black);
        pal.setColor(QPalette::Text, kSilver);
        m_debug->setPalette(pal);
    }
    // The log starts hidden; toggleLog shows it over the list area.
    m_debug->hide();

    auto* status = new ElidingLabel(this);
    {
        status->setFont(bandFont(QStringLiteral("Tahoma"), 12));
        QPalette pal = status->palette();
        pal.setColor(QPalette::WindowText, kSilver);
        status->setPalette(pal);
    }
    l_status = status;
    // Only the left edge and the size are final here; LayoutDisplay moves the band widgets to the
    // bottom.
    l_status->setGeometry(kStatusLeft, 0, 400, kStatusHeight);

    l_anzeige = makeLabel(this, QStringLiteral("Tahoma"), 8, kAddressGrey);
    l_anzeige->setGeometry(kStatusLeft, 0, 10, kAddressHeight);

    s_cvstatus = new StatusSquare(this);
    s_cvstatus->move(kSquareLeft, 0);

    logo = new QLabel(this);
    const QPixmap wordmark(QStringLiteral(":/assets/vendrix-small.png"));
    if (!wordmark.isNull()) {
        logo->setPixmap(wordmark);
        logo->resize(wordmark.size());
    } else {
        // Without the picture the label keeps a fixed size, so the band still has a height to lay
        // out.
        logo->resize(108, 25);
    }

    anz_version = makeLabel(this, QStringLiteral("Tahoma"), 12, kSilver);
    anz_version->setText(kVersion);
    anz_version->resize(anz_version->fontMetrics().horizontalAdvance(kVersion) + 2, kVersionHeight);

    // An input field kept outside the window; focusAway gives it the keyboard focus after list
    // changes.
    nix = new QLineEdit(this);
    nix->setGeometry(-1000, 0, 20, 20);

    ti_start = new QTimer(this);
    ti_start->setInterval(100);
    ti_start->setSingleShot(true);
    connect(ti_start, &QTimer::timeout, this, &Tf_anz::ti_startTimer);
    // Start-up runs 100 ms later from the event loop, after the constructor has returned;
    // openConfigTool starts this timer again.
    ti_start->start();

    ti_logo = new QTimer(this);
    // A placeholder interval; loadLogo sets the real one from the logo time-out.
    ti_logo->setInterval(1000);
    connect(ti_logo, &QTimer::timeout, this, &Tf_anz::ti_logoTimer);
    ti_leerezeile = new QTimer(this);
    connect(ti_leerezeile, &QTimer::timeout, this, &Tf_anz::ti_leerezeileTimer);
}

// ---- status line, log and link views

void Tf_anz::status(const QString& text, const QColor& color)
{
    const QTime now = QTime::currentTime();
    m_statusLog->write(text, color, now);
    // Mirrored for unattended operation: a supervisor's log shows what the screen showed.
    // Status texts never carry a password.
    std::fprintf(stderr, "Zielblick status %s %s\n",
                 qUtf8Printable(now.toString(QStringLiteral("HH:mm:ss.zzz"))), qUtf8Printable(text));
}

void Tf_anz::setLinkColor(const QColor& color)
{
    s_cvstatus->setColor(color);
}

void Tf_anz::setEventLabel(const QString& text)
{
    l_anzeige->setText(text);
    // The label is resized to the text's advance plus 2 pixels, so its width follows each new
    // text.
    l_anzeige->resize(l_anzeige->fontMetrics().horizontalAdvance(text) + 2, kAddressHeight);
}

bool Tf_anz::hasBorder() const
{
    return !m_borderless;
}

QColor Tf_anz::displayBackground() const
{
    return palette().color(QPalette::Window);
}

clsLanguageWeb& Tf_anz::languageObject()
{
    // Throws CVError when none was created, as in a start-up that used the offline translator.
    if (!Sprachobjekt)
        throw CVError(QStringLiteral("kein Sprachobjekt vorhanden"));
    return *Sprachobjekt;
}

QString Tf_anz::translateFields(const QString& text)
{
    // An offline translator, when set, replaces the language object entirely.
    if (m_offlineTranslator)
        return m_offlineTranslator(text);
    return languageObject().TranslateFields(text, 0, -1, 0);
}

// ---- start-up

void Tf_anz::ti_startTimer()
{
    ti_start->stop();
    // Any CVError or standard exception from the whole start-up ends in reportGeneralError instead
    // of leaving the timer slot.
    try {
        runStartup();
    } catch (const CVError& e) {
        reportGeneralError(e.message());
    } catch (const std::exception& e) {
        reportGeneralError(QString::fromUtf8(e.what()));
    }
}

void Tf_anz::runStartup()
{
    const StatusSink sink = [this](const QString& text, const QColor& color) { status(text, color); };

    // Each start-up, also the one after the config tool, begins with an empty log and the wordmark
    // window shown.
    m_statusLog->clearLog();
    m_logoWindow->show();
    // FormResize does not lay out again until this is set near the end of the start-up.
    m_resizeAttached = false;
    status(QStringLiteral("starte Anzeige ..."), kSilver);
    s_cvstatus->setColor(Qt::white);

    const DisplaySettings settings = readDisplaySettings(settingsFilePath());
    m_borderless = settings.fullScreen;
    // Set before the window is shown, since Qt hides a visible widget whose window flags change.
    setWindowFlag(Qt::FramelessWindowHint, m_borderless);
    const ScreenPick screenPick = chooseScreen(settings.screen);
    // All three windows go to the chosen screen first; the display window also takes the screen's
    // whole geometry, so the layout in applySettings fits that screen.
    placeOnScreen({this, m_logoWindow.get(), m_infoWindow.get()}, screenPick.screen);

    if (!m_offlineTranslator) {
        // The old language object is destroyed before the new one is built.
        Sprachobjekt.reset();
        Sprachobjekt = std::make_unique<clsLanguageWeb>(CVApp);
        Sprachobjekt->SetLanguage(QStringLiteral("de"));
    }

    applySettings(settings, sink);
    setEventLabel(QLatin1Char('(') + localNetworkAddress() + QLatin1Char(')'));
    // Lets pending paints and layout run before the web view and the link start, while user input
    // is held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Before the link, which may take a while: browsers see the laid-out list at once.
    m_web->start(&lineList(), sink);
    placeWebPanel();

    if (!m_offlineTranslator) {
        m_linkUsed = true;
        // The passwords go to the link only, never to the status line or the log.
        LinkSettings link = readLinkSettings();
        link.connectionName = kConnectionName;
        // The trigger expression is the field list built in applySettings, so the settings must be
        // applied before the link.
        link.triggerExpression = InfoZeileFelder;
        m_connection.connectCV(link);
    }
    surface->rows().clear();
    if (mitStartNrInfo)
        m_infoWindow->ti_start->start();
    m_resizeAttached = true;
    m_logoWindow->hide();
    // Placed once more, on its own, now that its frame flag is final.
    placeOnScreen({this}, screenPick.screen);
    showOnScreen(*this, m_borderless);
    status(QStringLiteral("... Anzeige gestartet"), kSilver);
    if (!screenPick.problem.isEmpty())
        reportAfterStart(screenPick.problem);
}

// The text is shown in silver; while the info window's start timer runs, it is queued once on that
// timer's timeout, after the handlers already connected to it, otherwise it is shown at once.
void Tf_anz::reportAfterStart(const QString& text)
{
    // The info window reports its own start a moment later; this stays the last word.
    if (m_infoWindow->ti_start->isActive())
        connect(
            m_infoWindow->ti_start, &QTimer::timeout, this, [this, text] { status(text, kSilver); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        status(text, kSilver);
}

void Tf_anz::applySettings(const DisplaySettings& settings, const StatusSink& sink)
{
    // Lists filled from the settings are emptied first, so a repeated start-up does not add to the
    // last one's.
    FelderListe.clear();
    TestWerte.clear();
    SpaltenFormate.clear();
    GrundSchrift = font().family();
    surface->rows().setBaseFont(GrundSchrift);

    erstesEF = settings.firstResult;
    letztesEF = settings.lastResult;
    m_range = ResultRange{erstesEF, letztesEF};
    const int rows = rowCountFromSetting(settings.rows);
    // A setting below kMinimumRows is reported, and kMinimumRows lines are shown instead.
    if (rows < kMinimumRows) {
        sink(QStringLiteral("AnzahlZeilen ") + QString::number(rows) +
                 QStringLiteral(" ist zu klein, es werden 2 Zeilen angezeigt"),
             kSilver);
    }
    AnzahlZeilen = quint8(std::max(rows, kMinimumRows));
    // The time-outs depend on the row count, so AnzahlZeilen must be set first.
    applyTimeouts(settings);
    mitStartNrInfo = settings.withStartNrInfo;
    StartNrInFeld = translateFields(settings.startNrInField);
    sink(QStringLiteral("StartNrInFeld Übersetzung->") + StartNrInFeld, kSilver);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(HexTextToColor(settings.background)));
    setPalette(pal);
    // The surface gets the same background as the window's palette.
    surface->setBackground(displayBackground());
    ZweiteZeileFarbe = HexTextToColor(settings.bandColor);
    surface->setBandColor(toQColor(ZweiteZeileFarbe));

    const FieldSetup fields = buildFieldList(
        settings.infoLine, [this](const QString& t) { return translateFields(t); }, sink);
    InfoZeileFelder = fields.InfoZeileFelder;
    FelderListe = fields.FelderListe;
    AnzahlSpalten = fields.AnzahlSpalten;
    readColumnFormats(settings.infoLineFormat, SpaltenFormate, sink);
    // The test values depend on both the field list and the column formats, so they are built
    // after both.
    TestWerte = buildTestValues(FelderListe, SpaltenFormate, sink);

    loadLogo(settings.faintLogoOpacity);
    ti_leerezeile->setInterval(timeoutMilliseconds(TimeoutleereZeile));

    mitUeberschrift = settings.withHeading;
    surface->setHeading(mitUeberschrift, settings.headingFormat, sink);
    // Layout runs last, once the line and field counts, formats, logo and heading are known.
    LayoutDisplay();
}

void Tf_anz::applyTimeouts(const DisplaySettings& settings)
{
    const Timeouts timeouts =
        applyTimeoutRule({settings.timeoutLogo, settings.timeoutEmptyLine}, AnzahlZeilen);
    TimeoutLogo = timeouts.logo;
    TimeoutleereZeile = timeouts.emptyLine;
}

void Tf_anz::loadLogo(int faintOpacity)
{
    // The previous logo is removed first, so a missing logo.png leaves no picture.
    surface->setLogo(QImage(), QString(), 0);
    // The logo time-out applies with or without a picture; without one it shows the background.
    ti_logo->setInterval(timeoutMilliseconds(TimeoutLogo));

    // A folder set on the window takes precedence over the default logo folder.
    const QString folder = m_logoFolder.isEmpty() ? logoFolder() : m_logoFolder;
    const QString path = QDir(folder).filePath(QStringLiteral("logo.png"));
    const QFileInfo file(path);
    if (!file.exists())
        return;
    // Read again only when the file changed: the tool's preview applies the settings at every edit.
    if (m_logoRead.path != path || m_logoRead.modified != file.lastModified() ||
        m_logoRead.size != file.size()) {
        QImageReader reader(path);
        const QImage picture = reader.read();
        // An unreadable file throws; the start-up's timer slot reports it as a general error.
        if (picture.isNull())
            throw std::runtime_error(
                ("logo.png kann nicht gelesen werden: " + reader.errorString()).toStdString());
        m_logoRead = {path, file.lastModified(), file.size(), picture};
    }
    surface->setLogo(m_logoRead.picture, path, faintOpacity);
}

// ---- layout

void Tf_anz::LayoutDisplay()
{
    const int cw = width();
    const int ch = height();
    // The band's height comes from the version label, wordmark and address label; everything above
    // it belongs to the list surface.
    const int band = bottomBandHeight(anz_version->height(), logo->height(), l_anzeige->height());
    const int half = logoHalfDifference(logo->height(), anz_version->height());

    // E.g. a height of 768 and a band of 40: status row at 731, link square at 728, surface 728
    // pixels high.
    const int statusTop = ch - band + 3;
    l_status->move(kStatusLeft, statusTop);
    l_anzeige->move(kStatusLeft, statusTop + l_status->height() + 3);
    s_cvstatus->move(kSquareLeft, ch - band);
    anz_version->move(cw - anz_version->width() - 3, statusTop);
    // The wordmark sits 10 pixels left of the version label and is raised by the computed half
    // difference of their heights.
    logo->move(anz_version->x() - logo->width() - 10, statusTop - half);
    // The status label reaches to 5 pixels before the wordmark, with a width clamped at 0 on
    // narrow windows.
    l_status->resize(std::max(0, logo->x() - 5 - kStatusLeft), l_status->height());

    surface->setGeometry(0, 0, cw, std::max(0, ch - band));
    surface->setLineCount(AnzahlZeilen);
    surface->setFieldCount(AnzahlSpalten);
    surface->layOut([this](const QString& t, const QColor& c) { status(t, c); });
    // The log covers exactly the list area.
    m_debug->setGeometry(anz->geometry());
    QFont logFont = m_debug->font();
    logFont.setPointSize(12);
    logFont.setBold(false);
    m_debug->setFont(logFont);
    placeWebPanel();
    // The focus field stays 300 pixels beyond the right edge at any width.
    nix->move(cw + 300, nix->y());
    // Recorded so that FormResize skips a resize to the size already laid out.
    m_laidOutSize = size();
}

// ---- row list

void Tf_anz::InsertRow(const QStringList& values)
{
    // Both timers stop and restart after the line, so each counts from the latest detection; a
    // time-out of 0 or less leaves its timer off.
    ti_logo->stop();
    ti_leerezeile->stop();
    surface->writeLine(values);
    focusAway();
    if (TimeoutLogo > 0)
        ti_logo->start();
    if (TimeoutleereZeile > 0)
        ti_leerezeile->start();
}

void Tf_anz::FinishListChange()
{
    surface->finishListChange();
    focusAway();
}

void Tf_anz::focusAway()
{
    // While the info window is visible, the focus is left to it.
    if (isVisible() && !m_infoWindow->isVisible())
        nix->setFocus();
}

void Tf_anz::ti_leerezeileTimer()
{
    surface->insertEmptyLine();
    focusAway();
}

void Tf_anz::ti_logoTimer()
{
    ti_logo->stop();
    // After the logo time-out the logo shows and the empty-line timer stops; a later detection
    // starts both timers again.
    surface->showLogo(true);
    ti_leerezeile->stop();
}

// ---- detections

void Tf_anz::ZielblickTrigger(QObject* sender, const TCVTriggerEvent& event)
{
    Q_UNUSED(sender);
    // Every event is counted; only lines actually written add to m_triggerLines.
    ++m_triggerEvents;
    try {
        QStringList values;
        // The first value is the result number checked against the range; the rest are the column
        // values.
        SplitTriggerText(event.EventText(), values);
        // An empty split is handled as an error and reported like other trigger failures.
        if (values.isEmpty())
            throw std::out_of_range("Listenindex überschreitet das Maximum (0)");
        // A detection outside the configured result range is dropped without a status message.
        if (!m_range.shows(resultNumberOf(values.front())))
            return;
        values.removeFirst();
        InsertRow(values);
        ++m_triggerLines;
    } catch (const CVError& e) {
        status(QStringLiteral("Fehler bei der Triggerverarbeitung!!! ") + e.message(), kSilver);
    } catch (const std::exception& e) {
        status(QStringLiteral("Fehler bei der Triggerverarbeitung!!! ") + QString::fromUtf8(e.what()),
               kSilver);
    }
}

// ---- keys

bool Tf_anz::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only key presses, key releases and double clicks are examined; everything else passes on.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == logo) {
            logoDblClick();
            return true;
        }
        // A double click anywhere but on the wordmark is not consumed.
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other top-level windows, such as the info window, are left to them.
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Handled keys are consumed, so a key passed on to a parent is never handled twice.
    if (type == QEvent::KeyPress) {
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
        // Digits belong to the info window; they must not pile up in the focus field.
        return keyUpCommand(key->key(), mitStartNrInfo).kind != KeyUpCommand::Kind::None;
    }
    // A key release is consumed only when FormKeyUp acts on it.
    return FormKeyUp(key->key());
}

bool Tf_anz::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (keyDownCommand(key, modifiers)) {
    case KeyDownCommand::None:
        return false;
    case KeyDownCommand::ToggleLog:
        toggleLog();
        return true;
    case KeyDownCommand::TestLine:
        InsertRow(TestWerte);
        return true;
    case KeyDownCommand::OpenConfigTool:
        // The wait for the tool blocks; it runs after the key event has been handled.
        QMetaObject::invokeMethod(this, &Tf_anz::openConfigTool, Qt::QueuedConnection);
        return true;
    }
    return false;
}

bool Tf_anz::FormKeyUp(int key)
{
    const KeyUpCommand command = keyUpCommand(key, mitStartNrInfo);
    switch (command.kind) {
    case KeyUpCommand::Kind::None:
        return false;
    case KeyUpCommand::Kind::Digit:
        m_infoWindow->startNumberEntry(command.digit);
        return true;
    case KeyUpCommand::Kind::CloseInfo:
        if (m_infoWindow->isVisible())
            m_infoWindow->close();
        return true;
    }
    return false;
}

void Tf_anz::logoDblClick()
{
    toggleLog();
}

void Tf_anz::toggleLog()
{
    m_debug->setVisible(!m_debug->isVisible());
    placeWebPanel();
}

void Tf_anz::placeWebPanel()
{
    QLabel* panel = m_web->panel();
    // The web panel shows only over the visible log and only while the web view runs, near the
    // log's top-right corner.
    panel->setVisible(m_debug->isVisible() && m_web->running());
    const QRect log = m_debug->geometry();
    panel->move(log.right() - panel->width() - 24, log.top() + 8);
    panel->raise();
}

void Tf_anz::openConfigTool()
{
    m_connection.ti_reconnectCV().stop();
    // The link is closed only if a start-up opened it; a failure to close is reported, and the
    // tool runs anyway.
    if (m_linkUsed) {
        try {
            CVApp.RemoveTriggers();
            CVApp.CloseConnection();
        } catch (const CVError& e) {
            status(QStringLiteral("Verbindung zu CV konnte nicht sauber getrennt werden: ") + e.message(),
                   kSilver);
        }
    }
    hide();
    if (m_infoWindow->isVisible())
        m_infoWindow->close();
    // Blocks until the tool exits; whether it started is not checked, and the start-up timer then
    // rereads the settings either way.
    StartProcessAndWait(configToolProgram(), QString(), 1);
    ti_start->start();
}

QString Tf_anz::configToolProgram() const
{
    // A program path set on the window wins; otherwise the tool is taken from the folder of this
    // executable.
    return m_configTool.isEmpty()
               ? QDir(QCoreApplication::applicationDirPath()).filePath(configToolFileName())
               : m_configTool;
}

// ---- window events

void Tf_anz::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void Tf_anz::FormShow()
{
    // Full screen hides the mouse pointer; a window with a border shows it again.
    m_pointer->setHiding(m_borderless);
}

void Tf_anz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tf_anz::FormResize()
{
    // Lays out again only after start-up, for a visible window, and only when the size differs
    // from the last one laid out.
    if (isVisible() && m_resizeAttached && size() != m_laidOutSize)
        LayoutDisplay();
}

void Tf_anz::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void Tf_anz::FormClose()
{
    if (m_infoWindow->isVisible())
        m_infoWindow->close();
}

void Tf_anz::FormDestroy()
{
    // Only a link that was brought up is taken down; otherwise the call would start one.
    if (!m_linkUsed)
        return;
    try {
        CVApp.RemoveTriggers();
        CVApp.CloseConnection();
    } catch (const CVError&) {
        // The program ends; there is nobody left to tell.
    }
}
