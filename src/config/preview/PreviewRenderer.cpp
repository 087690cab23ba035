#include "PreviewRenderer.h"

#include "DisplaySettings.h"
#include "PreviewInfoHost.h"
#include "SampleValues.h"
#include "Tf_anz.h"
#include "Tf_text.h"

#include <FieldList.h>
#include <LenientJson.h>
#include <Options.h>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <ScreenChoice.h>
#include <SettingsFile.h>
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

} // namespace

QSize PreviewRenderer::displayScreenSize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {1920, 1080};
}

void PreviewRenderer::followScreenChoice(qint32 number)
{
    // The display's own choice, so the preview has the proportions of the screen it will fill.
    const ScreenPick pick = chooseScreen(number);
    m_screenSize = pick.screen ? pick.screen->geometry().size() : m_fallbackSize;
    if (!pick.problem.isEmpty())
        m_problems.append(pick.problem);
}

PreviewRenderer::PreviewRenderer(QSize screenSize) : m_screenSize(screenSize), m_fallbackSize(screenSize)
{
    // The display window never starts up and is never shown: only its look is applied.
    m_display = std::make_unique<Tf_anz>();
    m_display->ti_start->stop();
    m_display->setOfflineTranslator([](const QString& text) { return text; });

    m_infoHost = std::make_unique<PreviewInfoHost>();
    m_info = std::make_unique<Tf_text>(*m_infoHost);
}

PreviewRenderer::~PreviewRenderer() = default;

QImage PreviewRenderer::renderDisplay(const QHash<QString, QString>& settings)
{
    m_problems.clear();
    // Read by the display's own reader from the file as saving would leave it.
    const DisplaySettings read = readDisplaySettings(settingsFileWith(settings));
    followScreenChoice(read.screen);

    Tf_anz& display = *m_display;
    display.resize(m_screenSize);
    display.setLogoFolder(QDir::currentPath());
    try {
        display.applySettings(read, [](const QString&, const QColor&) {});
    } catch (const std::exception& e) {
        // What the display would show in a message box at start-up.
        m_problems.append(QString::fromUtf8(e.what()));
    }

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
    m_problems.clear();
    const DisplaySettings read = readDisplaySettings(settingsFileWith(settings));
    followScreenChoice(read.screen);
    m_infoHost->setLook(read);
    m_info->re_anz->clear();
    m_info->setUp(QRect(QPoint(), m_screenSize), read);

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
