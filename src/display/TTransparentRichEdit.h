#pragma once

#include <QTextEdit>

// A rich-text control that paints no background of its own: the window's colour and the logo
// pictures behind it stay visible, and only text and non-white character backgrounds are drawn.
// No frame, no word wrap, no undo, no document margin, no scroll bars, never takes the focus.
class TTransparentRichEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TTransparentRichEdit(QWidget* parent = nullptr);
};
