#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class YouStore;

// The people to reach on a hard night: their rows, adding one with a name and an optional phone number or e-mail
// address, and removing one without asking.
class PeopleEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    // id, name and reach of each person, in the order added.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString privacyLine READ privacyLine NOTIFY changed)

public:
    // companionName gives the companion's current name for the privacy line; without one the line names the
    // companion generically, so a page can place the editor with the store alone.
    explicit PeopleEditorModel(YouStore &store, std::function<QString()> companionName = {}, QObject *parent = nullptr);

    QVariantList rows() const;
    QString privacyLine() const;

    // Whether "Add" is enabled: a name besides spaces and tabs.
    Q_INVOKABLE bool canAdd(const QString &name) const;
    // Appends a person with a fresh id, the name and address trimmed of spaces and tabs; false without a name.
    Q_INVOKABLE bool add(const QString &name, const QString &reach);
    // Removes every entry of that id (the text of a row's id).
    Q_INVOKABLE void remove(const QString &id);

Q_SIGNALS:
    void changed();

private:
    YouStore &m_store;
    std::function<QString()> m_companionName;
};
