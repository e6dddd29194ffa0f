#include "LanguagePickerModel.h"

#include "Defaults.h"
#include "Language.h"
#include "MemoryDefaults.h"

#include <QJSEngine>
#include <QPointer>
#include <QVariantMap>

namespace {
QPointer<LanguagePickerModel> sharedModel;
const QString choiceKey = QStringLiteral("appLanguage");

QVariantMap entry(const QString &value, const QString &label, bool divider = false)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}, {QStringLiteral("divider"), divider}};
}
} // namespace

LanguagePickerModel::LanguagePickerModel(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_choice(AppLanguage::choice(defaults))
{
    // Fix the launch language now, before any choice made here changes what is in effect.
    AppLanguage::launchedIn(defaults);
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key != choiceKey)
            return;
        const QString stored = AppLanguage::choice(m_defaults);
        if (stored == m_choice)
            return;
        m_choice = stored;
        Q_EMIT choiceChanged();
    });
}

LanguagePickerModel::~LanguagePickerModel() = default;

QVariantList LanguagePickerModel::entries() const
{
    QVariantList result;
    result.append(entry(automatic, trf("Auto (%@)", AppLanguage::autoMatch().name)));
    result.append(entry(QString(), QString(), true));
    for (const AppLanguage::Option &option : AppLanguage::options())
        result.append(entry(option.code, option.name));
    return result;
}

int LanguagePickerModel::selectedIndex() const
{
    const QVariantList all = entries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QVariantMap map = all[i].toMap();
        if (!map.value(QStringLiteral("divider")).toBool() && map.value(QStringLiteral("value")).toString() == m_choice)
            return int(i);
    }
    return -1;
}

QString LanguagePickerModel::currentLabel() const
{
    const int index = selectedIndex();
    return index < 0 ? QString() : entries().at(index).toMap().value(QStringLiteral("label")).toString();
}

bool LanguagePickerModel::showsReopen() const
{
    return AppLanguage::current(m_defaults).code != AppLanguage::launchedIn(m_defaults);
}

void LanguagePickerModel::choose(const QString &code)
{
    if (code == m_choice)
        return;
    m_choice = code;
    AppLanguage::setChoice(m_defaults, code);
    Q_EMIT choiceChanged();
}

void LanguagePickerModel::reopen()
{
    if (m_locked)
        return;
    AppLanguage::relaunch();
}

void LanguagePickerModel::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT lockedChanged();
}

LanguagePickerModel *LanguagePickerModel::shared()
{
    return sharedModel;
}

void LanguagePickerModel::setShared(LanguagePickerModel *model)
{
    sharedModel = model;
}

LanguagePickerModel *LanguagePickerModel::create(QQmlEngine *, QJSEngine *)
{
    if (!sharedModel) {
        // Nobody set one up (a view test): choices live in memory only.
        static MemoryDefaults memory;
        sharedModel = new LanguagePickerModel(memory);
    }
    QJSEngine::setObjectOwnership(sharedModel, QJSEngine::CppOwnership);
    return sharedModel;
}
