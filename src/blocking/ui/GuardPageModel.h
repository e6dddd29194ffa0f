#pragma once

#include "AppPickerEntry.h"
#include "GuardFocusCard.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AlertPresenter;
class AppModel;
class Clock;
class Defaults;

Q_MOC_INCLUDE("AppModel.h")

// The rules behind the guard page, the app picker and the faith guards card: every text choice and
// computed value the views show, and the actions they take through the central model's hooks. It keeps
// no blocking state of its own; the lists come from the model. The chosen faith is stored under
// "faithGuard", shared with the faith pages.
class GuardPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    // The built-in categories in catalogue order: id, title, detail, symbol, vice, viceMeaning (translated)
    // and on.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY listsChanged)
    // The central model, whose lists the page shows.
    Q_PROPERTY(AppModel *model READ model CONSTANT)
    // The traditions in order: id, tradition, symbol, intro, items (category, title, symbol, why, on,
    // enabled), hasRestDay, selected.
    Q_PROPERTY(QVariantList traditions READ traditions NOTIFY chosenStateChanged)
    Q_PROPERTY(QString faith READ faith WRITE setFaith NOTIFY faithChanged)
    Q_PROPERTY(QString faithStatus READ faithStatus NOTIFY faithChanged)
    // The chosen tradition as in `traditions`; null when none is chosen.
    Q_PROPERTY(QVariant chosen READ chosen NOTIFY chosenStateChanged)
    Q_PROPERTY(bool hasChosen READ hasChosen NOTIFY faithChanged)

    // Mirrors of the model's lists in the form the views use.
    Q_PROPERTY(bool anythingOn READ anythingOn NOTIFY listsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY listsChanged)
    Q_PROPERTY(QString ownStatus READ ownStatus NOTIFY listsChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY listsChanged)
    Q_PROPERTY(GuardFocusCard focusCard READ focusCard NOTIFY listsChanged)
    Q_PROPERTY(bool browserNoteShown READ browserNoteShown NOTIFY listsChanged)
    // What to do when a browser in front has not got our extension, and where the extension is.
    Q_PROPERTY(QString browserNote READ browserNote CONSTANT)

    // The all-on button and the rest day of the chosen tradition.
    Q_PROPERTY(bool allOn READ allOn NOTIFY chosenStateChanged)
    Q_PROPERTY(QString allOnTitle READ allOnTitle NOTIFY chosenStateChanged)
    Q_PROPERTY(bool hasRestDay READ hasRestDay NOTIFY faithChanged)
    Q_PROPERTY(QString restButtonTitle READ restButtonTitle NOTIFY faithChanged)
    Q_PROPERTY(QString restNote READ restNote NOTIFY faithChanged)
    Q_PROPERTY(QString restDialogTitle READ restDialogTitle NOTIFY faithChanged)
    Q_PROPERTY(QString restLockTitle READ restLockTitle NOTIFY faithChanged)
    Q_PROPERTY(QString restMessage READ restMessage NOTIFY faithChanged)

    // The app picker: its search text (as typed) and the installed apps whose name contains it in any case,
    // in the model's order: bundleID, name, url, iconSource, blocked.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QVariantList shownApps READ shownApps NOTIFY shownAppsChanged)

    // The one unfolded row of the page: the faith guards, a category (openCategory, its id) or the user's own list.
    Q_PROPERTY(Row openRow READ openRow NOTIFY openRowChanged)
    Q_PROPERTY(QString openCategory READ openCategory NOTIFY openRowChanged)

    // False where other apps' windows cannot be hidden (a Wayland session): the page then says so.
    Q_PROPERTY(bool appsEnforceable READ appsEnforceable CONSTANT)
    Q_PROPERTY(QString unavailableNote READ unavailableNote CONSTANT)

public:
    enum class Row { None, Faith, Category, Own };
    Q_ENUM(Row)

    static const QString faithKey; // "faithGuard"

    // extensionFolder: where our browser extension's files are, for the browser note.
    GuardPageModel(AppModel &model, Defaults &defaults, Clock &clock, AlertPresenter &alerts, bool appsEnforceable,
                   QString extensionFolder = {}, QObject *parent = nullptr);

    QVariantList categories() const;
    AppModel *model() const { return &m_model; }
    QVariantList traditions() const;
    QString faith() const;
    void setFaith(const QString &id);
    QString faithStatus() const;
    QVariant chosen() const;
    bool hasChosen() const { return chosen().isValid(); }
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    // The installed apps whose names hold the search, each an AppPickerEntry.
    QVariantList shownApps() const;

    bool anythingOn() const;
    QString summary() const;
    QString ownStatus() const;
    bool isLocked() const;
    GuardFocusCard focusCard() const;
    Row openRow() const { return m_openRow; }
    QString openCategory() const { return m_openCategory; }
    bool browserNoteShown() const;
    QString browserNote() const;

    bool allOn() const;
    QString allOnTitle() const;
    bool hasRestDay() const { return !restButtonTitle().isEmpty(); }
    QString restButtonTitle() const;
    QString restNote() const;
    QString restDialogTitle() const;
    QString restLockTitle() const;
    QString restMessage() const;

    bool appsEnforceable() const { return m_appsEnforceable; }
    static QString unavailableNote();

    // The seconds from now until 07:00 of the next calendar day, local time.
    Q_INVOKABLE double untilMorning() const;
    // A chip: choosing the chosen tradition again clears the choice.
    Q_INVOKABLE void chooseTradition(const QString &id);
    Q_INVOKABLE bool isCategoryOn(const QString &id) const;
    // A category switch; switching off goes through the unblock flow behind the model.
    Q_INVOKABLE void setCategory(const QString &id, bool on);
    // An item switch of the faith card is disabled while a lock holds and the category is on.
    Q_INVOKABLE bool itemSwitchEnabled(const QString &id) const;
    Q_INVOKABLE void turnAllOn();
    // The rest-day button: asks, and on "Lock" switches social and video on and then asks for the lock of
    // the rest day's length.
    Q_INVOKABLE void keepRestDay();
    // A tapped row unfolds and folds the one unfolded before; tapping the unfolded row folds it.
    Q_INVOKABLE void toggleRow(GuardPageModel::Row row);
    Q_INVOKABLE void toggleCategory(const QString &id);

    // The site field: "Block" is enabled once the text has a dot; submitting hands the text on as typed.
    Q_INVOKABLE bool siteButtonEnabled(const QString &text) const;
    Q_INVOKABLE bool submitSite(const QString &text);
    Q_INVOKABLE void unblockApp(const QString &bundleID, const QString &name);
    Q_INVOKABLE void unblockSite(const QString &host);
    Q_INVOKABLE void lockFor(double seconds);

    Q_INVOKABLE bool isAppBlocked(const QString &bundleID) const;
    Q_INVOKABLE void setAppBlocked(const QString &bundleID, bool on);
    // The picker opens with an empty search; the apps are read when none are known yet.
    Q_INVOKABLE void pickerOpened();

Q_SIGNALS:
    void faithChanged();
    void listsChanged();
    void chosenStateChanged();
    void searchChanged();
    void shownAppsChanged();
    void openRowChanged();

private:
    AppModel &m_model;
    Defaults &m_defaults;
    Clock &m_clock;
    AlertPresenter &m_alerts;
    bool m_appsEnforceable;
    QString m_extensionFolder;
    QString m_search;
    Row m_openRow = Row::None;
    QString m_openCategory;

    void unfold(Row row, const QString &category);
};
