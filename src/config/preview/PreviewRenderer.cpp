#include "PreviewRenderer.h"

#include "GeneralError.h"
#include "PreviewInfoHost.h"
#include "SampleValues.h"
#include "Tf_anz.h"
#include "Tf_logo.h"
#include "Tf_text.h"

#include <FieldList.h>
#include <LenientJson.h>
#include <OptionOverlay.h>
#include <Options.h>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <SettingsKeys.h>

namespace {

constexpr int kSampleLines = 4;

QImage drawn(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    widget.render(&painter);
    return picture;
}

// Collects what the display would show in a message box while the preview draws.
class ProblemCollector
{
public:
    explicit ProblemCollector(QStringList& problems)
        : m_previous(setGeneralErrorSink([&problems](const QString& message) { problems.append(message); }))
    {
        problems.clear();
    }
    ~ProblemCollector() { setGeneralErrorSink(m_previous); }
    ProblemCollector(const ProblemCollector&) = delete;
    ProblemCollector& operator=(const ProblemCollector&) = delete;

private:
    GeneralErrorSink m_previous;
};

} // namespace

QSize PreviewRenderer::displayScreenSize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {1920, 1080};
}

PreviewRenderer::PreviewRenderer(QSize screenSize) : m_screenSize(screenSize)
{
    m_display = std::make_unique<Tf_anz>();
    m_display->ti_start->stop();
    // Drawn offscreen only: neither the display nor its start-up logo ever appears.
    for (QWidget* window :
         {static_cast<QWidget*>(m_display.get()), static_cast<QWidget*>(&m_display->logoWindow()),
          static_cast<QWidget*>(&m_display->infoWindow())})
        window->setAttribute(Qt::WA_DontShowOnScreen);
    m_display->setOfflineTranslator([](const QString& text) { return text; });

    m_infoHost = std::make_unique<PreviewInfoHost>();
    m_info = std::make_unique<Tf_text>(*m_infoHost);
    m_info->setAttribute(Qt::WA_DontShowOnScreen);
}

PreviewRenderer::~PreviewRenderer() = default;

QImage PreviewRenderer::renderDisplay(const QHash<QString, QString>& settings)
{
    // The preview never connects: the stored event password stays unread.
    QHash<QString, QString> withoutPassword = settings;
    withoutPassword.insert(Key::CVVAPasswort, QString());
    const QScopedValueRollback drawing(m_drawing, true);
    const OptionOverlayScope overlay(withoutPassword);
    const ProblemCollector collector(m_problems);
    Tf_anz& display = *m_display;
    display.setLogoFolder(QDir::currentPath());
    display.ti_startTimer();
    display.resize(m_screenSize);

    const int count = std::min<int>(kSampleLines, display.AnzahlZeilen);
    m_lines = SampleValues::lines(display.FelderListe.mid(1), display.TestWerte, count);
    for (const QStringList& line : std::as_const(m_lines))
        display.InsertRow(line);
    // The preview stands still: no empty lines, no logo time-out.
    display.ti_logo->stop();
    display.ti_leerezeile->stop();
    return drawn(display);
}

QImage PreviewRenderer::renderInfoWindow(const QHash<QString, QString>& settings)
{
    const QScopedValueRollback drawing(m_drawing, true);
    const OptionOverlayScope overlay(settings);
    const ProblemCollector collector(m_problems);
    m_infoHost->readSettings();
    m_info->re_anz->clear();
    m_info->setUp(QRect(QPoint(), m_screenSize));

    QStringList items;
    SetDelimitedTextStrict(m_info->translatedFields(), items);
    QList<std::pair<QString, JsonValue>> members;
    for (const auto& [item, value] : SampleValues::participant(items, 0))
        members.append({item, JsonValue::makeString(value)});
    m_info->writeParticipant(JsonValue::makeObject(members));
    return drawn(*m_info);
}

QImage scaledForPreview(const QImage& picture, QSize box)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
