#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Defaults;
class QQmlEngine;
class QJSEngine;

// The companion's chosen figure as the round face draws it: the id stored under "vellmoraGuide" ("lamp" when
// absent), followed live, and the small picture of a figure. The figure catalogue belongs to the companion, which
// installs the look-up of pictures with setPictures(); before that (a view test) no figure has a picture and the
// face draws its symbol.
class ChosenFigure : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString id READ id NOTIFY idChanged)

public:
    static inline const QString key = QStringLiteral("vellmoraGuide");
    static inline const QString defaultID = QStringLiteral("lamp");
    // A figure's small picture; an empty address when it has none.
    using Pictures = std::function<QUrl(const QString &figure)>;

    // Without settings (a view test) the chosen figure is always the default one.
    explicit ChosenFigure(const Defaults *defaults, QObject *parent = nullptr);
    ~ChosenFigure() override;

    QString id() const;

    // The small picture of a figure, of the chosen one when none is named; empty when it has none.
    Q_INVOKABLE QUrl picture(const QString &figure) const;
    // The stand-in symbol's size in a face of the given side: 0.46 of it, never below 10.
    Q_INVOKABLE static qreal symbolSize(qreal side);

    static void setPictures(Pictures pictures);

    // The figure views of this engine reach as the ChosenFigure singleton; it must outlive the engine's views.
    // An engine without one gives its views one of their own without settings.
    static void provide(QQmlEngine &engine, ChosenFigure &figure);
    static ChosenFigure *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void idChanged();

private:
    const Defaults *m_defaults;
};
