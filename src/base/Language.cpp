/*
 * Settles the interface language at start and answers from it afterwards. loadInterface() turns
 * the stored list, or else the system's languages, into an ordered list of tables, installs a
 * translator for the first and keeps both in one State behind a mutex. trn(), plural() and
 * autoMatch() read that State, while tr() goes through the installed translator. setChoice()
 * writes settings only, so current() can change at once while the loaded texts stay. The mutex is
 * not recursive, so it must be released before a call to another function here that locks it.
 */
#include "Language.h"

#include "Defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMutex>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {

const QString appLanguageKey = QStringLiteral("appLanguage");
const QString appleLanguagesKey = QStringLiteral("AppleLanguages");
const QString automatic = QStringLiteral("auto");
const QString english = QStringLiteral("en");
const QString tablePrefix = QStringLiteral("vellmora_");
const QString tableSuffix = QStringLiteral(".qm");

struct State
{
    QMutex mutex;
    QStringList interfaceLocalisations;
    // Empty until the first current(), which fills it; later calls leave it alone.
    std::optional<QString> launchedIn;
    std::unique_ptr<QTranslator> translator;
    std::function<QStringList()> systemLanguages;
};

State &state()
{
    static State instance;
    return instance;
}

// Brings both spellings of a tag to one form for comparing: "zh_CN" and "zh-CN" become "zh-cn".
QString normalised(const QString &language)
{
    return QString(language).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

QString primarySubtag(const QString &normalisedTag)
{
    return normalisedTag.section(QLatin1Char('-'), 0, 0);
}

// A script subtag is the four letters after the language ("zh-hans").
bool hasScript(const QString &normalisedTag)
{
    const QString second = normalisedTag.section(QLatin1Char('-'), 1, 1);
    return second.size() == 4 && std::all_of(second.cbegin(), second.cend(), [](QChar c) { return c.isLetter(); });
}

// QLocale supplies the likely script when a tag names none, which is how "zh-TW" resolves to the
// traditional script and is refused by "zh-Hans".
bool tableServes(const QString &table, const QString &language)
{
    const QString wanted = normalised(language);
    const QString offered = normalised(table);
    if (wanted == offered)
        return true;
    if (primarySubtag(wanted) != primarySubtag(offered))
        return false;
    // "zh-Hans" serves zh, zh-CN and zh-Hans-SG but not zh-TW; "pt-BR" serves every Portuguese.
    return !hasScript(offered) || QLocale(wanted).script() == QLocale(offered).script();
}

// The offered option with exactly this code.
std::optional<AppLanguage::Option> optionWithCode(const QString &code)
{
    for (const AppLanguage::Option &option : AppLanguage::options()) {
        if (option.code == code)
            return option;
    }
    return std::nullopt;
}

} // namespace

QString tr(const QString &key)
{
    if (key.isEmpty())
        return key;
    // Translations are keyed by the English text alone, without a context.
    return QCoreApplication::translate(nullptr, key.toUtf8().constData());
}

QString tr(const char *key)
{
    return tr(QString::fromUtf8(key));
}

QString trn(const char *key, const char *one, qint64 count)
{
    // The English form is the fallback and stays in place when no table is loaded or the table
    // lacks the key. The look-up below uses key even for a count of 1, since tables are keyed by
    // that text alone.
    QString text = QString::fromUtf8(count == 1 ? one : key);
    {
        State &s = state();
        // Held through the look-up, because loadInterface() may replace the translator that State
        // owns.
        QMutexLocker lock(&s.mutex);
        if (s.translator) {
            // The table chooses the form from the count; counts beyond an int take the form of the largest one.
            const int n = int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
            if (const QString found = s.translator->translate(nullptr, key, nullptr, n); !found.isEmpty())
                text = found;
        }
    }
    // The translator leaves %n in the text, so the full count goes in here: 3000000000 is written
    // out whole although its form was chosen for 2147483647.
    return text.replace(QStringLiteral("%n"), QString::number(count));
}

QString plural(qint64 count)
{
    if (count == 1)
        return QString();
    // Before loadInterface() the list is empty and counts as English, so plural(0) and plural(2)
    // give "s" from the first call on.
    const QStringList loaded = AppLanguage::interfaceLocalisations();
    const QString first = loaded.isEmpty() ? english : loaded.first();
    return first.startsWith(english) ? QStringLiteral("s") : QString();
}

QString shortcutText(const QString &portable)
{
    // The last key may itself be "+" ("Ctrl++"), so the keys are split before each "+" that follows one.
    QStringList keys;
    QString key;
    for (const QChar c : portable) {
        // In "Ctrl++" the first "+" ends "Ctrl"; the second meets an empty key and becomes the key
        // itself, so joining gives "Ctrl++" again.
        if (c == u'+' && !key.isEmpty()) {
            keys << key;
            key.clear();
            continue;
        }
        key += c;
    }
    if (!key.isEmpty())
        keys << key;
    for (QString &name : keys) {
        if (name == QStringLiteral("Ctrl"))
            name = tr("Ctrl");
        else if (name == QStringLiteral("Shift"))
            name = tr("Shift");
        else if (name == QStringLiteral("Space"))
            name = tr("Space");
    }
    return keys.join(u'+');
}

namespace AppLanguage {

// The result must equal the name part of the table's file, since autoMatch() compares it with the
// loaded table's name.
QString Option::lproj() const
{
    if (code == QStringLiteral("zh-CN"))
        return QStringLiteral("zh-Hans");
    if (code == QStringLiteral("pt"))
        return QStringLiteral("pt-BR");
    return code;
}

const QList<Option> &options()
{
    // English must stay first: autoMatch() falls back to the first entry.
    static const QList<Option> all{
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("en-US")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("es-ES")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("fr-FR")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("de-DE")},
        {QStringLiteral("pt"), QStringLiteral("Português"), QStringLiteral("pt-BR")},
        {QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("it-IT")},
        {QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("pl-PL")},
        {QStringLiteral("ro"), QStringLiteral("Română"), QStringLiteral("ro-RO")},
        {QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral("ru-RU")},
        {QStringLiteral("zh-CN"), QStringLiteral("简体中文"), QStringLiteral("zh-CN")},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("ja-JP")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी"), QStringLiteral("hi-IN")},
        {QStringLiteral("pa"), QStringLiteral("ਪੰਜਾਬੀ"), QStringLiteral("pa-IN")},
    };
    return all;
}

QString choice(const Defaults &defaults)
{
    return defaults.text(appLanguageKey).value_or(automatic);
}

void setChoice(Defaults &defaults, const QString &code)
{
    defaults.setText(appLanguageKey, code);
    if (code == automatic) {
        // Without this list the next loadInterface() follows the system's languages again.
        defaults.remove(appleLanguagesKey);
        return;
    }
    const std::optional<Option> option = optionWithCode(code);
    // loadInterface() matches tables, not codes, so choosing "pt" stores the list {"pt-BR"}.
    defaults.setTextList(appleLanguagesKey, {option ? option->lproj() : code});
}

Option current(const Defaults &defaults)
{
    const QString chosen = choice(defaults);
    std::optional<Option> result = chosen != automatic ? optionWithCode(chosen) : std::nullopt;
    // autoMatch() takes the mutex itself, so it has to run before the lock below.
    if (!result)
        result = autoMatch();
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.launchedIn)
        s.launchedIn = result->code;
    return *result;
}

Option autoMatch()
{
    const QStringList loaded = interfaceLocalisations();
    if (!loaded.isEmpty()) {
        // Only the best loaded table is compared: "pt-BR" selects the option "pt". A table that no
        // option names leaves the decision to the system's languages.
        for (const Option &option : options()) {
            if (option.lproj() == loaded.first())
                return option;
        }
    }
    if (const auto matched = matchLanguages(systemLanguages()))
        return *matched;
    return options().first();
}

QString launchedIn(const Defaults &defaults)
{
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        if (s.launchedIn)
            return *s.launchedIn;
    }
    // Called for its side effect of recording the code; the block above has already released the
    // mutex that current() needs.
    current(defaults);
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.launchedIn.value_or(english);
}

QStringList systemLanguages()
{
    std::function<QStringList()> source;
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        // Copied under the lock and called after it, so a replacement source may itself use
        // functions that lock.
        source = s.systemLanguages;
    }
    return source ? source() : QLocale::system().uiLanguages();
}

void setSystemLanguages(std::function<QStringList()> source)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.systemLanguages = std::move(source);
}

std::optional<Option> matchLanguages(const QStringList &languages)
{
    for (const QString &language : languages) {
        const QString tag = normalised(language);
        for (const Option &option : options()) {
            // Chinese needs its own test, because a plain "zh" prefix would also accept "zh-TW",
            // which is written in the other script. "zh-Hans-SG" matches here and "zh-TW" matches
            // no option.
            if (option.code == QStringLiteral("zh-CN")) {
                if (tag.startsWith(QStringLiteral("zh-hans")) || tag.startsWith(QStringLiteral("zh-cn")) ||
                    tag == QStringLiteral("zh"))
                    return option;
                continue;
            }
            const QString code = option.code.toLower();
            // The hyphen keeps a code from matching a longer language code that merely begins with
            // it; "de-AT" still matches "de".
            if (tag == code || tag.startsWith(code + QLatin1Char('-')))
                return option;
        }
    }
    return std::nullopt;
}

QStringList shippedLocalisations(const QString &folder)
{
    // English is listed without a file, as its texts are the keys themselves.
    QStringList shipped{english};
    const QStringList files =
        QDir(folder).entryList({tablePrefix + QLatin1Char('*') + tableSuffix}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Cuts the prefix and suffix away: "vellmora_zh-Hans.qm" has 19 characters, less 9 and 3,
        // which leaves "zh-Hans".
        const QString name = file.mid(tablePrefix.size(), file.size() - tablePrefix.size() - tableSuffix.size());
        if (!name.isEmpty() && !shipped.contains(name))
            shipped.append(name);
    }
    return shipped;
}

QStringList preferredLocalisations(const QStringList &shipped, const QStringList &languages)
{
    // With the tables en, de and fr, the languages {"de-AT", "de", "en-US"} give {"de", "en"}: a
    // table that serves two languages is listed once, at its earlier place.
    QStringList result;
    for (const QString &language : languages) {
        // An exact table first, then one of the same language (and script, where the table names one).
        auto found = std::find_if(shipped.cbegin(), shipped.cend(),
                                  [&](const QString &table) { return normalised(table) == normalised(language); });
        if (found == shipped.cend())
            found = std::find_if(shipped.cbegin(), shipped.cend(),
                                 [&](const QString &table) { return tableServes(table, language); });
        if (found != shipped.cend() && !result.contains(*found))
            result.append(*found);
    }
    // The result is never empty, and loadInterface() relies on this when it calls first().
    if (result.isEmpty())
        result.append(english);
    return result;
}

void loadInterface(const Defaults &defaults, const QString &folder)
{
    const std::optional<QStringList> chosen = defaults.textList(appleLanguagesKey);
    // An empty stored list counts as no choice, just like a missing one.
    const QStringList languages = chosen && !chosen->isEmpty() ? *chosen : systemLanguages();
    // A language chosen in the app also writes the dates, numbers and day names the views format, so a German
    // interface on an English desktop does not mix in English month names; otherwise the desktop's locale does.
    QLocale::setDefault(chosen && !chosen->isEmpty() ? QLocale(chosen->first()) : QLocale::system());
    const QStringList localisations = preferredLocalisations(shippedLocalisations(folder), languages);

    auto translator = std::make_unique<QTranslator>();
    // With English, or when the table cannot be loaded, no translator is kept and the texts show
    // their keys.
    if (localisations.first() == english ||
        !translator->load(tablePrefix + localisations.first() + tableSuffix, folder))
        translator.reset();

    // Keeps the replaced translator alive until it has been removed from the application below.
    std::unique_ptr<QTranslator> previous;
    QTranslator *installed = translator.get();
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        // Translator and table list change under one lock, so another thread does not see one
        // without the other.
        previous = std::exchange(s.translator, std::move(translator));
        s.interfaceLocalisations = localisations;
    }
    // Outside the lock: installing sends a language-change event whose handlers may call plural().
    if (previous)
        QCoreApplication::removeTranslator(previous.get());
    if (installed)
        QCoreApplication::installTranslator(installed);
}

QStringList interfaceLocalisations()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.interfaceLocalisations;
}

} // namespace AppLanguage
