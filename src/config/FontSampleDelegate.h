#pragma once

#include <QStyledItemDelegate>

// Drop-down entry of the font combos: the font's name, and beside it an example text in that
// font at 14 points, so that the operator sees how digits and letters look on the display.
class FontSampleDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString sampleText();
    static constexpr int samplePointSize = 14;
    // Width of an entry: the name column and the example at its widest.
    static int entryWidth();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static QFont sampleFont(const QModelIndex& index);
};
