/*
 * All the set-up happens in the constructor: a transparent Base colour, with no auto-filled
 * background on widget or viewport, lets what lies behind show through.
 */
#include "TTransparentRichEdit.h"

#include <QPalette>

TTransparentRichEdit::TTransparentRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    setLineWrapMode(QTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}
