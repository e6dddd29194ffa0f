#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>
#include <QtQml/qqml.h>

#include <memory>
#include <stop_token>

class AlertPresenter;
class BrowserOpener;
class Defaults;
class GuideStore;

// The guides page: the catalog by category, the open guide's detail, the added guides with their voice, journal
// questions, newer editions and removal. It keeps only what is open and the chosen category; every change goes
// through the store. Each visit starts on "All" with nothing open and fetches the catalog once.
class GuidesPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY changed)
    Q_PROPERTY(bool noteShown READ noteShown NOTIFY changed)
    Q_PROPERTY(QVariantList installed READ installed NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QVariantList covers READ covers NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY changed)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)

public:
    struct Services
    {
        GuideStore &store;
        Defaults &defaults; // the home window's page
        AlertPresenter &alerts;
        BrowserOpener &browser;
    };

    static const QString all;         // "all"
    static const QString installedOf; // "installed:", before a slug

    explicit GuidesPageModel(Services services, QObject *parent = nullptr);
    ~GuidesPageModel() override;

    QString sourceLine() const;
    bool noteShown() const;
    QVariantList installed() const;
    QVariantList chips() const;
    QVariantList covers() const;
    QVariantMap detail() const;
    bool detailShown() const;
    bool emptyShown() const;
    QString category() const { return m_category; }
    QString open() const { return m_open; }

    // The page came on screen: starting afresh, and one fetch of the catalog that ends with the page.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void setCategory(const QString &category);
    // A cover's click: its detail opens, or closes when it was open.
    Q_INVOKABLE void toggleCover(const QString &slug);
    // An added guide's row opens, or closes when it was open.
    Q_INVOKABLE void toggleInstalled(const QString &slug);
    Q_INVOKABLE void install(const QString &slug);
    // Asks whether to keep the guide's board lists, then removes it; cancelling changes nothing.
    Q_INVOKABLE void remove(const QString &slug);
    Q_INVOKABLE void setPersona(const QString &slug, bool on);
    Q_INVOKABLE void setJournal(const QString &slug, bool on);
    Q_INVOKABLE void update(const QString &slug);
    Q_INVOKABLE void openBoard();
    Q_INVOKABLE void openMinds();
    Q_INVOKABLE void openLink(const QString &url);

Q_SIGNALS:
    void changed();

private:
    Services m_services;
    QString m_category;
    QString m_open;
    std::unique_ptr<std::stop_source> m_refresh;
};
