/*
 * Builds and lays out the display's drawing area: a logo box, a box for its faint copy, a heading
 * edit and a list edit whose rows a RowList manages over the surface's LineList. applyLook sets
 * the whole look and then calls layOut, which fits the font, plans the tab stops, places the
 * children and passes the resulting ListLayout to the line list. writeLine and insertEmptyLine
 * change the rows, then finishListChange trims and repaints. Once applyLook has run, every resize
 * lays out again and empties the list.
 */
#include "DisplaySurface.h"

#include "ColumnTabStops.h"
#include "FontFitting.h"
#include "HeadingLine.h"
#include "LayoutArithmetic.h"
#include "PictureBox.h"
#include "TTransparentRichEdit.h"

#include <LogoComposition.h>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {
const QColor kSilver(192, 192, 192);

// Maps a tab's type to the cell alignment in the layout; left and any other tab types become Left.
CellLook::Align alignOfTab(QTextOption::TabType type)
{
    switch (type) {
    case QTextOption::CenterTab:
        return CellLook::Align::Centre;
    case QTextOption::RightTab:
        return CellLook::Align::Right;
    default:
        return CellLook::Align::Left;
    }
}
} // namespace

DisplaySurface::DisplaySurface(QWidget* parent) : QWidget(parent)
{
    img_logo = new PictureBox(this);
    img_logo->hide();
    img_logo_trans = new PictureBox(this);
    img_logo_trans->hide();

    anz = new TTransparentRichEdit(this);
    anz->setObjectName(QStringLiteral("anz"));
    anz_ueberschrift = new TTransparentRichEdit(this);
    anz_ueberschrift->setObjectName(QStringLiteral("anz_ueberschrift"));
    anz_ueberschrift->hide();
    for (TTransparentRichEdit* edit : {anz, anz_ueberschrift}) {
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Text, kSilver);
        edit->setPalette(pal);
    }
    QFont headingFont = font();
    headingFont.setPointSize(12);
    anz_ueberschrift->setFont(headingFont);

    // The row list writes into anz and reports to m_lineList; its formats start as the surface's
    // own list until setFormats is given another.
    m_rows = std::make_unique<RowList>(*anz);
    m_rows->setLineList(&m_lineList);
    setFormats(&m_ownFormats);
}

DisplaySurface::~DisplaySurface() = default;

void DisplaySurface::setFormats(ColumnFormatList* formats)
{
    m_formats = formats;
    m_rows->setFormats(formats);
}

void DisplaySurface::setBandColor(const QColor& color)
{
    m_rows->setSecondLineColor(color);
}

void DisplaySurface::applyLook(const DisplayLook& look, const StatusSink& status)
{
    // An empty sink is replaced by one that ignores everything, so the readers below can always
    // call it.
    const StatusSink report = status ? status : [](const QString&, const QColor&) {};
    m_ownLook = true;
    // Switches back to the own formats before clearing them, so that readColumnFormats fills the
    // list the rows actually use.
    setFormats(&m_ownFormats);
    m_ownFormats.clear();
    readColumnFormats(look.columnFormats, m_ownFormats, report);
    // The line count never falls below kMinimumRows, whatever the look asks for.
    m_lines = std::max(look.lines, kMinimumRows);
    m_fieldCount = look.fieldCount;
    // The background is stored before setLogo, because setLogo composes the faint logo on it.
    m_background = look.background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    setPalette(pal);
    setAutoFillBackground(true);
    setBandColor(look.bandColor);
    m_rows->setBaseFont(look.baseFont.isEmpty() ? font().family() : look.baseFont);
    setLogo(look.logo, look.logoFile, look.faintLogoOpacity);
    setHeading(look.withHeading, look.headingFormat, report);
    layOut(report);
}

void DisplaySurface::setHeading(bool withHeading, const QString& format, const StatusSink& status)
{
    m_withHeading = withHeading;
    m_headingFormat = format;
    // Without a heading, the edit keeps its old contents and height; layOut then hides it.
    if (!withHeading)
        return;
    FillHeading(*anz_ueberschrift, format, status);
    // The heading height is the laid-out height of its text; layOut uses it to split the area
    // between heading and list.
    m_headingHeight = MeasureTextHeight(*anz_ueberschrift).height();
    anz_ueberschrift->resize(anz_ueberschrift->width(), m_headingHeight);
}

void DisplaySurface::setLogo(const QImage& picture, const QString& file, int faintOpacity)
{
    // A second start-up must not keep the pictures of the first.
    img_logo->setImage(QImage());
    img_logo->hide();
    img_logo_trans->setImage(QImage());
    img_logo_trans->setMarginColor(QColor());
    img_logo_trans->hide();
    anz->show();
    // Without a picture, the file and opacity are cleared, so currentLayout reports no logo.
    m_logoFile = picture.isNull() ? QString() : file;
    m_faintOpacity = picture.isNull() ? 0 : faintOpacity;
    m_lineList.setLogoShown(!picture.isNull());
    if (picture.isNull())
        return;
    img_logo->setImage(picture);
    img_logo->show();
    anz->hide();
    if (faintOpacity > 0) {
        // The faint logo is composed on the background, so its box can paint the background too.
        img_logo_trans->setImage(MakeTransparentLogo(picture, m_background, faintOpacity));
        img_logo_trans->setMarginColor(m_background);
    }
}

void DisplaySurface::layOut(const StatusSink& status)
{
    const int cw = width();
    const int ch = height();
    if (m_withHeading) {
        anz_ueberschrift->setGeometry(0, 0, cw, m_headingHeight);
        anz->setGeometry(0, m_headingHeight, cw, std::max(0, ch - m_headingHeight));
    } else {
        anz->setGeometry(0, 0, cw, ch);
    }

    // Fitting: from the size the list height suggests downwards until every line fits.
    const double dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    // The start size is estimated from the list height, the line count and the vertical DPI (96
    // without a screen), and is at least 1 point.
    const int points = std::max(1, estimatedFontPoints(anz->height(), m_lines, dpi));
    m_rows->setLineLimit(m_lines);
    fitFontSize(*m_rows, *anz, points);

    const ColumnTabPlan plan =
        SetColumnTabStops(*m_formats, m_fieldCount, m_rows->fittedSize(), anz->width(), anz->viewport());
    const QList<QTextOption::Tab> tabs = toDocumentTabs(plan.stops);
    m_rows->setTabStops(tabs);
    m_rows->setUnformattedLastWidth(plan.unformattedLastWidth);
    // Clearing here means every layout, including one on resize, empties the list.
    m_rows->clear();
    m_columnTabPixels = plan.columnPixels;

    QList<HeadingCell> heading;
    if (m_withHeading) {
        // The heading gets the same tab stops before it is refilled.
        CopyTabStopsToHeading(*anz_ueberschrift, tabs);
        heading = FillHeading(*anz_ueberschrift, m_headingFormat, status);
        anz_ueberschrift->show();
    } else {
        anz_ueberschrift->hide();
    }
    img_logo->setGeometry(0, 0, cw, ch);
    img_logo_trans->setGeometry(0, 0, cw, ch);
    m_lineList.setLayout(currentLayout(tabs, heading));
}

ListLayout DisplaySurface::currentLayout(const QList<QTextOption::Tab>& tabs,
                                         const QList<HeadingCell>& heading) const
{
    const QWidget* top = window();
    ListLayout layout;
    layout.screen = top->size();
    layout.listArea = QRect(anz->mapTo(top, QPoint(0, 0)), anz->size());
    if (m_withHeading)
        layout.headingArea = QRect(anz_ueberschrift->mapTo(top, QPoint(0, 0)), anz_ueberschrift->size());
    layout.lineHeight =
        QFontMetrics(columnFont(m_rows->baseFont(), m_rows->fittedSize(), true), anz->viewport())
            .lineSpacing();
    layout.lineLimit = m_rows->lineLimit();
    layout.background = m_background;
    layout.bandColor = m_rows->secondLineColor();
    layout.columns = m_rows->columnLooks(m_fieldCount);
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        CellLook& look = layout.columns[i];
        // The first column stands at the left edge unless a tab puts it elsewhere.
        const bool leading = !(i == 0 && look.align == CellLook::Align::Left);
        look.tabPixels = leading && i < m_columnTabPixels.size() ? m_columnTabPixels[i] : 0;
    }
    layout.heading = heading;
    // Every heading text stands behind a tab, so at the stop of the same number.
    for (qsizetype i = 0; i < layout.heading.size() && i < tabs.size(); ++i) {
        // Heading cell i takes the position of tab i, rounded to pixels, and that tab's alignment.
        layout.heading[i].look.tabPixels = qRound(tabs[i].position);
        layout.heading[i].look.align = alignOfTab(tabs[i].type);
    }
    layout.logoFile = m_logoFile;
    layout.faintLogoOpacity = m_faintOpacity;
    return layout;
}

void DisplaySurface::writeLine(const QStringList& values)
{
    showLogo(false);
    m_rows->writeLine(values);
    finishListChange();
    // The band colour alternates after each written line.
    m_rows->flipSecondLine();
}

void DisplaySurface::insertEmptyLine()
{
    m_rows->setSecondLine(false);
    m_rows->InsertLineBreak();
    finishListChange();
}

void DisplaySurface::showLogo(bool shown)
{
    img_logo->setVisible(shown);
    // The faint logo shows together with the list and hides together with it, the opposite of
    // img_logo.
    img_logo_trans->setVisible(!shown);
    anz->setVisible(!shown);
    if (shown)
        anz_ueberschrift->hide();
    else if (m_withHeading)
        anz_ueberschrift->show();
    m_lineList.setLogoShown(shown);
}

void DisplaySurface::finishListChange()
{
    m_rows->trimToLimit();
    // New lines go in at the top, so the scroll bar is set back to its minimum to keep them in
    // view.
    anz->verticalScrollBar()->setValue(anz->verticalScrollBar()->minimum());
    anz->viewport()->update();
    if (m_withHeading)
        anz_ueberschrift->viewport()->update();
}

void DisplaySurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Lays out only after applyLook and only on a real size change; status messages from this
    // layout are dropped.
    if (m_ownLook && event->size() != event->oldSize())
        layOut([](const QString&, const QColor&) {});
}
