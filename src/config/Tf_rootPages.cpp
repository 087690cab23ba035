// The four pages of the configuration window and their controls.
#include "ColorSwatch.h"
#include "DashedLine.h"
#include "InputLimits.h"
#include "OnlineServer.h"
#include "PanelGrid.h"
#include "ScaledImage.h"
#include "ShadowFrame.h"
#include "Tf_root.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Placeholder for the two field-list edits: e_InfoZeile shows it as it is, and e_SNRInfoFelder
// shows it with a line-break hint appended.
const QString fieldListCue = QStringLiteral(
    "Daten, es können alle Formeln aus Chronovis verwendet werden (z.Bsp. Startnr,\"Team \"&&[Verein])");

QLineEdit* makeEdit(QWidget* parent, const QString& cue)
{
    // The placeholder text shows only while the edit is empty.
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(cue);
    return edit;
}

QLineEdit* makeNumberEdit(QWidget* parent, int maxDigits, int width = 40)
{
    auto* edit = new QLineEdit(parent);
    limitToDigits(*edit, maxDigits);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from taking a label that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Lays the widgets out left to right in the order given, 4 px apart. The trailing stretch keeps
// them packed at the left; pass false to let them share the width. The layout has no parent until
// the caller adds it to one.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

// Parentless vertical layout with 4 px spacing; the caller nests it in its own layout.
QVBoxLayout* column()
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(4);
    return layout;
}

} // namespace

// Builds the connection page on a grid. Columns 0 and 1 are each at least 260 px wide, and column
// 2 takes the spare width. Row 12, the first row below the web part, takes the spare height, so
// every row stays at the top.
QWidget* Tf_root::buildVerbindungPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(6);

    auto* description = makeLabel(QStringLiteral("Verbindung zum Chronovis Server"), page);
    QFont bold = description->font();
    bold.setBold(true);
    description->setFont(bold);
    // The heading spans both columns, like the other captions on this page.
    layout->addWidget(description, 0, 0, 1, 2);

    rb_lokal = new QRadioButton(QStringLiteral("lokal"), page);
    rb_imInet = new QRadioButton(OnlineEventServerHost, page);
    // Both buttons have the page as parent, so Qt's auto-exclusive radio buttons let only one of
    // them be checked.
    layout->addLayout(row({rb_lokal, rb_imInet}), 1, 0, 1, 2);
    // clicked is emitted only when the button is activated, not on setChecked, so setting a button
    // from code does not run these handlers.
    connect(rb_lokal, &QRadioButton::clicked, this, &Tf_root::rb_lokalClick);
    connect(rb_imInet, &QRadioButton::clicked, this, &Tf_root::rb_imInetClick);

    // Server and online login share one place; the connection mode shows one or the other.
    l_server = makeLabel(QStringLiteral("Server"), page);
    layout->addWidget(l_server, 2, 0, 1, 2);
    e_server = makeEdit(page, QStringLiteral("CV Server Name oder IP"));
    // e_server spans both columns of row 3. The customer number and password below take the same
    // row 3, one column each.
    layout->addWidget(e_server, 3, 0, 1, 2);
    e_kundennummer = makeEdit(page, QStringLiteral("Kundennummer"));
    e_kundennummer->setAccessibleName(QStringLiteral("Kundennummer"));
    layout->addWidget(e_kundennummer, 3, 0);
    e_kdpasswort = makeEdit(page, QStringLiteral("Passwort"));
    e_kdpasswort->setAccessibleName(QStringLiteral("Passwort"));
    // Password echo mode shows the typed characters masked.
    e_kdpasswort->setEchoMode(QLineEdit::Password);
    layout->addWidget(e_kdpasswort, 3, 1);

    layout->addWidget(makeLabel(QStringLiteral("Veranstaltungs Passwort"), page), 4, 0, 1, 2);
    e_vapasswort = makeEdit(page, QStringLiteral("Passwort (nur wenn gesetzt)"));
    e_vapasswort->setEchoMode(QLineEdit::Password);
    // Only column 0 is used, so this field is as wide as the customer-number field above.
    layout->addWidget(e_vapasswort, 5, 0);

    layout->addWidget(makeLabel(QStringLiteral("Veranstaltungs ID"), page), 6, 0, 1, 2);
    e_vanr = makeEdit(page, QStringLiteral("VA ID (wenn leer dann auto)"));
    e_vanr->setToolTip(
        QStringLiteral("wenn die VA ID leer bleibt, wird die erste Veranstaltung auf dem Server genommen"));
    layout->addWidget(e_vanr, 7, 0);

    // Row 8 is a 16 px gap. buildWebPart then fills rows 9, 10 and 11 (firstRow, +1 and +2), which
    // is why the stretch goes on row 12.
    layout->setRowMinimumHeight(8, 16);
    buildWebPart(page, layout, 9);

    layout->setColumnMinimumWidth(0, 260);
    layout->setColumnMinimumWidth(1, 260);
    // The web part's port row and address span columns 0 to 2, so they can run into this
    // stretching column.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(12, 1);
    return page;
}

// Builds four side-by-side groups, split by vertical dashed lines: line settings, background
// colour, logo, and faint logo with its slider. Returns a parentless widget for the caller to
// place.
QWidget* Tf_root::buildDarstellungUpperPart()
{
    auto* part = new QWidget;
    auto* layout = new QHBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    // Lines and empty-line interval
    auto* lines = column();
    cb_vollbild = new QCheckBox(QStringLiteral("Vollbild"), part);
    lines->addWidget(cb_vollbild);
    lines->addWidget(makeLabel(QStringLiteral("Anzahl der Zeilen"), part));
    e_anzahlzeilen = makeNumberEdit(part, 4);
    lines->addWidget(e_anzahlzeilen);
    e_timeoutleereZeile = makeNumberEdit(part, 3, 32);
    lines->addLayout(row({makeLabel(QStringLiteral("alle"), part), e_timeoutleereZeile,
                          makeLabel(QStringLiteral("Sekunden eine"), part)}));
    lines->addWidget(makeLabel(QStringLiteral("leere Zeile einfügen"), part));
    lines->addWidget(makeLabel(QStringLiteral("Bildschirm"), part));
    cb_bildschirm = new QComboBox(part);
    lines->addWidget(cb_bildschirm);
    lines->addStretch(1);
    layout->addLayout(lines);
    layout->addWidget(new DashedLine(Qt::Vertical, part));

    // Background colour
    auto* background = column();
    background->addWidget(makeLabel(QStringLiteral("Hintergrundfarbe"), part));
    sh_hintergrund = new ColorSwatch;
    auto* backgroundFrame = new ShadowFrame(sh_hintergrund, QSize(70, 40), part);
    // Each ShadowFrame's shadow() goes into shadows, here and for the three other swatches on this
    // page.
    shadows.append(backgroundFrame->shadow());
    background->addWidget(backgroundFrame);
    e_hintergrund = new QLineEdit(part);
    // The colour text is passed to limitLength with 7 and is 75 px wide; e_zweitezeile gets the
    // same two settings.
    limitLength(*e_hintergrund, 7);
    e_hintergrund->setFixedWidth(75);
    background->addWidget(e_hintergrund);
    background->addStretch(1);
    layout->addLayout(background);
    layout->addWidget(new DashedLine(Qt::Vertical, part));

    // Logo and its time-out
    const QSize previewSize(144, 80);
    auto* logo = column();
    logo->addWidget(makeLabel(QStringLiteral("Logo"), part));
    e_timeoutlogo = makeNumberEdit(part, 3, 32);
    logo->addLayout(row({makeLabel(QStringLiteral("Logo zeigen nach"), part), e_timeoutlogo}));
    logo->addWidget(makeLabel(QStringLiteral("Sekunden ohne Detektion"), part));
    sh_logo = new ColorSwatch(nullptr);
    sh_logo->setCursor(Qt::ArrowCursor);
    // img_logo is a child of sh_logo and starts hidden. The loop at the end puts it in a layout
    // that fills the swatch.
    img_logo = new ScaledImage(sh_logo);
    img_logo->hide();
    auto* logoFrame = new ShadowFrame(sh_logo, previewSize, part);
    shadows.append(logoFrame->shadow());
    logo->addWidget(logoFrame);
    logo->addStretch(1);
    layout->addLayout(logo);
    layout->addWidget(new DashedLine(Qt::Vertical, part));

    // The logo as the faint background behind the detections
    auto* faint = column();
    faint->addWidget(makeLabel(QStringLiteral("transparent als Hintergrund"), part));
    sh_logo_trans = new ColorSwatch(nullptr);
    sh_logo_trans->setCursor(Qt::ArrowCursor);
    img_logo_trans = new ScaledImage(sh_logo_trans);
    auto* faintFrame = new ShadowFrame(sh_logo_trans, previewSize, part);
    shadows.append(faintFrame->shadow());
    faint->addWidget(faintFrame);
    tb_trans = new QSlider(Qt::Horizontal, part);
    // 0 to 255 is the slider's whole range; its width follows the preview frames.
    tb_trans->setRange(0, 255);
    tb_trans->setFixedWidth(previewSize.width());
    faint->addWidget(tb_trans);
    faint->addWidget(makeLabel(QStringLiteral("bei Detektion"), part));
    faint->addStretch(1);
    layout->addLayout(faint);
    // The stretch after the last group keeps all four groups at the left.
    layout->addStretch(1);

    // Runs after both images exist: it gives each logo swatch a layout with a 1 px margin that
    // holds its own image. sh_logo gets img_logo and sh_logo_trans gets img_logo_trans, so each
    // picture fills its swatch except a 1 px edge.
    for (ColorSwatch* ground : {sh_logo, sh_logo_trans}) {
        auto* fill = new QVBoxLayout(ground);
        fill->setContentsMargins(1, 1, 1, 1);
        fill->addWidget(ground == sh_logo ? img_logo : img_logo_trans);
    }
    return part;
}

// Stacks the upper groups, the second-line colour with the field range, a divider, the
// detection-line data edit and the per-column grid. The grid is the only item with a stretch.
QWidget* Tf_root::buildDarstellungPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    layout->addWidget(buildDarstellungUpperPart());

    sh_zweitezeile = new ColorSwatch;
    auto* secondFrame = new ShadowFrame(sh_zweitezeile, QSize(40, 20), page);
    shadows.append(secondFrame->shadow());
    e_zweitezeile = new QLineEdit(page);
    limitLength(*e_zweitezeile, 7);
    e_zweitezeile->setFixedWidth(75);
    e_erstesEF = new QLineEdit(page);
    e_letztesEF = new QLineEdit(page);
    for (QLineEdit* edit : {e_erstesEF, e_letztesEF}) {
        // Both range edits pass 4 to limitToSignedDigits and are 45 px wide.
        limitToSignedDigits(*edit, 4);
        edit->setFixedWidth(45);
    }
    auto* secondRow = row({makeLabel(QStringLiteral("Hintergrundfarbe zweite Zeile"), page), secondFrame,
                           e_zweitezeile, new DashedLine(Qt::Vertical, page),
                           makeLabel(QStringLiteral("nur Ergebnise aus den Feldern"), page),
                           makeLabel(QStringLiteral("erstes"), page), e_erstesEF,
                           makeLabel(QStringLiteral("letztes"), page), e_letztesEF});
    // Overrides row()'s 4 px spacing with 8 px for this longer row.
    secondRow->setSpacing(8);
    layout->addLayout(secondRow);
    layout->addWidget(new DashedLine(Qt::Horizontal, page));

    layout->addWidget(makeLabel(QStringLiteral("Daten für Detektions Zeile"), page));
    e_InfoZeile = makeEdit(page, fieldListCue);
    layout->addWidget(e_InfoZeile);
    // Starts with no text, set here to an empty string.
    l_anzahlspalten = makeLabel(QString(), page);
    layout->addLayout(row({makeLabel(QStringLiteral("Einstellungen pro Spalte"), page), l_anzahlspalten}));
    dbcg_spalten = new PanelGrid(page);
    // Stretch 1 gives the grid all spare height of the page.
    layout->addWidget(dbcg_spalten, 1);
    return page;
}

// Checkbox above the heading grid; the final stretch keeps both at the top.
QWidget* Tf_root::buildUeberschriftPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    cb_mitueberschrift = new QCheckBox(QStringLiteral("Überschrift anzeigen"), page);
    layout->addWidget(cb_mitueberschrift);
    DBCtrlGrid2 = new PanelGrid(page);
    layout->addWidget(DBCtrlGrid2);
    layout->addStretch(1);
    return page;
}

// Same layout idea as the heading page, plus the info field list and the field to search for the
// start number.
QWidget* Tf_root::buildStartnummernInfoPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    cb_startnummerninfo = new QCheckBox(QStringLiteral("mit Startnummern Info"), page);
    layout->addWidget(cb_startnummerninfo);
    layout->addWidget(makeLabel(QStringLiteral("Daten für Startnummern Info"), page));
    // The source's double backslash puts a literal backslash-n into the hint, not a line break.
    e_SNRInfoFelder = makeEdit(page, fieldListCue + QStringLiteral(" \\n für neue Zeile"));
    layout->addWidget(e_SNRInfoFelder);
    l_anzahlspalten_snri = makeLabel(QString(), page);
    layout->addWidget(l_anzahlspalten_snri);
    DBCtrlGrid1 = new PanelGrid(page);
    layout->addWidget(DBCtrlGrid1);
    layout->addWidget(makeLabel(QStringLiteral("suche StartNr in Feld"), page));
    e_StartNrInFeld = makeEdit(page, QStringLiteral("Feld"));
    e_StartNrInFeld->setFixedWidth(260);
    layout->addWidget(e_StartNrInFeld);
    layout->addStretch(1);
    return page;
}
