/*
 * Turns the model's optional lock end into the sidebars' text. Both line getters try lockLine
 * first and fall back to their own wording when it returns nothing. No state is kept, so the
 * model's signal is passed straight on and views read again.
 */
#include "SidebarStatus.h"

#include "AppModel.h"
#include "Language.h"
#include "TimeText.h"

SidebarStatus::SidebarStatus(const AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&model, &AppModel::lockedUntilChanged, this, &SidebarStatus::changed);
}

bool SidebarStatus::locked() const
{
    // Only the presence of a value counts. It is not compared with the current time, so the lock
    // shows until the model drops the value.
    return m_model.lockedUntil().has_value();
}

std::optional<QString> SidebarStatus::lockLine(const std::optional<QDateTime> &lockedUntil)
{
    if (!lockedUntil)
        return std::nullopt;
    return trf("Locked until %@", TimeText::hoursAndMinutes(lockedUntil->toLocalTime().time()));
}

QString SidebarStatus::spacesLine() const
{
    return lockLine(m_model.lockedUntil()).value_or(::tr("Quibra"));
}

QString SidebarStatus::classicLine() const
{
    return lockLine(m_model.lockedUntil()).value_or(::tr("Vellmora on · Ctrl+Alt+Space"));
}
