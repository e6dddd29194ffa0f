/*
 * Supplies the last step's figures, shortcuts and offer, read afresh from the central model and
 * the stored settings at each call. It keeps no copy of the choice or the consent, so the signals
 * connected in the constructor only tell the view to read again. Choosing a figure and starting
 * the first look are handed to the central model.
 */
#include "ReadyStepModel.h"

#include "AllowStepModel.h"
#include "AppModel.h"
#include "Defaults.h"
#include "Language.h"
#include "Vellmoras.h"

#include <QVariantMap>

ReadyStepModel::ReadyStepModel(AppModel &model, const Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
{
    connect(&m_model, &AppModel::guideChanged, this, &ReadyStepModel::changed);
    connect(&m_model, &AppModel::signedInChanged, this, &ReadyStepModel::changed);
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        // The signal names the key that changed; only the sharing consent affects offer(), so
        // other settings cause no refresh.
        if (key == QLatin1String(AllowStepModel::sharingKey))
            Q_EMIT changed();
    });
}

QVariantList ReadyStepModel::figures() const
{
    QVariantList list;
    for (const Vellmoras::Guide &guide : Vellmoras::all()) {
        if (!guide.sacred)
            list.append(QVariantMap{{QStringLiteral("id"), guide.id}, {QStringLiteral("name"), ::tr(guide.name)}});
    }
    return list;
}

QString ReadyStepModel::chosen() const
{
    return m_model.guide();
}

QString ReadyStepModel::chosenLine() const
{
    // The untranslated kind and note come from the catalogue and are translated at each read.
    const Vellmoras::Guide &guide = Vellmoras::guide(m_model.guide());
    return ::tr(guide.kind) + QStringLiteral(" · ") + ::tr(guide.note);
}

QVariantList ReadyStepModel::shortcuts()
{
    const auto line = [](const char *keys, const QString &text) {
        return QVariantMap{{QStringLiteral("keys"), QString::fromLatin1(keys)}, {QStringLiteral("text"), text}};
    };
    return {line("Ctrl+Alt+Space", ::tr("Tap to ask about anything. Hold to draw on the screen and say what you "
                                        "want; let go to ask. Esc closes.")),
            line("Ctrl+Alt+A", ::tr("Rudiz Ov: hear your higher self and focus on the one thing.")),
            line("Ctrl+Alt+B", ::tr("Block the app or site in front of you."))};
}

ReadyStepModel::Offer ReadyStepModel::offer() const
{
    // Sign-in is tested before the consent, so a signed-out user gets the hint whether sharing is
    // on or off.
    if (!m_model.signedIn())
        return Offer::SignInHint;
    const bool sharing = m_defaults.boolean(QString::fromLatin1(AllowStepModel::sharingKey)).value_or(false);
    return sharing ? Offer::FirstLook : Offer::Nothing;
}

void ReadyStepModel::choose(const QString &id)
{
    // The sound plays even for the figure already chosen, as nothing is compared here.
    Q_EMIT soundRequested(SoundEffect::Select);
    m_model.setGuide(id);
}

void ReadyStepModel::tryFirstLook()
{
    // Worked out again at the call, so a press that arrives after signing out or withdrawing the
    // consent does nothing.
    if (offer() == Offer::FirstLook)
        m_model.callFirstQuibra();
}
