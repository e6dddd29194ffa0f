/*
 * Presents the language choice to QML as a list of entries and writes each new choice to the
 * defaults. The chosen code is cached in m_choice, which both choose() and the defaults' change
 * signal update, so views hear one signal whichever side changed. Index and label are worked out
 * from the entry list on each call, and the reopen notice compares the language in effect with the
 * one fixed at construction.
 */
#include "LanguagePickerModel.h"

#include "AppRelaunch.h"
#include "Defaults.h"
#include "EngineSingleton.h"
#include "Language.h"
#include "MemoryDefaults.h"

#include <QVariantMap>

namespace {
const char *const providedProperty = "vqLanguagePickerModel";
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
    // Picks up a choice written elsewhere. Other keys are ignored, and a stored choice equal to
    // the cached one emits nothing.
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

LanguagePickerModel::LanguagePickerModel(Defaults &defaults, AppRelaunch &relaunch, QObject *parent)
    : LanguagePickerModel(defaults, parent)
{
    m_relaunch = &relaunch;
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

// Counts positions in the full entry list, divider included: automatic is 0, the divider 1, the
// first language 2. The divider's value is empty, so it is skipped by its flag, or an empty choice
// would select it. A choice that matches no entry gives -1, and currentLabel() then returns an
// empty string.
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
    // Cached before it is stored, so a change signal raised by this write finds both equal and
    // does not emit a second time.
    m_choice = code;
    AppLanguage::setChoice(m_defaults, code);
    Q_EMIT choiceChanged();
}

void LanguagePickerModel::reopen()
{
    if (m_locked || !m_relaunch)
        return;
    m_relaunch->relaunch();
}

void LanguagePickerModel::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT lockedChanged();
}

void LanguagePickerModel::provide(QQmlEngine &engine, LanguagePickerModel &model)
{
    EngineSingleton::provide(engine, providedProperty, model);
}

LanguagePickerModel *LanguagePickerModel::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineSingleton::find<LanguagePickerModel>(engine, providedProperty, [] {
        // Nobody provided one (a view test): choices live in memory only, and the engine owns both.
        auto *memory = new MemoryDefaults;
        auto *model = new LanguagePickerModel(*memory);
        // The model keeps a reference to these defaults, so they become its child and live as long
        // as it does.
        memory->setParent(model);
        return model;
    });
}
