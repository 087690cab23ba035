/*
 * Builds a panel of controls for one row of a format table, with only the controls that the table
 * has fields for. Edits of text, bold, alignment, colour and character count go straight into the
 * table, while font name and size leave as signals; refresh copies the row back into the controls
 * under the m_refreshing flag, so that filling them does not echo back out. Every control is
 * watched for focus and clicks, which report the panel as entered, and a click on the colour edit
 * asks for a colour instead of editing.
 */
#include "FormatPanel.h"

#include "ColorRef.h"
#include "FontNameCombo.h"
#include "FontNames.h"
#include "FontSizeCombo.h"
#include "FormatTableModel.h"
#include "FormatTables.h"
#include "InputLimits.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int farbeLength = 7;
constexpr int anzahlDigits = 4;
} // namespace

FormatPanel::FormatPanel(FormatTableModel& table, int row, QWidget* parent)
    : QFrame(parent), m_table(table), m_row(row)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 8);
    layout->setSpacing(2);

    QFont bold = font();
    bold.setBold(true);

    m_spalte = new QLabel(this);
    m_spalte->setFont(bold);
    // Plain text, so a column name is never read as markup.
    m_spalte->setTextFormat(Qt::PlainText);
    layout->addWidget(m_spalte);

    if (table.hasField(Field::text)) {
        addCaption(QStringLiteral("Text"));
        m_text = new QLineEdit(this);
        limitLength(*m_text, 1024);
        layout->addWidget(m_text);
        connect(m_text, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_table.setValue(m_row, Field::text, text); });
    }

    addCaption(QStringLiteral("Schriftart"));
    m_font = new FontNameCombo(this);
    m_font->setFont(bold);
    layout->addWidget(m_font);
    // The shown name goes out through plainFamilyName, together with the row, for the window to
    // store.
    connect(m_font, &QComboBox::activated, this, [this] {
        if (!m_refreshing)
            emit fontNameChosen(m_row, plainFamilyName(m_font->currentText()));
    });

    addCaption(QStringLiteral("Schriftgröße"));
    m_size = new FontSizeCombo(this);
    m_size->setFont(bold);
    layout->addWidget(m_size);
    connect(m_size, &FontSizeCombo::sizeChosen, this, [this](int size) {
        if (!m_refreshing)
            emit fontSizeChosen(m_row, size);
    });

    m_fett = new QCheckBox(QStringLiteral("Fett"), this);
    layout->addWidget(m_fett);
    connect(m_fett, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_table.setValue(m_row, Field::fett, on);
    });

    if (table.hasField(Field::ausrichtung)) {
        addCaption(QStringLiteral("Ausrichtung"));
        m_ausrichtung = new QComboBox(this);
        m_ausrichtung->addItems(alignmentNames);
        layout->addWidget(m_ausrichtung);
        connect(m_ausrichtung, &QComboBox::activated, this,
                [this] { m_table.setValue(m_row, Field::ausrichtung, m_ausrichtung->currentText()); });
    }

    addCaption(QStringLiteral("Farbe"));
    m_farbe = new QLineEdit(this);
    limitLength(*m_farbe, farbeLength);
    // The leading action shows the colour as a small mark and, when triggered, asks for a colour
    // just as a click on the edit does.
    m_colourMark = m_farbe->addAction(QIcon(), QLineEdit::LeadingPosition);
    layout->addWidget(m_farbe);
    connect(m_farbe, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_table.setValue(m_row, Field::farbe, text);
        showColourMark();
    });
    connect(m_colourMark, &QAction::triggered, this, [this] { emit farbeClicked(m_row, m_farbe); });

    if (table.hasField(Field::anzahlzeichen)) {
        addCaption(QStringLiteral("Anzahl der erwarteten Zeichen"));
        m_anzahl = new QLineEdit(this);
        limitToDigits(*m_anzahl, anzahlDigits);
        layout->addWidget(m_anzahl);
        connect(m_anzahl, &QLineEdit::textEdited, this,
                [this](const QString& text) { m_table.setValue(m_row, Field::anzahlzeichen, text); });
    }
    layout->addStretch(1);

    // Runs after every control is created, so that each one, and the panel itself, reports
    // entered.
    for (QWidget* control : findChildren<QWidget*>())
        watch(control);
    watch(this);
    // Fills the controls with the row's current values.
    refresh();
}

QLabel* FormatPanel::addCaption(const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}

void FormatPanel::watch(QWidget* control)
{
    control->installEventFilter(this);
}

bool FormatPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        emit entered(m_row);
    // A left click on the colour edit gives it focus and is then consumed, so the edit does not
    // handle the press and farbeClicked goes out instead.
    if (watched == m_farbe && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_farbe->setFocus(Qt::MouseFocusReason);
        emit farbeClicked(m_row, m_farbe);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void FormatPanel::setCurrent(bool current)
{
    QPalette pal = palette();
    // The current panel is drawn darker than the others.
    pal.setColor(QPalette::Window, current ? QColor(0x9A, 0x9A, 0x9A) : QColor(0xD4, 0xD4, 0xD4));
    setPalette(pal);
}

void FormatPanel::setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    // Rewriting an unchanged text would throw the cursor to the end while the operator types.
    if (edit && edit->text() != text)
        edit->setText(text);
}

void FormatPanel::refresh()
{
    m_refreshing = true;
    m_spalte->setText(m_table.text(m_row, Field::spalte));
    m_spalte->setToolTip(m_spalte->text());
    setTextKeepingCursor(m_text, m_table.text(m_row, Field::text));
    {
        // While the box is blocked, setting it raises no toggled, so nothing is written back.
        const QSignalBlocker blocker(m_fett);
        m_fett->setChecked(m_table.value(m_row, Field::fett).toBool());
    }
    if (m_ausrichtung) {
        const QSignalBlocker blocker(m_ausrichtung);
        // A stored alignment that is not one of the names gives index -1, an empty selection.
        m_ausrichtung->setCurrentIndex(m_ausrichtung->findText(m_table.text(m_row, Field::ausrichtung)));
    }
    setTextKeepingCursor(m_farbe, m_table.text(m_row, Field::farbe));
    setTextKeepingCursor(m_anzahl, m_table.text(m_row, Field::anzahlzeichen));
    showColourMark();
    showFontOfRow();
    m_refreshing = false;
}

void FormatPanel::showFontOfRow()
{
    // The flag is saved and restored rather than cleared, because refresh calls this while the
    // flag is already set.
    const bool wasRefreshing = std::exchange(m_refreshing, true);
    const QString name = m_table.text(m_row, Field::schriftname);
    {
        const QSignalBlocker blocker(m_font);
        // The name is found ignoring case; an empty name selects nothing.
        const int index = name.isEmpty() ? -1 : m_font->findText(name, Qt::MatchFixedString);
        m_font->setCurrentIndex(index);
        // A font that is not installed here is still shown by name, so the operator sees what is stored.
        if (index < 0)
            m_font->setEditText(name);
    }
    // The shown text is used, which is the stored name even when that font is not in the list.
    offerSizesOf(m_font->currentText());
    const QVariant size = m_table.value(m_row, Field::schriftgroesse);
    // An empty size field shows an empty size edit.
    m_size->setSize(size.isNull() ? std::nullopt : std::optional<int>(size.toInt()));
    m_refreshing = wasRefreshing;
}

void FormatPanel::offerSizesOf(const QString& family)
{
    m_size->setFontName(family);
}

void FormatPanel::showColourMark()
{
    QPixmap mark(12, 12);
    // Redrawn from the edit's text after every edit and refresh, so that the mark follows what is
    // typed.
    mark.fill(toQColor(HexTextToColor(m_farbe->text())));
    QPainter painter(&mark);
    painter.setPen(Qt::gray); // keeps a white mark visible on the white edit
    painter.drawRect(mark.rect().adjusted(0, 0, -1, -1));
    m_colourMark->setIcon(QIcon(mark));
}
