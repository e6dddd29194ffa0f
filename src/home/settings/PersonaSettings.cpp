/*
 * Turns the companion's choices into labels and option lists for QML, and writes the user's picks
 * back. The state lives in two places: figure, nickname and voice in AppModel, and persona, style,
 * depth and the floating button's setting in Defaults. Nothing is cached here, so getters work out
 * their result at each read. Setters do not emit; a change in either store returns through the
 * constructor's connections as the single changed signal, which makes QML read the dependent
 * properties again.
 */
#include "PersonaSettings.h"

#include "AppModel.h"
#include "Defaults.h"
#include "Language.h"
#include "SettingChoices.h"
#include "Vellmoras.h"
#include "VoiceButtonController.h"

const QString PersonaSettings::personaKey = QStringLiteral("vellmoraPersona");
const QString PersonaSettings::styleKey = QStringLiteral("vellmoraStyle");
const QString PersonaSettings::depthKey = QStringLiteral("vellmoraReplyDepth");

namespace {

using SettingChoices::Choice;
using SettingChoices::option;

// The first value must stay the same as the fallback in style(), so that an unset style has an
// entry in the list.
constexpr Choice styleChoices[] = {{"balanced", QT_TRID_NOOP("Match how I talk")},
                                   {"heart", QT_TRID_NOOP("Heart first")},
                                   {"head", QT_TRID_NOOP("Head first")}};
constexpr Choice depthChoices[] = {{"", QT_TRID_NOOP("As it fits")},
                                   {"brief", QT_TRID_NOOP("Short and direct")},
                                   {"deep", QT_TRID_NOOP("Deep and thoughtful")}};

// Holds neither value nor label, so code that walks an option list must expect entries without
// them.
const QVariantMap divider{{QStringLiteral("divider"), true}};

// "warm & encouraging" -> "Warm & Encouraging".
QString capitalisedWords(const QString &text)
{
    // Works on a copy, changing characters in place; QChar::toUpper gives one character for one,
    // so the length stays the same.
    QString result = text;
    bool start = true;
    for (QChar &c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only white space starts a new word: "self-aware" becomes "Self-aware". A sign such as
        // "&" uses up the start, and the space after it sets it again.
        start = c.isSpace();
    }
    return result;
}

} // namespace

PersonaSettings::PersonaSettings(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // These signals have the same signature, so their member pointers fit one list. The signed-in
    // state is among them because hearEnabled() depends on it.
    for (auto signal : {&AppModel::guideChanged, &AppModel::guideNicknameChanged, &AppModel::guideVoiceChanged,
                        &AppModel::signedInChanged})
        connect(&m_parts.model, signal, this, &PersonaSettings::changed);
    // Defaults sends one signal for all keys; a new setting read from it here must be added to
    // this test, or QML would keep showing its old value.
    connect(&m_parts.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == personaKey || key == styleKey || key == depthKey || key == VoiceButtonController::settingKey)
            Q_EMIT changed();
    });
}

QString PersonaSettings::name() const
{
    const QString nickname = m_parts.model.guideNickname();
    // Trimming is only for the test. A nickname of blanks gives way to the figure's name, while
    // one such as " Sol " is returned with its blanks.
    return nickname.trimmed().isEmpty() ? Vellmoras::guide(m_parts.model.guide()).name : nickname;
}

QString PersonaSettings::figure() const
{
    return Vellmoras::guide(m_parts.model.guide()).id;
}

QString PersonaSettings::figureTitle() const
{
    const Vellmoras::Guide &guide = Vellmoras::guide(m_parts.model.guide());
    // The figure's name is used as it stands; only its kind is translated.
    return guide.name + QStringLiteral(" · ") + ::tr(guide.kind);
}

QString PersonaSettings::figureNote() const
{
    // Translated first, since the lookup needs the text as it is stored, then capitalised in the
    // user's language.
    return capitalisedWords(::tr(Vellmoras::guide(m_parts.model.guide()).note));
}

QVariantList PersonaSettings::figureOptions() const
{
    QVariantList list;
    for (const Vellmoras::Guide &guide : Vellmoras::all())
        list.append(option(guide.id, guide.name + QStringLiteral(" · ") + ::tr(guide.kind)));
    return list;
}

void PersonaSettings::chooseFigure(const QString &id)
{
    m_parts.model.setGuide(id);
}

QString PersonaSettings::nickname() const
{
    return m_parts.model.guideNickname();
}

void PersonaSettings::setNickname(const QString &nickname)
{
    m_parts.model.setGuideNickname(nickname);
}

QString PersonaSettings::ownLabel() const
{
    return ::trf("%@'s own", Vellmoras::guide(m_parts.model.guide()).name);
}

int PersonaSettings::level() const
{
    // Worked out from the points at each call, so a new total counts at the next read. Without a
    // callback the level is that of 0 points.
    return Vellmoras::journeyLevel(m_parts.essencePoints ? m_parts.essencePoints() : 0);
}

QString PersonaSettings::persona() const
{
    return m_parts.defaults.text(personaKey).value_or(QString());
}

QString PersonaSettings::personaLabel() const
{
    const QString stored = persona();
    for (const Vellmoras::Persona &persona : Vellmoras::personas()) {
        // The stored id is matched without a level check. An empty or unknown id falls through to
        // the figure's own manner.
        if (persona.id == stored)
            return ::tr(persona.name);
    }
    return ownLabel();
}

QVariantList PersonaSettings::personaOptions() const
{
    // The empty id at the top is the way back to the figure's own manner; choosePersona() treats
    // it separately.
    QVariantList list{option(QString(), ownLabel()), divider};
    const int reached = level();
    for (const Vellmoras::Persona &persona : Vellmoras::personas()) {
        // A locked persona stays in the list, disabled and showing its level. Reaching the level
        // exactly unlocks it: for a minimum of 3, level 2 gives "unlocks at level 3" and level 3
        // gives the name with its note.
        if (reached < persona.minLevel)
            list.append(option(
                persona.id, ::trf("%@ · unlocks at level %lld", ::tr(persona.name), qint64(persona.minLevel)), false));
        else
            list.append(option(persona.id, ::tr(persona.name) + QStringLiteral(" · ") + ::tr(persona.note)));
    }
    return list;
}

void PersonaSettings::choosePersona(const QString &id)
{
    // Going back to the figure's own manner needs no level. It stores an empty text, which
    // persona() returns just as it does when nothing is stored.
    if (id.isEmpty()) {
        m_parts.defaults.setText(personaKey, QString());
        return;
    }
    for (const Vellmoras::Persona &persona : Vellmoras::personas()) {
        // QML can pass any id, so the level is tested here as well as in the option list. A locked
        // or unknown id leaves the stored persona as it was.
        if (persona.id == id && level() >= persona.minLevel) {
            m_parts.defaults.setText(personaKey, id);
            return;
        }
    }
}

QString PersonaSettings::voice() const
{
    return m_parts.model.guideVoice();
}

QString PersonaSettings::voiceLabel() const
{
    // A chosen voice shows by its name alone. With none chosen, the label names the current
    // figure's voice, and so changes with the figure.
    if (!voice().isEmpty())
        return Vellmoras::voiceName(voice());
    const Vellmoras::Guide &guide = Vellmoras::guide(m_parts.model.guide());
    return ::trf("%@'s own · %@", guide.name, Vellmoras::voiceName(guide.voice));
}

QVariantList PersonaSettings::voiceOptions() const
{
    const Vellmoras::Guide &guide = Vellmoras::guide(m_parts.model.guide());
    // Built with the same wording as voiceLabel(), so the entry and the label shown for it agree.
    QVariantList list{option(QString(), ::trf("%@'s own · %@", guide.name, Vellmoras::voiceName(guide.voice))),
                      divider};
    for (const Vellmoras::Voice &voice : Vellmoras::voices())
        list.append(option(voice.id, voice.name));
    return list;
}

void PersonaSettings::chooseVoice(const QString &id)
{
    m_parts.model.setGuideVoice(id);
}

QString PersonaSettings::hearLabel() const
{
    return ::trf("Hear %@", name());
}

bool PersonaSettings::hearEnabled() const
{
    return m_parts.model.signedIn();
}

void PersonaSettings::hear()
{
    // The button's state is only a hint to QML, so a call while signed out is stopped here too.
    if (!hearEnabled())
        return;
    // The greeting uses name(), so a nickname is heard as the user typed it.
    m_parts.model.speechOutput().speak(::trf("Hi, I'm %@. I'm here whenever you need me.", name()));
}

QString PersonaSettings::styleTitle() const
{
    return ::trf("How %@ talks", name());
}

QString PersonaSettings::style() const
{
    return m_parts.defaults.text(styleKey).value_or(QStringLiteral("balanced"));
}

QString PersonaSettings::styleLabel() const
{
    return SettingChoices::label(styleChoices, style());
}

QVariantList PersonaSettings::styleOptions() const
{
    return SettingChoices::options(styleChoices);
}

void PersonaSettings::chooseStyle(const QString &value)
{
    // Nothing is emitted here, since the changed signal for this key comes by way of Defaults.
    m_parts.defaults.setText(styleKey, value);
}

QString PersonaSettings::depth() const
{
    return m_parts.defaults.text(depthKey).value_or(QString());
}

QString PersonaSettings::depthLabel() const
{
    return SettingChoices::label(depthChoices, depth());
}

QVariantList PersonaSettings::depthOptions() const
{
    return SettingChoices::options(depthChoices);
}

void PersonaSettings::chooseDepth(const QString &value)
{
    m_parts.defaults.setText(depthKey, value);
}

bool PersonaSettings::floatingButton() const
{
    // Read from the controller, not from the stored setting, so the switch shows the state the
    // controller goes by.
    return m_parts.voiceButton.enabled();
}

void PersonaSettings::setFloatingButton(bool on)
{
    // The setting is written before refresh(), because the controller acts on it there.
    m_parts.defaults.setBoolean(VoiceButtonController::settingKey, on);
    // Shows the button when on; when off, hides it unless a conversation is tucked away in it.
    m_parts.voiceButton.refresh();
}

QString PersonaSettings::footnote() const
{
    // The placeholder takes name(), so the text follows both the nickname and the figure, which is
    // why its property has a notify signal.
    return ::trf("The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and "
                 "voice mode and reads replies aloud. Your choice stays on this computer for now.",
                 name());
}
