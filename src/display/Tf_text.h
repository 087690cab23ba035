#pragma once

#include "StartNrInfoFormat.h"

#include <QWidget>

class QLabel;
class QTextEdit;
class QTimer;
class StartNrInfoHost;
class JsonValue;
struct DisplaySettings;

// The start-number info window: the operator types a start number and sees that participant's
// fields, one per line, each in its own format. Created hidden; the display window routes the
// first digit to startNumberEntry() and the window takes the following keys itself.
class Tf_text : public QWidget
{
    Q_OBJECT
public:
    explicit Tf_text(StartNrInfoHost& host, QWidget* parent = nullptr);
    ~Tf_text() override;

    QTimer* ti_start = nullptr; // 100 ms, single run of the set-up; started by the display
    QLabel* e_startnr = nullptr;
    QLabel* Label1 = nullptr;
    QTextEdit* re_anz = nullptr;
    QLabel* logo = nullptr;

    // A digit typed on the display window: show if not showing, empty e_startnr, enter the digit.
    void startNumberEntry(QChar digit);

    // Enter: query the participant and fill re_anz. Errors of the timing application (CVError)
    // pass through to the caller.
    void participantQuery(qint32 startNumber);
    // Writes a participant's fields (a JSON object) into re_anz, each in its format.
    void writeParticipant(const JsonValue& participant);
    // The window's look and size for a screen of `area` and its fields and formats from
    // `settings`: the set-up without its timer, also for drawing the window where there is no link.
    void setUp(const QRect& area, const DisplaySettings& settings);
    // The start number of the participant whose StartNrInFeld field holds `typed`.
    qint32 lookupInField(qint32 typed);

    // The translated field list the set-up prepared.
    const QString& translatedFields() const { return m_fields; }

public slots:
    void ti_startTimer();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormKeyUp(QKeyEvent* event);
    void FormShow();
    void FormClose();
    void layoutControls(qreal factor);
    void appendField(const QString& text, const InfoFieldFormat& format);
    void report(const QString& text);

    StartNrInfoHost& m_host;
    QString m_fields;
    InfoFormats m_formats;
};
