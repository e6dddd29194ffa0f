#pragma once

#include "SoundEffect.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppModel;
class Defaults;

// The first run's last step: the companion's figures to choose from (those that are not sacred), the chosen
// figure's line, the three global shortcuts in this desktop's keys, the first look (offered only with AI sharing
// on and an account signed in) and the hint to sign in.
class ReadyStepModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    // Each: id, name (translated).
    Q_PROPERTY(QVariantList figures READ figures CONSTANT)
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QString chosenLine READ chosenLine NOTIFY changed)
    // Each: keys, text (translated).
    Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(Offer offer READ offer NOTIFY changed)

public:
    enum class Offer {
        Nothing,    // signed in with AI sharing off
        FirstLook,  // "Try a quibra now"
        SignInHint, // signed out
    };
    Q_ENUM(Offer)

    ReadyStepModel(AppModel &model, const Defaults &defaults, QObject *parent = nullptr);

    QVariantList figures() const;
    // The chosen figure's id as stored; a tile is selected only when its id equals it.
    QString chosen() const;
    // The chosen figure's kind and note, of the default figure for an id the catalogue lacks.
    QString chosenLine() const;
    static QVariantList shortcuts();
    Offer offer() const;

    // Makes the figure the companion, with the select sound.
    Q_INVOKABLE void choose(const QString &id);
    // Starts the first look; only while it is offered.
    Q_INVOKABLE void tryFirstLook();

Q_SIGNALS:
    void changed();
    void soundRequested(SoundEffect effect);

private:
    AppModel &m_model;
    const Defaults &m_defaults;
};
