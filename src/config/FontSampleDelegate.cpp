/*
 * Paints each font-combo entry as a fixed-width name column followed by an example text in that
 * font, and sizes entries to match; entryWidth gives the popup a width that also fits wide fonts.
 */
#include "FontSampleDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int nameWidth = 170;
constexpr int gap = 8;
} // namespace

QString FontSampleDelegate::sampleText()
{
    return QStringLiteral("88888 , Zielblick");
}

QFont FontSampleDelegate::sampleFont(const QModelIndex& index)
{
    // The entry's display text is the family name.
    QFont font(index.data(Qt::DisplayRole).toString());
    font.setPointSize(samplePointSize);
    font.setWeight(QFont::Normal); // not the bold of the combo
    font.setItalic(false);
    return font;
}

void FontSampleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString name = opt.text;
    // Text and icon are cleared so that the style draws only the item's background and selection;
    // the name and the example are drawn over it.
    opt.text.clear();
    opt.icon = {};
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const bool selected = opt.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QRect nameRect = opt.rect.adjusted(4, 0, 0, 0);
    nameRect.setWidth(nameWidth);
    painter->setFont(opt.font);
    painter->drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                      opt.fontMetrics.elidedText(name, Qt::ElideRight, nameWidth));
    const QRect sampleRect = opt.rect.adjusted(4 + nameWidth + gap, 0, 0, 0);
    painter->setFont(sampleFont(index));
    painter->drawText(sampleRect, Qt::AlignVCenter | Qt::AlignLeft, sampleText());
    painter->restore();
}

int FontSampleDelegate::entryWidth()
{
    // Wide fonts need more than the default font; this leaves room for most.
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPointSize(samplePointSize);
    // The example's width in that font is raised by a quarter; for an advance of 200 pixels, the
    // entry is 4 + 170 + 8 + 250 + 8 = 440.
    return 4 + nameWidth + gap + QFontMetrics(wide).horizontalAdvance(sampleText()) * 5 / 4 + 8;
}

QSize FontSampleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics sample(sampleFont(index));
    const int width = 4 + nameWidth + gap + sample.horizontalAdvance(sampleText()) + 8;
    const int height = std::max(sample.height(), option.fontMetrics.height()) + 4;
    return {width, height};
}
