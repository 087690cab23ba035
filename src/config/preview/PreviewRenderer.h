#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class Tf_anz;
class Tf_text;
class PreviewInfoHost;

// Draws what the display would show, through the display's own windows kept offscreen and never
// shown: the display's readers read the file as saving `settings` would leave it, so the preview
// shows exactly what the display reads after saving. Pictures come at the size of the screen the
// settings choose for the display.
class PreviewRenderer
{
public:
    explicit PreviewRenderer(QSize screenSize);
    ~PreviewRenderer();
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    QSize screenSize() const { return m_screenSize; }

    // The display with its sample lines, newest at the top.
    QImage renderDisplay(const QHash<QString, QString>& settings);
    // The start-number info window with one sample participant.
    QImage renderInfoWindow(const QHash<QString, QString>& settings);

    // What the display reported while drawing (e.g. a logo it cannot read); empty when nothing.
    const QStringList& problems() const { return m_problems; }

    // The lines the last display picture shows.
    const QList<QStringList>& sampleLines() const { return m_lines; }

    // The screen the display would fill: the primary one, or 1920 x 1080 without one.
    static QSize displayScreenSize();

private:
    // Takes the size of the screen the setting "Bildschirm" chooses, as the display does.
    void followScreenChoice(qint32 number);

    QSize m_screenSize; // of the last picture
    QSize m_fallbackSize;
    std::unique_ptr<Tf_anz> m_display;
    std::unique_ptr<PreviewInfoHost> m_infoHost;
    std::unique_ptr<Tf_text> m_info;
    QStringList m_problems;
    QList<QStringList> m_lines;
};

// Scales a picture of the display down to fit `box`, keeping its proportions, with smoothing.
QImage scaledForPreview(const QImage& picture, QSize box);
