#pragma once

#include <QFrame>

class FontSizeCombo;
class FormatTableModel;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;

// One panel of a column-format grid: the controls for one row of its table. Which controls it
// has follows from the table's fields. Plain fields are written to the table as they are edited;
// font name and size go out as signals, to be stored by the window's handlers.
class FormatPanel : public QFrame
{
    Q_OBJECT

public:
    FormatPanel(FormatTableModel& table, int row, QWidget* parent = nullptr);

    int row() const { return m_row; }
    void setCurrent(bool current);

    // Shows the row's values in every control.
    void refresh();
    // Selects the row's font in the font combo (no selection when it is not installed) and gives
    // the size combo that font's sizes and the row's size.
    void showFontOfRow();
    // The size combo offers the sizes of `family`.
    void offerSizesOf(const QString& family);

    QFontComboBox* fontCombo() const { return m_font; }
    FontSizeCombo* sizeCombo() const { return m_size; }
    QLineEdit* farbeEdit() const { return m_farbe; }
    QLineEdit* textEdit() const { return m_text; }
    QCheckBox* fettCheck() const { return m_fett; }
    QComboBox* ausrichtungCombo() const { return m_ausrichtung; }
    QLineEdit* anzahlEdit() const { return m_anzahl; }

signals:
    void entered(int row);
    void fontNameChosen(int row, const QString& name);
    void fontSizeChosen(int row, int size);
    void farbeClicked(int row, QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addCaption(const QString& caption);
    void watch(QWidget* control);
    static void setTextKeepingCursor(QLineEdit* edit, const QString& text);
    void showColourMark();

    FormatTableModel& m_table;
    int m_row;
    bool m_refreshing = false;
    QLabel* m_spalte = nullptr;
    QLineEdit* m_text = nullptr;
    QFontComboBox* m_font = nullptr;
    FontSizeCombo* m_size = nullptr;
    QCheckBox* m_fett = nullptr;
    QComboBox* m_ausrichtung = nullptr;
    QLineEdit* m_farbe = nullptr;
    QLineEdit* m_anzahl = nullptr;
    class QAction* m_colourMark = nullptr;
};
