/*
 * Registers the settings models and two enum namespaces with QML from outside their own headers,
 * which therefore need no QML macros. Each struct or namespace here is only a carrier for the
 * registration and is never the type that QML sees. The models are registered as uncreatable: QML
 * can name their types and enums but has to be given the instances.
 */
#pragma once

#include "AboutColumn.h"
#include "AboutSettings.h"
#include "DaySettings.h"
#include "PersonaSettings.h"
#include "PrivacySettings.h"
#include "SettingsFocusCard.h"
#include "SettingsPageModel.h"
#include "SyncSettings.h"
#include "UpdateRow.h"
#include "VellmoraPickerModel.h"

#include <QObject>
#include <QtQml/qqml.h>

// The settings page's models by their own names in QML; the composition root makes them.

struct SettingsPageModelForeign
{
    // The macros below store their data in the meta-object that Q_GADGET provides; without it
    // there would be nothing to register.
    Q_GADGET
    QML_FOREIGN(SettingsPageModel)
    QML_NAMED_ELEMENT(SettingsPageModel)
    QML_UNCREATABLE("made by the composition root")
};

struct PrivacySettingsForeign
{
    Q_GADGET
    QML_FOREIGN(PrivacySettings)
    QML_NAMED_ELEMENT(PrivacySettings)
    QML_UNCREATABLE("made by the composition root")
};

struct DaySettingsForeign
{
    Q_GADGET
    QML_FOREIGN(DaySettings)
    QML_NAMED_ELEMENT(DaySettings)
    QML_UNCREATABLE("made by the composition root")
};

struct PersonaSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(PersonaSettings)
    QML_NAMED_ELEMENT(PersonaSettings)
    QML_UNCREATABLE("made by the composition root")
};

struct AboutSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(AboutSettings)
    QML_NAMED_ELEMENT(AboutSettings)
    QML_UNCREATABLE("made by the composition root")
};

// Through this name QML also reaches the Arrangement values, as UpdateRow.Ready.
struct UpdateRowForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateRow)
    QML_NAMED_ELEMENT(UpdateRow)
    QML_UNCREATABLE("made by the composition root")
};

struct SyncSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(SyncSettings)
    QML_NAMED_ELEMENT(SyncSettings)
    QML_UNCREATABLE("made by the composition root")
};

// The focus card's kinds, as SettingsFocusCard.SignIn.
namespace SettingsFocusCardForeign {
// A namespace has no instances, so it takes Q_NAMESPACE in place of Q_GADGET and needs no
// uncreatable mark.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SettingsFocusCard)
QML_NAMED_ELEMENT(SettingsFocusCard)
} // namespace SettingsFocusCardForeign

// The about section's column tones, as AboutColumn.Violet.
namespace AboutColumnForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AboutColumn)
QML_NAMED_ELEMENT(AboutColumn)
} // namespace AboutColumnForeign

struct VellmoraPickerModelForeign
{
    Q_GADGET
    QML_FOREIGN(VellmoraPickerModel)
    QML_NAMED_ELEMENT(VellmoraPickerModel)
    QML_UNCREATABLE("made by the composition root")
};
