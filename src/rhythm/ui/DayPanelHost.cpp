#include "DayPanelHost.h"

#include "DawnModel.h"
#include "DayRhythm.h"
#include "EveningModel.h"
#include "FullScreenPanel.h"
#include "Log.h"

#include <QUrl>

DayPanelHost::DayPanelHost(DayRhythm &rhythm, TodayStore &store, FullScreenPanel &window, QStringList values,
                           QObject *parent)
    : QObject(parent)
    , m_rhythm(rhythm)
    , m_store(store)
    , m_window(window)
    , m_values(std::move(values))
{
    connect(&m_rhythm, &DayRhythm::panelChanged, this, &DayPanelHost::sync);
}

DayPanelHost::~DayPanelHost() = default;

void DayPanelHost::dropModel()
{
    // The view may still be finishing the handler that closed it; the model goes after it.
    if (m_model)
        m_model.release()->deleteLater();
}

void DayPanelHost::sync()
{
    const DayRhythm::Panel panel = m_rhythm.panel();
    m_window.close();
    dropModel();
    if (panel == DayRhythm::Panel::None)
        return;

    bool shown = false;
    if (panel == DayRhythm::Panel::Dawn) {
        auto model = std::make_unique<DawnModel>(m_rhythm, m_store, m_values);
        shown = m_window.show(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Rhythm/DawnPanel.qml")),
                              {{QStringLiteral("dawn"), QVariant::fromValue(model.get())}});
        m_model = std::move(model);
    } else {
        auto model = std::make_unique<EveningModel>(m_rhythm, m_store);
        shown = m_window.show(QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Rhythm/EveningPanel.qml")),
                              {{QStringLiteral("evening"), QVariant::fromValue(model.get())}});
        m_model = std::move(model);
    }
    if (shown)
        return;
    // Nothing could be shown (no screen): the rhythm asks again after its snooze instead of waiting forever.
    Log::write(QStringLiteral("day panel not shown"));
    if (panel == DayRhythm::Panel::Dawn)
        m_rhythm.closeDawn(false);
    else
        m_rhythm.closeEvening(DayRhythm::EveningResult::Later);
}
