/*
 * Reads and writes the privacy choices in Defaults and starts the export and the erase through
 * callbacks. Getters supply a default while nothing is stored, and setters only write. Changes
 * come back from Defaults, and from the model's lock, as the one changed signal. The same lock
 * decides whether erasing is open, both for the property QML reads and at the call itself.
 */
#include "PrivacySettings.h"

#include "AIConsent.h"
#include "AppModel.h"
#include "Defaults.h"
#include "Language.h"
#include "SettingChoices.h"

const QString PrivacySettings::practiceKey = QStringLiteral("vellmoraDataPractice");
const QString PrivacySettings::journalKey = QStringLiteral("vellmoraDataJournal");

namespace {

using SettingChoices::Choice;

// The first text of each pair is what gets stored and the second is the label. Changing a stored
// value would leave earlier choices without a match.
constexpr Choice practiceChoices[] = {{"always", QT_TRID_NOOP("Always")}, {"never", QT_TRID_NOOP("Never")}};
constexpr Choice journalChoices[] = {{"ask", QT_TRID_NOOP("Ask each conversation")},
                                     {"always", QT_TRID_NOOP("Always")},
                                     {"never", QT_TRID_NOOP("Never")}};

} // namespace

PrivacySettings::PrivacySettings(AppModel &model, Defaults &defaults, Actions actions, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
    , m_actions(std::move(actions))
{
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == AIConsent::consentKey || key == practiceKey || key == journalKey)
            Q_EMIT changed();
    });
    // The lock is not in Defaults, so eraseEnabled needs this connection to be read again when a
    // lock starts or ends.
    connect(&m_model, &AppModel::lockedUntilChanged, this, &PrivacySettings::changed);
}

bool PrivacySettings::aiSharing() const
{
    // No stored answer counts as no: sharing has to be switched on.
    return m_defaults.boolean(AIConsent::consentKey).value_or(false);
}

void PrivacySettings::setAiSharing(bool on)
{
    m_defaults.setBoolean(AIConsent::consentKey, on);
}

QString PrivacySettings::practiceData() const
{
    return m_defaults.text(practiceKey).value_or(QStringLiteral("always"));
}

QString PrivacySettings::practiceLabel() const
{
    // Only "never" is tested, so any other stored text shows as "Always", in line with the
    // default.
    return practiceData() == QLatin1String("never") ? ::tr("Never") : ::tr("Always");
}

QVariantList PrivacySettings::practiceOptions() const
{
    return SettingChoices::options(practiceChoices);
}

void PrivacySettings::choosePractice(const QString &value)
{
    m_defaults.setText(practiceKey, value);
}

QString PrivacySettings::journalData() const
{
    return m_defaults.text(journalKey).value_or(QStringLiteral("ask"));
}

QString PrivacySettings::journalLabel() const
{
    const QString stored = journalData();
    for (const auto &[value, label] : journalChoices) {
        if (stored == QLatin1String(value))
            return ::tr(label);
    }
    // Reached when the stored text matches no entry; the label is then that of the default, "ask".
    return ::tr("Ask each conversation");
}

QVariantList PrivacySettings::journalOptions() const
{
    return SettingChoices::options(journalChoices);
}

void PrivacySettings::chooseJournal(const QString &value)
{
    m_defaults.setText(journalKey, value);
}

bool PrivacySettings::eraseEnabled() const
{
    // Only the presence of an end time counts. It is not compared with the clock, so erasing opens
    // again when the model clears it.
    return !m_model.lockedUntil().has_value();
}

void PrivacySettings::exportData()
{
    if (m_actions.exportData)
        m_actions.exportData();
}

void PrivacySettings::eraseAll()
{
    // Tested again at the call, so a lock that began after QML last read the property still stops
    // the erase.
    if (eraseEnabled() && m_actions.eraseAll)
        m_actions.eraseAll();
}
