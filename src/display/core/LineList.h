#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>

// How one cell of a line or of the heading is drawn: the font asked for, the size drawn (after
// the fitting), colour, weight, and where it stands on the line.
struct CellLook
{
    enum class Align { Left, Centre, Right };

    QString family;
    int points = 0;
    QColor color;
    bool bold = false;
    Align align = Align::Left;
    int tabPixels = 0;   // the tab stop the cell stands at, from the list's left edge
    int widthPixels = 0; // the column's width; cells are already cut to it

    bool operator==(const CellLook&) const = default;
};

struct HeadingCell
{
    QString text;
    CellLook look;

    bool operator==(const HeadingCell&) const = default;
};

// The frame the lines are drawn in, set by each layout of the display.
struct ListLayout
{
    QSize screen;            // the display window
    QRect listArea;          // where the lines stand
    QRect headingArea;       // empty without a heading
    int lineHeight = 0;      // pixels per line at the fitted size
    int lineLimit = 12;      // lines kept; older ones fall off the bottom
    QColor background;       // the window's background
    QColor bandColor;        // the band behind every second line
    QList<CellLook> columns; // column 1 first
    QList<HeadingCell> heading;
    QString logoFile;         // the logo picture, empty without one
    int faintLogoOpacity = 0; // 0..255; 0: no faint logo behind the lines

    bool operator==(const ListLayout&) const = default;
};

// One line of the list: the texts as shown (cut with "..." to their columns), or an empty line.
struct ListLine
{
    QStringList cells; // column 1 first; empty for an empty line
    bool band = false; // drawn on the band colour

    bool isEmpty() const { return cells.isEmpty(); }
    bool operator==(const ListLine&) const = default;
};

// What the display shows, as data: the layout, the lines newest first and whether the logo has
// taken over. The display's list widget writes into it; other views observe its signals, which
// are emitted in the order of the changes.
class LineList : public QObject
{
    Q_OBJECT
public:
    explicit LineList(QObject* parent = nullptr);

    const ListLayout& layout() const { return m_layout; }
    const std::deque<ListLine>& lines() const { return m_lines; }
    bool logoShown() const { return m_logoShown; }

    // A new layout empties the list.
    void setLayout(const ListLayout& layout);
    // Puts a line on top; the limit is applied by trimToLimit, as on the screen.
    void insertLine(const ListLine& line);
    // Drops the oldest lines beyond the layout's limit.
    void trimToLimit();
    void clear();
    void setLogoShown(bool shown);

signals:
    void layoutChanged();
    void lineInserted(const ListLine& line);
    void linesTrimmed(int remaining);
    void cleared();
    void logoShownChanged(bool shown);

private:
    ListLayout m_layout;
    std::deque<ListLine> m_lines;
    bool m_logoShown = false;
};
