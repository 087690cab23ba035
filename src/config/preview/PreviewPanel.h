#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// The preview beside the pages: a heading, a line saying what is shown, and below them the
// picture the display's code drew, scaled down.
class PreviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    // Room for the picture, in device-independent pixels.
    QSize pictureArea() const;
    void setPicture(const QImage& picture, const QString& caption);
    const QImage& picture() const;

signals:
    void areaChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_picture;
    QImage m_image;
    QLabel* m_caption;
};
