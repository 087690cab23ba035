#include "FontNameCombo.h"

#include "FontSampleDelegate.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>

FontNameCombo::FontNameCombo(QWidget* parent) : QFontComboBox(parent)
{
    setItemDelegate(new FontSampleDelegate(this));
    setInsertPolicy(QComboBox::NoInsert); // a typed name must not join the list of installed fonts
}

void FontNameCombo::showPopup()
{
    QFontComboBox::showPopup();
    // An editable combo keeps its drop-down to its own width, too narrow for the examples.
    QWidget* popup = view()->window();
    const int wanted = FontSampleDelegate::entryWidth() + view()->verticalScrollBar()->sizeHint().width() + 4;
    if (popup->width() >= wanted)
        return;
    QRect area(popup->pos(), QSize(wanted, popup->height()));
    if (const QScreen* screen = popup->screen()) {
        const QRect available = screen->availableGeometry();
        if (area.right() > available.right())
            area.moveRight(available.right());
    }
    popup->setMaximumWidth(QWIDGETSIZE_MAX);
    popup->setGeometry(area);
}
