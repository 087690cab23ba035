#pragma once

#include <QComboBox>
#include <optional>

// The font-size combo: offers the sizes of the font it is given and takes any size typed in.
class FontSizeCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit FontSizeCombo(QWidget* parent = nullptr);

    void setFontName(const QString& family);
    // Shows `size`; an empty (null) size shows nothing.
    void setSize(std::optional<int> size);
    std::optional<int> size() const;

signals:
    // The operator chose or typed a size.
    void sizeChosen(int size);
};
