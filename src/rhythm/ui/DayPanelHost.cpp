/*
 * Follows the rhythm's panelChanged signal: each change closes the window, and a due panel gets a
 * new model and its QML view. If the window cannot show it, the host answers the rhythm in the
 * user's place.
 */
#include "DayPanelHost.h"

#include "DawnModel.h"
#include "DayRhythm.h"
#include "EveningModel.h"
#include "FullScreenPanel.h"
#include "Log.h"

#include <QQuickView>
#include <QUrl>

DayPanelHost::DayPanelHost(DayRhythm &rhythm, TodayStore &store, FullScreenPanel &window,
                           std::function<QStringList()> values, QObject *parent)
    : QObject(parent)
    , m_rhythm(rhythm)
    , m_store(store)
    , m_window(window)
    , m_values(std::move(values))
{
    connect(&m_rhythm, &DayRhythm::panelChanged, this, &DayPanelHost::sync);
}

DayPanelHost::~DayPanelHost() = default;

void DayPanelHost::sync()
{
    const DayRhythm::Panel panel = m_rhythm.panel();
    m_window.close();
    m_model = nullptr;
    if (panel == DayRhythm::Panel::None)
        return;

    const bool dawn = panel == DayRhythm::Panel::Dawn;
    QObject *model =
        dawn ? static_cast<QObject *>(new DawnModel(m_rhythm, m_store, m_values ? m_values() : QStringList()))
             : static_cast<QObject *>(new EveningModel(m_rhythm, m_store));
    const QUrl url(dawn ? QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Rhythm/DawnPanel.qml")
                        : QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Rhythm/EveningPanel.qml"));
    if (m_window.show(url, {{dawn ? QStringLiteral("dawn") : QStringLiteral("evening"), QVariant::fromValue(model)}})) {
        // The window takes ownership only once the view is shown; until then the model has no
        // parent, and the failure path below must delete it.
        model->setParent(m_window.window());
        m_model = model;
        return;
    }
    delete model;
    // Nothing could be shown (no screen): the rhythm asks again after its snooze instead of waiting forever.
    Log::write(QStringLiteral("day panel not shown"));
    // Comes last because the report can change the panel and so run sync() again from inside this
    // call.
    if (dawn)
        m_rhythm.closeDawn(false);
    else
        m_rhythm.closeEvening(DayRhythm::EveningResult::Later);
}
