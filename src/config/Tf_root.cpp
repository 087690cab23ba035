/*
 * Builds the configuration window: three format tables, four tab pages, the save button and a live
 * preview, with each grid's signals routed to the window's slots. The constructor reads no
 * settings. A 100 ms timer fires ti_startTimer once, and that fills every field, loads the format
 * texts before the field lists, selects row 0, and only then shows the pages and starts the
 * preview. showEvent fixes the window size from the screen width and centres the window on its
 * first show.
 */
#include "Tf_root.h"

#include "ColorSwatch.h"
#include "ConfigMessages.h"
#include "FieldListSync.h"
#include "FontNames.h"
#include "FormatTables.h"
#include "FormatTextConversion.h"
#include "LivePreview.h"
#include "Options.h"
#include "PanelGrid.h"
#include "PreviewPanel.h"
#include "PreviewPlacement.h"
#include "ScreenCombo.h"
#include "SettingsKeys.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace {

constexpr int windowWidth = 800;

// The number a key holds, or the tool's default, in decimal.
QString readNumberText(const QString& key)
{
    // The value passes through an int and back to text, so the edit shows QString::number's form;
    // a default that does not parse as decimal falls back to 0.
    return QString::number(ReadOptionInt(key, parseDecimalInt(toolDefault(key)).value_or(0)));
}

} // namespace

Tf_root::Tf_root(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Tf_root"));
    installStandInFonts(); // the window's Tahoma, and the display's fonts in the size lists
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(navy);
    setAutoFillBackground(true);

    mt_spalten = makeSpaltenTable(this);
    mt_ueberschrift = makeUeberschriftTable(this);
    mt_snrInfo = makeSnrInfoTable(this);

    colordialog = new QColorDialog(this);
    colordialog->setOptions({}); // solid colours, any colour may be defined

    P_Einstellungen = new QTabWidget(this);
    P_Einstellungen->setUsesScrollButtons(false);
    LMDTabSheet1 = buildVerbindungPage();
    LMDTabSheet2 = buildDarstellungPage();
    LMDTabSheet3 = buildUeberschriftPage();
    LMDTabSheet4 = buildStartnummernInfoPage();
    P_Einstellungen->addTab(LMDTabSheet1, QStringLiteral("Verbindung"));
    P_Einstellungen->addTab(LMDTabSheet2, QStringLiteral("Darstellung"));
    P_Einstellungen->addTab(LMDTabSheet3, QStringLiteral("Überschrift"));
    P_Einstellungen->addTab(LMDTabSheet4, QStringLiteral("Startnummern Info"));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    silver.setColor(QPalette::WindowText, Qt::black);
    P_Einstellungen->setPalette(silver);
    // Filling the background lets the silver palette's Window colour paint each page rather than
    // the navy behind.
    for (QWidget* page : {LMDTabSheet1, LMDTabSheet2, LMDTabSheet3, LMDTabSheet4})
        page->setAutoFillBackground(true);
    // A line edit cuts its text at 32767 characters by default; a longer value from the settings
    // file must be saved back whole. Typing is limited by validators, not by this length.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    // Keeping its size while hidden holds the pages' place in the layout until ti_startTimer shows
    // them.
    QSizePolicy keepPlace = P_Einstellungen->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    P_Einstellungen->setSizePolicy(keepPlace);

    b_ende = new QPushButton(QStringLiteral("speichern + schliessen"), this);
    b_ende->setPalette(silver);
    b_ende->setMinimumWidth(180);

    // The pages with their button on the left, the preview of the display beside them.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);
    auto* pagesColumn = new QVBoxLayout;
    pagesColumn->setSpacing(8);
    pagesColumn->addWidget(P_Einstellungen, 1);
    pagesColumn->addWidget(b_ende, 0, Qt::AlignHCenter);
    layout->addLayout(pagesColumn);
    previewPanel = new PreviewPanel(this);
    layout->addWidget(previewPanel);

    // connectGrid also binds the grid's farbeClicked to its own table, so e_spalten_farbeClick
    // knows which table to change.
    connectGrid(dbcg_spalten, mt_spalten);
    connectGrid(DBCtrlGrid2, mt_ueberschrift);
    connectGrid(DBCtrlGrid1, mt_snrInfo);
    connect(mt_spalten, &FormatTableModel::currentRowChanged, this, &Tf_root::mt_spaltenAfterScroll);
    connect(mt_ueberschrift, &FormatTableModel::currentRowChanged, this,
            &Tf_root::mt_ueberschriftAfterScroll);
    connect(mt_snrInfo, &FormatTableModel::currentRowChanged, this, &Tf_root::mt_snrInfoAfterScroll);
    connect(dbcg_spalten, &PanelGrid::fontNameChosen, this, &Tf_root::cb_fontnameChange);
    connect(DBCtrlGrid2, &PanelGrid::fontNameChosen, this, &Tf_root::cb_fontname_ueChange);
    connect(DBCtrlGrid1, &PanelGrid::fontNameChosen, this, &Tf_root::cb_fontname_snriChange);
    connect(dbcg_spalten, &PanelGrid::fontSizeChosen, this, &Tf_root::cb_fontgroesseChange);
    connect(DBCtrlGrid2, &PanelGrid::fontSizeChosen, this, &Tf_root::cb_fontgroesse_ueChange);
    connect(DBCtrlGrid1, &PanelGrid::fontSizeChosen, this, &Tf_root::cb_fontgroesse_snriChange);

    connect(e_InfoZeile, &QLineEdit::textChanged, this, &Tf_root::e_InfoZeileChange);
    connect(e_SNRInfoFelder, &QLineEdit::textChanged, this, &Tf_root::e_SNRInfoFelderChange);
    connect(e_hintergrund, &QLineEdit::textChanged, this, &Tf_root::e_hintergrundChange);
    connect(e_zweitezeile, &QLineEdit::textChanged, this, &Tf_root::e_zweitezeileChange);
    connect(sh_hintergrund, &ColorSwatch::mousePressed, this, &Tf_root::sh_hintergrundMouseDown);
    // Pressing any drop shadow opens the same background-colour chooser as the background swatch.
    for (ColorSwatch* shadow : std::as_const(shadows))
        connect(shadow, &ColorSwatch::mousePressed, this, &Tf_root::sh_hintergrundMouseDown);
    connect(sh_zweitezeile, &ColorSwatch::mousePressed, this, &Tf_root::sh_zweitezeileMouseDown);
    connect(tb_trans, &QSlider::valueChanged, this, &Tf_root::tb_transChange);
    // While the pages are hidden, a switch here is ignored. The setCurrentWidget call in
    // ti_startTimer therefore loads no logo, and ti_startTimer loads it itself after showing the
    // pages.
    connect(P_Einstellungen, &QTabWidget::currentChanged, this, [this] {
        if (P_Einstellungen->currentWidget() == LMDTabSheet2 && P_Einstellungen->isVisible())
            LMDTabSheet2AfterShowPage();
    });
    connect(b_ende, &QPushButton::clicked, this, &Tf_root::b_endeClick);

    // Created last, after every widget it reads exists.
    livePreview = new LivePreview(*this, *previewPanel);

    // The pages stay hidden and the settings unread until the timer's first timeout.
    P_Einstellungen->hide();
    ti_start = new QTimer(this);
    ti_start->setInterval(100);
    connect(ti_start, &QTimer::timeout, this, &Tf_root::ti_startTimer);
    ti_start->start();
}

Tf_root::~Tf_root() = default;

void Tf_root::connectGrid(PanelGrid* grid, FormatTableModel* table)
{
    grid->setTable(table);
    connect(grid, &PanelGrid::farbeClicked, this,
            [this, table](int row, QLineEdit* edit) { e_spalten_farbeClick(table, row, edit); });
}

void Tf_root::showEvent(QShowEvent* event)
{
    unsetCursor();
    // The file being edited: beside the programs or in the user's folder.
    setWindowTitle(QStringLiteral("ZielblickConfig V1.3 – %1").arg(settingsFilePath()));
    // Without a screen, the window width stands in for the available width passed to
    // previewPanelWidth.
    const int previewWidth =
        previewPanelWidth(screen() ? screen()->availableGeometry().width() : windowWidth);
    previewPanel->setFixedWidth(previewWidth);
    P_Einstellungen->setFixedWidth(windowWidth - 16); // the pages keep their width beside the preview
    // The 800 covers the pages, the two 8-pixel margins and nothing else; adding 12 for the
    // spacing to a 400-pixel preview gives 1212. The height is whatever the layout asks for.
    setFixedSize(windowWidth + previewWidth + 12, sizeHint().height());
    // Only the first show centres the window, so a window the operator moved stays where it is
    // after being hidden and shown again.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = geometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

QString Tf_root::firstRowFont() const
{
    // The font the window really uses, so that the font combos find it among the installed ones.
    return QFontInfo(font()).family();
}

void Tf_root::loadFormatText(const QString& key, FormatTableModel& table)
{
    // The result is not used: an unreadable text leaves the table as it was, with no message,
    // while each unreadable row is passed to showConfigError.
    FormatTextToTable(ReadOption(key, toolDefault(key)), table,
                      [this](const QString& message) { showConfigError(this, message); });
}

void Tf_root::ti_startTimer()
{
    // Stopping first makes this body run only once.
    ti_start->stop();

    e_server->setText(ReadOption(Key::CVHost, toolDefault(Key::CVHost)));
    // setChecked does not emit clicked, so the matching slot is called directly to show or hide
    // the server and customer fields.
    if (ReadOptionYesNo(Key::CVHostSES, toolDefault(Key::CVHostSES))) {
        rb_imInet->setChecked(true);
        rb_imInetClick();
    } else {
        rb_lokal->setChecked(true);
        rb_lokalClick();
    }
    e_kundennummer->setText(ReadOption(Key::CVKundennummer, toolDefault(Key::CVKundennummer)));
    m_kdPasswort = loadPassword(Key::CVKDPasswort);
    m_vaPasswort = loadPassword(Key::CVVAPasswort);
    e_kdpasswort->setText(m_kdPasswort.clear);
    e_vapasswort->setText(m_vaPasswort.clear);
    e_vanr->setText(ReadOption(Key::CVVANummer, toolDefault(Key::CVVANummer)));
    loadWebSettings();

    cb_vollbild->setChecked(ReadOptionYesNo(Key::VollBild, toolDefault(Key::VollBild)));
    e_anzahlzeilen->setText(readNumberText(Key::AnzahlZeilen));
    e_timeoutleereZeile->setText(readNumberText(Key::TimeoutleereZeile));
    e_hintergrund->setText(ReadOption(Key::HintergrundFarbe, toolDefault(Key::HintergrundFarbe)));
    e_hintergrundChange(); // also when the text did not change
    e_timeoutlogo->setText(readNumberText(Key::TimeoutLogo));
    // The slider takes the number via its text form, with the same 0 fallback as the edits.
    tb_trans->setValue(readNumberText(Key::TransparenzLogo).toInt());
    e_zweitezeile->setText(ReadOption(Key::ZweiteZeileFarbe, toolDefault(Key::ZweiteZeileFarbe)));
    e_zweitezeileChange();

    // Formats first, then the field lists: a list sizes the loaded table and keeps the formats
    // of the rows that remain.
    m_afterScrollOn = false;
    loadFormatText(Key::InfoZeileFormat, *mt_spalten);
    loadFormatText(Key::UeberschriftFormat, *mt_ueberschrift);
    // Setting the list fires textChanged when the text differs, which runs e_InfoZeileChange and
    // fits both tables to the list.
    e_InfoZeile->setText(ReadOption(Key::InfoZeile, toolDefault(Key::InfoZeile)));
    m_afterScrollOn = true;

    cb_mitueberschrift->setChecked(ReadOptionYesNo(Key::mitUeberschrift, toolDefault(Key::mitUeberschrift)));
    cb_startnummerninfo->setChecked(ReadOptionYesNo(Key::mitStartNrInfo, toolDefault(Key::mitStartNrInfo)));
    loadFormatText(Key::SNRInfoFelderFormat, *mt_snrInfo);
    e_SNRInfoFelder->setText(ReadOption(Key::SNRInfoFelder, toolDefault(Key::SNRInfoFelder)));
    e_StartNrInFeld->setText(ReadOption(Key::StartNrInFeld, toolDefault(Key::StartNrInFeld)));
    e_erstesEF->setText(readNumberText(Key::erstesEF));
    e_letztesEF->setText(readNumberText(Key::letztesEF));
    // No stored screen means 0; fillScreenCombo treats negative numbers the same way.
    fillScreenCombo(*cb_bildschirm, ReadOptionInt(Key::Bildschirm, 0));

    // Done after the flag is back on, so each grid marks its first panel and the AfterScroll slots
    // show its font.
    for (FormatTableModel* table : {mt_spalten, mt_ueberschrift, mt_snrInfo})
        table->setCurrentRow(0);

    P_Einstellungen->setCurrentWidget(LMDTabSheet2);
    P_Einstellungen->show();
    P_Einstellungen->setFocus(); // the pages can be switched from the keyboard right away
    // Called directly because the tab switch above happened while the pages were hidden.
    LMDTabSheet2AfterShowPage();
    // The preview starts only once every field holds its loaded value.
    livePreview->start();
}

void Tf_root::rb_lokalClick()
{
    // A local server needs only the server field; the customer number and its password apply to
    // the internet host only, and rb_imInetClick swaps the two groups back.
    l_server->show();
    e_server->show();
    e_kundennummer->hide();
    e_kdpasswort->hide();
}

void Tf_root::rb_imInetClick()
{
    l_server->hide();
    e_server->hide();
    e_kundennummer->show();
    e_kdpasswort->show();
}

void Tf_root::e_InfoZeileChange()
{
    // The grids are detached while the list rewrites the tables, so they do not follow row by row.
    dbcg_spalten->setTable(nullptr);
    DBCtrlGrid2->setTable(nullptr);
    // The column count label changes only when applyFieldList returns true; the tables are shared,
    // so one list fits both the columns and the headings.
    if (applyFieldList(e_InfoZeile->text(), m_infoZeileItems, {mt_spalten, mt_ueberschrift}, firstRowFont()))
        l_anzahlspalten->setText(columnCountText(m_infoZeileItems.size()));
    // Reattaching makes each grid rebuild and refresh its panels once, from the final rows.
    dbcg_spalten->setTable(mt_spalten);
    DBCtrlGrid2->setTable(mt_ueberschrift);
}

void Tf_root::e_SNRInfoFelderChange()
{
    DBCtrlGrid1->setTable(nullptr);
    if (applyFieldList(e_SNRInfoFelder->text(), m_snrInfoItems, {mt_snrInfo}, firstRowFont()))
        l_anzahlspalten_snri->setText(columnCountText(m_snrInfoItems.size()));
    DBCtrlGrid1->setTable(mt_snrInfo);
}
