#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class PreviewPanel;
class PreviewRenderer;
class Tf_root;

// Keeps the preview in step with the window's edits: every change of a control or a table
// schedules one redraw, and the changes that come within the delay share it. The page
// "Startnummern Info" shows the info window, every other page the display.
class LivePreview : public QObject
{
    Q_OBJECT

public:
    // The first edit waits at most this long; later edits join its redraw.
    static constexpr int coalesceMilliseconds = 30;

    LivePreview(Tf_root& window, PreviewPanel& panel);
    ~LivePreview() override;

    // From the end of loading on: watches the controls that exist now and draws. Before, the
    // edits are the loading itself, and a picture would only show half-loaded values.
    void start();
    // Draws at once (also what the timer runs).
    void refresh();
    bool pending() const { return m_timer.isActive(); }
    bool showsInfoWindow() const;
    PreviewRenderer& renderer() { return *m_renderer; }

signals:
    void refreshed();

private:
    void schedule();
    void watchControls();

    Tf_root& m_window;
    PreviewPanel& m_panel;
    std::unique_ptr<PreviewRenderer> m_renderer;
    QTimer m_timer;
    bool m_started = false;
};
