#pragma once

#include "AboutColumn.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class AppModel;
class UpdateRow;

Q_MOC_INCLUDE("UpdateRow.h")

// The about section: the product, its version and build, whether the maker's server answers, the maker's
// links and support, and the explanation of the two selves with its three columns. Addresses only go to the
// system's opener; nothing here needs the network.
class AboutSettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(bool serverOK READ serverOK NOTIFY serverChanged)
    Q_PROPERTY(QString serverText READ serverText NOTIFY serverChanged)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString siteHost READ siteHost CONSTANT)
    // Each an AboutColumn.
    Q_PROPERTY(QVariantList columns READ columns CONSTANT)
    // The updater's line under the links; none where there is no updater.
    Q_PROPERTY(UpdateRow *updates READ updates CONSTANT)

public:
    static const QUrl site;     // the maker's web site, https without a trailing slash
    static const QUrl appStore; // the maker's phone app in its store

    struct Parts
    {
        AppModel &model;
        QString version; // empty shows "dev"
        QString build;   // empty shows "0"
        std::function<void(QUrl)> open;
        UpdateRow *updates = nullptr;
    };

    explicit AboutSettings(Parts parts, QObject *parent = nullptr);

    QString versionLine() const;
    bool serverOK() const;
    QString serverText() const;
    QString supportAddress() const;
    QString siteHost() const;
    QVariantList columns() const;
    UpdateRow *updates() const { return m_parts.updates; }

    // The address of a link by name: "privacy", "terms", "support", "account", "site" or "appStore";
    // empty for any other name.
    Q_INVOKABLE static QUrl link(const QString &name);
    Q_INVOKABLE void openLink(const QString &name) const;
    // Opens a new support e-mail in the user's mail program.
    Q_INVOKABLE void contactSupport() const;

Q_SIGNALS:
    void serverChanged();

private:
    Parts m_parts;
};
