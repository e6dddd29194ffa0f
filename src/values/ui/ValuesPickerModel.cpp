/*
 * Offers the preset values and the user's own as chips and passes choices on to the store. The
 * choice itself lives in the store alone, so chips, counter and limit are worked out from it at
 * each read, and its valuesChanged signal is what refreshes them.
 */
#include "ValuesPickerModel.h"

#include "Language.h"
#include "Text.h"
#include "YouStore.h"

using namespace Qt::StringLiterals;

ValuesPickerModel::ValuesPickerModel(YouStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&m_store, &YouStore::valuesChanged, this, &ValuesPickerModel::changed);
}

const QStringList &ValuesPickerModel::presets()
{
    // Built once, on first use. The macro marks each name for translation but leaves the text as
    // it is, so the stored value does not depend on the language.
    static const QStringList all = [] {
        QStringList names;
        for (const char *name :
             {QT_TRID_NOOP("Honesty"), QT_TRID_NOOP("Courage"), QT_TRID_NOOP("Family"), QT_TRID_NOOP("Faith"),
              QT_TRID_NOOP("Health"), QT_TRID_NOOP("Craft"), QT_TRID_NOOP("Freedom"), QT_TRID_NOOP("Kindness"),
              QT_TRID_NOOP("Discipline"), QT_TRID_NOOP("Peace"), QT_TRID_NOOP("Growth"), QT_TRID_NOOP("Service")})
            names.append(QString::fromUtf8(name));
        return names;
    }();
    return all;
}

QVariantList ValuesPickerModel::chips() const
{
    const QStringList chosen = m_store.values();
    // Presets keep their places and chosen values of the user's own follow. Such a chip disappears
    // once it is no longer chosen, as it is kept nowhere else.
    QStringList items = presets();
    for (const QString &value : chosen)
        if (!items.contains(value))
            items.append(value);
    QVariantList chips;
    for (const QString &value : std::as_const(items)) {
        const bool isChosen = chosen.contains(value);
        chips.append(QVariantMap{{u"value"_s, value},
                                 {u"label"_s, ::tr(value)},
                                 {u"chosen"_s, isChosen},
                                 {u"enabled"_s, isChosen || !full()}});
    }
    return chips;
}

QString ValuesPickerModel::counter() const
{
    return trf("%lld of %lld chosen", qint64(m_store.values().size()), qint64(YouStore::maxValues));
}

bool ValuesPickerModel::full() const
{
    return m_store.values().size() >= YouStore::maxValues;
}

void ValuesPickerModel::toggle(const QString &value)
{
    m_store.toggleValue(value);
}

bool ValuesPickerModel::canAdd(const QString &text) const
{
    return !Text::trimSpaces(text).isEmpty() && !full();
}

bool ValuesPickerModel::addCustom(const QString &text)
{
    const QString value = text.trimmed(); // white space and line breaks, tabs too
    // The duplicate test is exact about letter case. A preset typed by hand that is not yet chosen
    // passes and simply becomes chosen, without a second chip.
    if (value.isEmpty() || m_store.values().contains(value) || full())
        return false;
    m_store.setValues(m_store.values() << value);
    return true;
}
