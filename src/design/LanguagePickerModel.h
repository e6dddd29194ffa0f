#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppRelaunch;
class Defaults;
class QQmlEngine;
class QJSEngine;

// The rules of the language picker: its entries (automatic mode, a divider, then every offered
// language by its own name), which entry is chosen, storing a new choice at once, and the notice
// that the app's words change when it reopens, shown while the language in effect differs from
// the one the app was launched in. Reopening is refused while `locked` (a self-lock refuses the
// quit that a reopen needs).
class LanguagePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString choice READ choice NOTIFY choiceChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY choiceChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY choiceChanged)
    Q_PROPERTY(bool showsReopen READ showsReopen NOTIFY choiceChanged)
    Q_PROPERTY(bool reopenEnabled READ reopenEnabled NOTIFY lockedChanged)

public:
    static inline const QString automatic = QStringLiteral("auto");

    // Without a relaunch (a view test) reopening does nothing.
    explicit LanguagePickerModel(Defaults &defaults, QObject *parent = nullptr);
    LanguagePickerModel(Defaults &defaults, AppRelaunch &relaunch, QObject *parent = nullptr);
    ~LanguagePickerModel() override;

    QString choice() const { return m_choice; }
    // Each entry is {value, label, divider}.
    QVariantList entries() const;
    int selectedIndex() const;
    QString currentLabel() const;
    bool showsReopen() const;
    bool reopenEnabled() const { return !m_locked; }

    // Stores a different choice at once; choosing the current one changes nothing.
    Q_INVOKABLE void choose(const QString &code);
    // Reopens the application, unless locked.
    Q_INVOKABLE void reopen();

    bool locked() const { return m_locked; }
    void setLocked(bool locked);

    // The model views of this engine reach as the LanguagePickerModel singleton; it must outlive the engine's
    // views. An engine without one gives its views a model of their own, with choices in memory only.
    static void provide(QQmlEngine &engine, LanguagePickerModel &model);
    static LanguagePickerModel *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void choiceChanged();
    void entriesChanged();
    void lockedChanged();

private:
    Defaults &m_defaults;
    AppRelaunch *m_relaunch = nullptr;
    QString m_choice;
    bool m_locked = false;
};
