/*
 * Runs the start-number info window. The operator types a start number, the window asks the timing
 * application through the host for that participant's fields, and it shows each field as a
 * centred, separately formatted line. Start-up runs once from ti_start: it reads the settings and
 * calls setUp, which sizes and places the window by the screen, takes border and background from
 * the host, and parses the field formats. Key releases become actions that close the window, run
 * the query or edit the typed number. Status lines go to the host in silver.
 */
#include "Tf_text.h"

#include "CVError.h"
#include "DisplaySettings.h"
#include "GeneralError.h"
#include "Options.h"
#include "StartNrInfoHost.h"
#include "StartNrInfoKeys.h"
#include "StartNrInfoLookup.h"
#include "TCVApplication.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// Design sizes at 96 dpi; the set-up scales them to a third of the screen width.
constexpr int kDesignWidth = 435;
constexpr int kDesignHeight = 540;
// Control places at factor 1.0, the window's design size; layoutControls scales them.
const QRect kStartNrRect(8, 8, 419, 25);
const QRect kHintRect(8, 39, 419, 16);
const QRect kResultRect(0, 72, 435, 437);
const QPoint kLogoPos(324, 515);
constexpr qreal kStartNrPoints = 16;
constexpr qreal kHintPoints = 10;
// Full-screen opacity, about 0.9.
constexpr qreal kFullScreenOpacity = 230.0 / 255.0;

const QColor kStatusSilver(192, 192, 192);

// Rounds each of x, y, width and height on its own. At factor 640/435, (8, 8, 419, 25) becomes
// (12, 12, 616, 37).
QRect scaled(const QRect& r, qreal f)
{
    return QRect(qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f), qRound(r.height() * f));
}

QFont withPoints(QFont font, qreal points)
{
    font.setPointSizeF(points);
    return font;
}

} // namespace

Tf_text::Tf_text(StartNrInfoHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_host(host)
{
    setWindowTitle(QStringLiteral("CV Detektion StartNr Info"));
    setFont(QFont(QStringLiteral("Myriad Pro"), kStartNrPoints));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2F, 0x2F, 0x2F));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(kDesignWidth, kDesignHeight);

    e_startnr = new QLabel(this);
    e_startnr->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(QStringLiteral("x oder / = leeren   ESC = schliessen"), this);
    Label1->setAlignment(Qt::AlignCenter);

    re_anz = new QTextEdit(this);
    re_anz->setReadOnly(true);
    re_anz->setUndoRedoEnabled(false);
    // The result area never takes focus, so key releases reach this window and FormKeyUp.
    re_anz->setFocusPolicy(Qt::NoFocus);
    re_anz->setTextInteractionFlags(Qt::NoTextInteraction);
    re_anz->setFrameStyle(QFrame::Panel | QFrame::Raised);
    re_anz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    re_anz->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/vendrix-small.png")));
    logo->resize(108, 25);

    layoutControls(1.0);

    ti_start = new QTimer(this);
    ti_start->setInterval(100);
    connect(ti_start, &QTimer::timeout, this, &Tf_text::ti_startTimer);
}

Tf_text::~Tf_text() = default;

void Tf_text::layoutControls(qreal factor)
{
    e_startnr->setGeometry(scaled(kStartNrRect, factor));
    e_startnr->setFont(withPoints(font(), kStartNrPoints * factor));
    Label1->setGeometry(scaled(kHintRect, factor));
    Label1->setFont(withPoints(font(), kHintPoints * factor));
    re_anz->setGeometry(scaled(kResultRect, factor));
    // What the fields do not set themselves, "… gibt es nicht" included, grows with the window.
    re_anz->setFont(withPoints(font(), kStartNrPoints * factor));
    // Only the logo's position scales; its picture size stays, and setUp places it again.
    logo->move(scaled(QRect(kLogoPos, QSize()), factor).topLeft());
    setFixedSize(qRound(kDesignWidth * factor), qRound(kDesignHeight * factor));
}

void Tf_text::report(const QString& text)
{
    m_host.status(text, kStatusSilver);
}

void Tf_text::ti_startTimer()
{
    // Stopping first makes the 100 ms timer fire only once.
    ti_start->stop();
    re_anz->clear();
    try {
        QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
        // Without any screen, a 1920 by 1080 area is assumed.
        setUp(scr ? scr->geometry() : QRect(0, 0, 1920, 1080), readDisplaySettings(settingsFilePath()));
    } catch (const CVError& e) {
        reportGeneralError(e.message());
    } catch (const std::exception& e) {
        reportGeneralError(QString::fromStdString(e.what()));
    }
}

void Tf_text::setUp(const QRect& area, const DisplaySettings& settings)
{
    // Windowed display: a plain fixed window; full screen: no border, slightly see-through.
    const bool border = m_host.hasBorder();
    Qt::WindowFlags flags = Qt::Window | Qt::WindowStaysOnTopHint;
    if (border)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::FramelessWindowHint;
    // setWindowFlags hides a window that is shown, so the window stays hidden until the next show.
    setWindowFlags(flags);
    setWindowOpacity(border ? 1.0 : kFullScreenOpacity);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_host.displayBackground());
    setPalette(pal);

    // The third is divided in whole pixels first. A 1920-wide screen gives 640 / 435 ≈ 1.471, a
    // window 640 wide and 794 high.
    layoutControls(qreal(area.width() / 3) / kDesignWidth);
    // Only a window shorter than a third of the screen grows. The result area then stretches down
    // to the logo with a 5 px gap.
    if (height() < area.height() / 3) {
        setFixedHeight(area.height() / 3);
        re_anz->resize(re_anz->width(), height() - re_anz->y() - logo->height() - 5);
    }
    re_anz->resize(width(), re_anz->height());
    // The logo sits 10 px from the right edge and 5 px below the result area; bottom() + 1 is the
    // first row under it.
    logo->move(width() - logo->width() - 10, re_anz->geometry().bottom() + 1 + 5);
    // The logo keeps its picture size; on a small screen the window grows to hold it.
    if (logo->geometry().bottom() + 1 + 5 > height())
        setFixedHeight(logo->geometry().bottom() + 1 + 5);

    // The result area lets the window background show through.
    re_anz->viewport()->setAutoFillBackground(false);
    re_anz->setAutoFillBackground(false);

    m_formats = InfoFormats::parse(settings.infoTextStandard, settings.infoFieldsFormat);
    m_fields = m_host.translateFields(settings.infoFields);
    report(QStringLiteral("TextFelder Übersetzung->") + m_fields);

    // Top right corner of the screen area.
    move(area.x() + area.width() - width(), area.y());
    report(QStringLiteral("... StartnummernInfo gestartet"));
}

void Tf_text::startNumberEntry(QChar digit)
{
    if (!isVisible())
        show();
    // The first digit replaces any number typed before.
    e_startnr->setText(QString(digit));
    FormShow();
}

void Tf_text::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats presses, but acts once when it is let go.
    if (event->isAutoRepeat())
        return;
    FormKeyUp(event);
}

void Tf_text::FormKeyUp(QKeyEvent* event)
{
    // Keys with no action return None and are ignored.
    const InfoKeyAction action = infoKeyAction(event->key(), event->text());
    switch (action.kind) {
    case InfoKeyAction::None:
        return;
    case InfoKeyAction::Close:
        close();
        return;
    case InfoKeyAction::Query:
        try {
            participantQuery(typedStartNumber(e_startnr->text()));
        } catch (const CVError& e) {
            // The typed number stays so that the operator can try again.
            reportGeneralError(e.message());
        }
        return;
    default:
        // Every other action edits the typed number's text.
        e_startnr->setText(applyToNumber(e_startnr->text(), action));
        return;
    }
}

void Tf_text::participantQuery(qint32 startNumber)
{
    re_anz->clear();
    qint32 n = startNumber;
    // The typed number is looked up in the host's field only when that field name is set.
    if (!m_host.startNrInFeld().isEmpty())
        n = lookupInField(n);

    const QString answer = m_host.cvApp().ParticipantFields(n, m_fields);
    const std::optional<JsonValue> participant = parseLenientJson(answer);
    // Any answer that is not a JSON object counts as an unknown participant; the message names the
    // number after any lookup.
    if (!participant || !participant->isObject()) {
        re_anz->setPlainText(QString::number(n) + QStringLiteral(" gibt es nicht"));
        e_startnr->clear();
        return;
    }

    writeParticipant(*participant);
    // The window is only shown and raised when a participant was found.
    show();
    FormShow();
    e_startnr->clear();
}

void Tf_text::writeParticipant(const JsonValue& participant)
{
    QString error;
    // The standard format is read once per participant. An error is reported, and the fields still
    // use what was read.
    const InfoFieldFormat standard = readStandardFormat(m_formats.standard, &error);
    if (!error.isEmpty())
        report(QStringLiteral("Fehler bei StandardFormat TextFelder -> ") + error);

    InfoFieldFormat previous;
    const auto& members = participant.members();
    for (qsizetype i = 0; i < members.size(); ++i) {
        error.clear();
        // Each field starts from the standard format. A field's own format replaces it and becomes
        // `previous`, which the next field's read is given.
        InfoFieldFormat format = standard;
        if (const std::optional<InfoFieldFormat> own =
                readFieldFormat(m_formats.perField, i, previous, &error)) {
            if (!error.isEmpty())
                report(QStringLiteral("Fehler bei Format TextFelder %1 -> ").arg(i) + error);
            format = previous = *own;
        }
        try {
            // One failing field is reported, and the fields after it are still written.
            appendField(jsonValueText(members.at(i).second) + QStringLiteral("\r\n"), format);
        } catch (const std::exception& e) {
            report(QStringLiteral("Fehler Anzeige Text -> ") + QString::fromStdString(e.what()));
        }
    }
}

qint32 Tf_text::lookupInField(qint32 typed)
{
    const QString result = m_host.cvApp().QueryData(
        QStringLiteral("Bib"), lookupFilter(m_host.startNrInFeld(), typed), 0, 0, QString(), 0,
        QStringLiteral("Bib"), QStringLiteral("JSON"), 0, 25, 0, 0, QString());
    report(QStringLiteral("Suche nach Startnummer in Feld ergab -> ") + result);
    // When nothing is found, the typed number is queried unchanged.
    const LookupOutcome outcome = readLookupAnswer(result, typed);
    if (!outcome.found) {
        report(QStringLiteral("Nicht gefunden! Suche in StartNr -> ") + result);
        return typed;
    }
    report(QStringLiteral("bereinigte Nummer -> ") + outcome.cleaned);
    return outcome.startNumber;
}

void Tf_text::appendField(const QString& text, const InfoFieldFormat& format)
{
    QTextCharFormat chars;
    chars.setForeground(toQColor(format.color));
    chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    // A size of 0 or less keeps re_anz's font size, which grows with the window; an empty font
    // name keeps its family.
    if (format.size > 0)
        chars.setFontPointSize(format.size);
    if (!format.fontName.isEmpty())
        chars.setFontFamilies({format.fontName});

    QTextCursor cursor(re_anz->document());
    cursor.movePosition(QTextCursor::End);
    // Centring is set on the last block before inserting, so each appended field is centred too.
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(block);
    cursor.insertText(withLineBreaks(text), chars);
}

void Tf_text::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void Tf_text::FormShow()
{
    raise();
    // Brings the window in front and gives it the keyboard, so key releases come here.
    activateWindow();
}

void Tf_text::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void Tf_text::FormClose()
{
    // Only the results are cleared; the typed number in e_startnr stays.
    re_anz->clear();
}
