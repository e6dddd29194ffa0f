#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class DayRhythm;
class FullScreenPanel;
class TodayStore;

// Shows the rhythm's panel in the full-screen panel window: a fresh model and view for every presentation, taken
// down when the rhythm reports that no panel is shown.
class DayPanelHost : public QObject
{
    Q_OBJECT

public:
    // values: the user's own values at the moment a panel opens, offered before the goals as what an intention
    // serves.
    DayPanelHost(DayRhythm &rhythm, TodayStore &store, FullScreenPanel &window,
                 std::function<QStringList()> values = {}, QObject *parent = nullptr);
    ~DayPanelHost() override;

    // The model of the panel on screen, if any.
    QObject *model() const { return m_model.data(); }

private:
    void sync();

    DayRhythm &m_rhythm;
    TodayStore &m_store;
    FullScreenPanel &m_window;
    std::function<QStringList()> m_values;
    // Owned by the view it is shown in, so it outlives every binding to it.
    QPointer<QObject> m_model;
};
