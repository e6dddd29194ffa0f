#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class YouStore;

// The values picker's rules: twelve presets and the user's own words as chips, at most three chosen.
class ValuesPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the values page")
    // value, label, chosen and enabled of each chip: the presets in order, then every chosen value that is not a
    // preset, in the order chosen.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // "2 of 3 chosen".
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool full READ full NOTIFY changed)

public:
    explicit ValuesPickerModel(YouStore &store, QObject *parent = nullptr);

    // The presets in their order; each is also the key of its translation.
    static const QStringList &presets();

    QVariantList chips() const;
    QString counter() const;
    // Three or more chosen: no more can be added.
    bool full() const;

    // A chip: removes the value when chosen, else chooses it while fewer than three are.
    Q_INVOKABLE void toggle(const QString &value);
    // Whether "Add" is enabled for the own-words field's text: something besides spaces and tabs, and room left.
    Q_INVOKABLE bool canAdd(const QString &text) const;
    // Chooses the own words, trimmed; false when refused (nothing left after trimming, already chosen, or no
    // room), and then the field keeps its text.
    Q_INVOKABLE bool addCustom(const QString &text);

Q_SIGNALS:
    void changed();

private:
    YouStore &m_store;
};
