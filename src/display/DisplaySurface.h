#pragma once

#include "ColumnFormat.h"
#include "LineList.h"
#include "RowList.h"
#include "StatusSink.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class PictureBox;
class TTransparentRichEdit;

// Everything that decides how the list looks, as the display's start-up reads it from the
// settings; lets a surface be drawn without the display window, e.g. as a preview.
struct DisplayLook
{
    QColor background{0, 0, 0};
    QColor bandColor{0, 0, 0};
    int lines = 12;
    QString baseFont;      // empty: the surface's own font
    QString columnFormats; // as "InfoZeileFormat"
    int fieldCount = 1;
    bool withHeading = false;
    QString headingFormat; // as "UeberschriftFormat"
    QImage logo;           // null: no logo
    QString logoFile;
    int faintLogoOpacity = 0; // as "TransparenzLogo"
};

// The drawing part of the display: the logo pictures, the heading and the detection list with
// its rows and its line list. Needs no link, timers or other windows; the display window puts
// one at its top and drives it, a preview drives one with applyLook.
class DisplaySurface : public QWidget
{
    Q_OBJECT
public:
    explicit DisplaySurface(QWidget* parent = nullptr);
    ~DisplaySurface() override;

    PictureBox* img_logo = nullptr;
    PictureBox* img_logo_trans = nullptr;
    TTransparentRichEdit* anz = nullptr;
    TTransparentRichEdit* anz_ueberschrift = nullptr;

    RowList& rows() { return *m_rows; }
    LineList& lineList() { return m_lineList; }

    // The whole look at once, then laid out; the surface keeps it and lays out again on resize.
    void applyLook(const DisplayLook& look, const StatusSink& status = {});

    // The pieces of the look, for the display window, which owns the column formats.
    void setFormats(ColumnFormatList* formats);
    void setLineCount(int lines) { m_lines = lines; }
    void setFieldCount(int fields) { m_fieldCount = fields; }
    void setBackground(const QColor& color) { m_background = color; }
    void setBandColor(const QColor& color);
    // Fills and measures the heading; without one it stays hidden.
    void setHeading(bool withHeading, const QString& format, const StatusSink& status);
    // Removes the pictures, then shows `picture` (if any) in place of the list, with its faint
    // copy behind the lines when `faintOpacity` > 0.
    void setLogo(const QImage& picture, const QString& file, int faintOpacity);

    // Fits the font to the lines, plans the column tab stops and places the parts in the
    // surface's area; empties the list.
    void layOut(const StatusSink& status);

    // Writes one line at the top and shows the list.
    void writeLine(const QStringList& values);
    // An empty line at the top, starting the bands anew.
    void insertEmptyLine();
    // The logo in place of the list, or the list again.
    void showLogo(bool shown);
    // Trims the list to its limit and repaints it.
    void finishListChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ListLayout currentLayout(const QList<QTextOption::Tab>& tabs, const QList<HeadingCell>& heading) const;

    std::unique_ptr<RowList> m_rows;
    LineList m_lineList;
    ColumnFormatList* m_formats = nullptr;
    ColumnFormatList m_ownFormats;
    int m_lines = 12;
    int m_fieldCount = 1;
    QColor m_background{0, 0, 0};
    bool m_withHeading = false;
    QString m_headingFormat;
    int m_headingHeight = 0;
    QString m_logoFile;
    int m_faintOpacity = 0;
    QList<int> m_columnTabPixels;
    bool m_ownLook = false;
};
