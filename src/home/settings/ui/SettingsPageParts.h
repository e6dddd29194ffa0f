#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AboutSettings;
class AppModel;
class DaySettings;
class MemoryImportPanels;
class PersonaSettings;
class PrivacySettings;
class SettingsPageModel;
class SyncSettings;
class VellmoraPickerModel;

Q_MOC_INCLUDE("AboutSettings.h")
Q_MOC_INCLUDE("AppModel.h")
Q_MOC_INCLUDE("DaySettings.h")
Q_MOC_INCLUDE("MemoryImportPanels.h")
Q_MOC_INCLUDE("PersonaSettings.h")
Q_MOC_INCLUDE("PrivacySettings.h")
Q_MOC_INCLUDE("SettingsPageModel.h")
Q_MOC_INCLUDE("SyncSettings.h")
Q_MOC_INCLUDE("VellmoraPickerModel.h")

// What the settings page is built with, as its one view model: the central model (it keeps the appearance) and the
// models of the page's sections.
class SettingsPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(AppModel *model READ model CONSTANT)
    Q_PROPERTY(SettingsPageModel *settings READ settings CONSTANT)
    Q_PROPERTY(PrivacySettings *privacy READ privacy CONSTANT)
    Q_PROPERTY(DaySettings *day READ day CONSTANT)
    Q_PROPERTY(PersonaSettings *persona READ persona CONSTANT)
    Q_PROPERTY(AboutSettings *about READ about CONSTANT)
    Q_PROPERTY(MemoryImportPanels *memoryImport READ memoryImport CONSTANT)
    Q_PROPERTY(SyncSettings *sync READ sync CONSTANT)
    Q_PROPERTY(VellmoraPickerModel *figures READ figures CONSTANT)
    // The reminders' own view model, for their view, which the page loads by its address from the rhythm's module;
    // null where the app hands none in, and the section keeps its switches.
    Q_PROPERTY(QObject *notifications READ notifications CONSTANT)

public:
    struct Parts
    {
        AppModel &model;
        SettingsPageModel &settings;
        PrivacySettings &privacy;
        DaySettings &day;
        PersonaSettings &persona;
        AboutSettings &about;
        MemoryImportPanels &memoryImport;
        SyncSettings &sync;
        VellmoraPickerModel &figures;
        QObject *notifications = nullptr;
    };

    explicit SettingsPageParts(Parts parts, QObject *parent = nullptr)
        : QObject(parent)
        , m_parts(parts)
    {}

    AppModel *model() const { return &m_parts.model; }
    SettingsPageModel *settings() const { return &m_parts.settings; }
    PrivacySettings *privacy() const { return &m_parts.privacy; }
    DaySettings *day() const { return &m_parts.day; }
    PersonaSettings *persona() const { return &m_parts.persona; }
    AboutSettings *about() const { return &m_parts.about; }
    MemoryImportPanels *memoryImport() const { return &m_parts.memoryImport; }
    SyncSettings *sync() const { return &m_parts.sync; }
    VellmoraPickerModel *figures() const { return &m_parts.figures; }
    QObject *notifications() const { return m_parts.notifications; }

private:
    Parts m_parts;
};
