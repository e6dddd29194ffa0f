/*
 * Derives the ask page's texts from AppModel and passes the page's actions on to it. The only
 * state kept here is which row is unfolded; the voice texts are computed afresh on each read, and
 * a change in the model reaches the view through voiceChanged.
 */
#include "AskPageModel.h"

#include "AppModel.h"
#include "Language.h"

AskPageModel::AskPageModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // Both voice texts depend on several of these values, so the four signals feed one
    // notification. A new input to voiceStatus or voiceLine needs its signal added here.
    for (auto signal :
         {&AppModel::figureChanged, &AppModel::voiceOnChanged, &AppModel::voiceChanged, &AppModel::signedInChanged})
        connect(&m_model, signal, this, &AskPageModel::voiceChanged);
}

QString AskPageModel::voiceStatus() const
{
    // The leading :: picks the global tr; a plain tr would find QObject's member function instead.
    const QString base = m_model.voiceOn() ? trf("as %@", m_model.figure()) : ::tr("on screen only");
    const std::optional<SpeakerMode> voice = m_model.voice();
    // The current voice outranks the sign-in state: an offline voice is named even when signed
    // out. With no voice, or the Vellmora one, a signed-out user is told to sign in, and otherwise
    // base is shown.
    if (voice && voice->kind == SpeakerMode::Kind::Offline)
        return ::tr("offline · this computer's voice");
    if (voice && voice->kind == SpeakerMode::Kind::System)
        return ::tr("on screen only");
    return m_model.signedIn() ? base : ::tr("sign in to hear it");
}

QString AskPageModel::voiceLine() const
{
    const std::optional<SpeakerMode> voice = m_model.voice();
    // Without a voice there is no kind to explain, so the sign-in state picks the text; this also
    // guards the dereference below.
    if (!voice)
        return m_model.signedIn() ? ::tr("The Vellmora's voice is ready.")
                                  : ::tr("Sign in under Account to hear the Vellmora's voice. Without it, answers "
                                         "stay on screen.");
    switch (voice->kind) {
    case SpeakerMode::Kind::Vellmora:
        return ::tr("Speaking in the Voice Vellmora's voice (OpenAI marin).");
    case SpeakerMode::Kind::Offline:
        return ::tr("You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.");
    case SpeakerMode::Kind::System:
        return trf("Answers are on screen only right now. %@.", voice->reason);
    }
    return {};
}

QVariantList AskPageModel::shortcuts()
{
    const auto row = [](const QString &keys, const QString &what) {
        return QVariantMap{{QStringLiteral("keys"), keys}, {QStringLiteral("what"), what}};
    };
    return {
        row(QStringLiteral("Ctrl+Alt+Space"), ::tr("Tap to ask about what's under your cursor. Talk or type.")),
        row(::tr("Hold Ctrl+Alt+Space"), ::tr("Keep holding: draw around it and say what you want. Let go to ask.")),
        row(QStringLiteral("Esc"), ::tr("Close Quibra at any point.")),
        row(QStringLiteral("Ctrl+Alt+A"), ::tr("Rudiz Ov: hear your higher self, get the one thing to do, and focus.")),
        row(QStringLiteral("Ctrl+Alt+B"), ::tr("Block the app or site in front of you.")),
        row(QStringLiteral("Esc"), ::tr("Close the ask box or a drawing.")),
    };
}

QStringList AskPageModel::figures() const
{
    return AppModel::figures;
}

void AskPageModel::openRow(Row row)
{
    // With Voice open, openRow(Voice) gives None and openRow(Keys) gives Keys, so two rows are
    // never open together.
    m_open = m_open == row ? Row::None : row;
    Q_EMIT openChanged();
}

void AskPageModel::reset()
{
    m_open = Row::None;
    Q_EMIT openChanged();
}

void AskPageModel::ask()
{
    m_model.callAsk();
}

void AskPageModel::setFigure(const QString &figure)
{
    // Nothing is emitted here; the page's voice texts refresh when the model sends the signals
    // connected in the constructor. The same holds for setVoiceOn.
    m_model.setFigure(figure);
}

void AskPageModel::setVoiceOn(bool on)
{
    m_model.setVoiceOn(on);
}
