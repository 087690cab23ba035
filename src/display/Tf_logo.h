#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// The small start-up window: the maker's turning wordmark in the middle of the screen while the
// display prepares itself. Only the wordmark shows; the window background is cut away by a mask
// taken from each movie frame, so no compositor is needed.
class Tf_logo : public QWidget
{
    Q_OBJECT
public:
    explicit Tf_logo(QWidget* parent = nullptr);

    QLabel* i_logo = nullptr;

    QMovie* movie() const { return m_movie; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    void centreOnScreen();
    void updateMask();

    QMovie* m_movie = nullptr;
};
