#pragma once

#include "Format.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Defaults;

// User-visible texts. The English text is the key; each offered language has a table of
// translations (i18n/vellmora_<folder>.ts, built into the program), and a text without a
// translation shows its key.
//
// Write keys as plain string literals, tr("Speak as") and trf("%lld of %lld allowed", n, 5), so
// that `update_translations` finds them. Inside a QObject class write ::tr(...), since the class's
// own tr() would hide this one. A text handed on untranslated (to a view or control that translates
// it) is marked QT_TRID_NOOP("...").

// The translation of key; the empty key is returned as it is, without a look-up.
QString tr(const char *key);
QString tr(const QString &key);

// The translation of key filled as a printf-style format ("%lld", "%d", "%@", "%%", "%1$@", ...),
// without locale.
template <typename... Arguments> QString trf(const QString &key, const Arguments &...arguments)
{
    return Format::printf(tr(key), QList<Format::Argument>{Format::Argument(arguments)...});
}
template <typename... Arguments> QString trf(const char *key, const Arguments &...arguments)
{
    return trf(QString::fromUtf8(key), arguments...);
}

// The translation of a text holding a count, written %n, in the form the interface language uses for that count:
// key is the English text for every count but one, and each table holds its language's plural forms of it. English,
// which has no table, writes one for a count of 1. trn("%n prayers", "%n prayer", 3) reads "3 prayers".
QString trn(const char *key, const char *one, qint64 count);

// The English plural ending after a number: "s" when count is not 1 and the interface was loaded in
// English (or in no language yet), otherwise the empty text.
QString plural(qint64 count);

// A shortcut in Qt's portable text ("Ctrl+Q", "Ctrl+Alt+Space", "F11") as the interface shows it: the
// names of the keys in the interface language ("Strg+Q" in German), the keys' order and characters kept.
QString shortcutText(const QString &portable);

// The languages the application offers, the user's choice among them, and the one in effect.
namespace AppLanguage {

struct Option
{
    QString code;   // stored as the choice and sent to the server
    QString name;   // the language's own name, shown in the picker
    QString speech; // the locale of speech recognition and speech output

    // The name of this language's translation table: "zh-Hans" for "zh-CN", "pt-BR" for "pt",
    // otherwise the code.
    QString lproj() const;
    bool operator==(const Option &other) const = default;
};

// The 13 offered languages, English first.
const QList<Option> &options();

// The stored choice: the text under "appLanguage", or "auto".
QString choice(const Defaults &defaults);
// Stores the choice under "appLanguage" and the interface language for the next start under
// "AppleLanguages": removed for "auto", else a list with the option's table name (or the text
// itself when no option has that code).
void setChoice(Defaults &defaults, const QString &code);

// The option in effect: the chosen one, or autoMatch() in automatic mode or for an unknown code.
Option current(const Defaults &defaults);
// The option automatic mode selects: the language the interface was loaded in, else the first of
// the system's languages that an option matches, else English.
Option autoMatch();
// The code of current() at its first use in the process, unchanged afterwards.
QString launchedIn(const Defaults &defaults);

// The system's preferred languages, first choice first (QLocale::system().uiLanguages() unless
// replaced, as tests do).
QStringList systemLanguages();
void setSystemLanguages(std::function<QStringList()> source);

// The first option that one of the languages matches, trying the languages in order and the
// options in table order; nothing when none does.
std::optional<Option> matchLanguages(const QStringList &languages);

// The translation tables found in folder ("vellmora_<name>.qm"), with "en" for the English text.
QStringList shippedLocalisations(const QString &folder = QStringLiteral(":/i18n"));
// The shipped tables that best serve the preferred languages, in their order; "en" when none does.
QStringList preferredLocalisations(const QStringList &shipped, const QStringList &languages);

// Loads the interface language once at start: the tables of folder matched against "AppleLanguages"
// when it is set, else against the system's languages. Installs that table's translator (replacing
// an earlier one) and fixes interfaceLocalisations() for plural() and autoMatch().
void loadInterface(const Defaults &defaults, const QString &folder = QStringLiteral(":/i18n"));
// The tables the interface was loaded in, best first; empty before loadInterface().
QStringList interfaceLocalisations();

} // namespace AppLanguage
