/*
 * Redraws the preview picture from the window's current settings, merging bursts of changes
 * through one single-shot timer. The constructor ties the three format tables, the tab switch and
 * the panel's resizes to schedule. schedule does nothing until start sets m_started; start then
 * connects every control on the pages and draws once. refresh turns settingTexts into values and
 * renders the info window or the display. It scales the result to the panel's area and hands it
 * over with a caption, which lists the renderer's problems when there are any.
 */
#include "LivePreview.h"

#include "FormatTableModel.h"
#include "PreviewPanel.h"
#include "PreviewRenderer.h"
#include "Tf_root.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

namespace {

const QString kDisplayCaption = QStringLiteral("Anzeige mit Beispielwerten, gespeichert wird erst mit "
                                               "\"speichern + schliessen\"");
const QString kInfoCaption = QStringLiteral("Startnummern Info mit einem Beispiel-Teilnehmer");

} // namespace

LivePreview::LivePreview(Tf_root& window, PreviewPanel& panel)
    : QObject(&window), m_window(window), m_panel(panel),
      m_renderer(std::make_unique<PreviewRenderer>(PreviewRenderer::displayScreenSize()))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(coalesceMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &LivePreview::refresh);

    for (FormatTableModel* table : {window.mt_spalten, window.mt_ueberschrift, window.mt_snrInfo}) {
        connect(table, &QAbstractItemModel::dataChanged, this, &LivePreview::schedule);
        connect(table, &QAbstractItemModel::rowsInserted, this, &LivePreview::schedule);
        connect(table, &QAbstractItemModel::rowsRemoved, this, &LivePreview::schedule);
        connect(table, &QAbstractItemModel::modelReset, this, &LivePreview::schedule);
    }
    connect(window.P_Einstellungen, &QTabWidget::currentChanged, this, &LivePreview::schedule);
    connect(&panel, &PreviewPanel::areaChanged, this, &LivePreview::schedule);
}

LivePreview::~LivePreview() = default;

void LivePreview::start()
{
    m_started = true;
    watchControls();
    refresh();
}

void LivePreview::watchControls()
{
    // Every control of the pages, whatever it sets: a change that leaves the look alone only
    // costs one redraw.
    QWidget* pages = m_window.P_Einstellungen;
    // UniqueConnection keeps a repeated call from connecting a control twice. Controls created
    // after this call are not watched.
    for (QLineEdit* edit : pages->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &LivePreview::schedule, Qt::UniqueConnection);
    for (QAbstractButton* button : pages->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &LivePreview::schedule, Qt::UniqueConnection);
    for (QSlider* slider : pages->findChildren<QSlider*>())
        connect(slider, &QSlider::valueChanged, this, &LivePreview::schedule, Qt::UniqueConnection);
    for (QComboBox* combo : pages->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &LivePreview::schedule, Qt::UniqueConnection);
}

void LivePreview::schedule()
{
    // Not restarted by later edits: a steady stream of keystrokes still redraws in time.
    if (m_started && !m_timer.isActive())
        m_timer.start();
}

bool LivePreview::showsInfoWindow() const
{
    return m_window.P_Einstellungen->currentWidget() == m_window.LMDTabSheet4;
}

void LivePreview::refresh()
{
    // Stopping first lets a direct call also drop a redraw that is still pending.
    m_timer.stop();
    const QHash<QString, QString> settings = settingValues(m_window.settingTexts());
    const bool info = showsInfoWindow();
    const QImage full = info ? m_renderer->renderInfoWindow(settings) : m_renderer->renderDisplay(settings);
    const qreal ratio = m_panel.devicePixelRatioF();
    // The area is asked for in device pixels, then the image is marked with the ratio. At ratio 2,
    // a 400×300 area asks for 800×600 and is laid out at 400×300.
    QImage shown = scaledForPreview(full, m_panel.pictureArea() * ratio);
    shown.setDevicePixelRatio(ratio);
    QString caption = info ? kInfoCaption : kDisplayCaption;
    if (!m_renderer->problems().isEmpty())
        caption = QStringLiteral("Die Anzeige meldet: ") + m_renderer->problems().join(QStringLiteral("; "));
    m_panel.setPicture(shown, caption);
    emit refreshed();
}
