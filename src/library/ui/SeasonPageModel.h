#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BrowserOpener;
class DharmaStore;

// The pivot-season page: the ask while there is no season, and then the season's phase, its three lists, the
// companion to talk it over with, and its end (without asking, as the page has always done).
class SeasonPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(bool active READ active NOTIFY seasonChanged)
    Q_PROPERTY(QString headerLine READ headerLine NOTIFY shownChanged)
    Q_PROPERTY(QString askHint READ askHint NOTIFY shownChanged)
    Q_PROPERTY(QString talkTitle READ talkTitle NOTIFY shownChanged)
    Q_PROPERTY(QString seasonEyebrow READ seasonEyebrow NOTIFY seasonChanged)
    // The phase's position among ending, between and beginning; between while there is no season.
    Q_PROPERTY(int phase READ phase NOTIFY seasonChanged)
    Q_PROPERTY(QStringList phaseLabels READ phaseLabels CONSTANT)
    // title, placeholder and items of the three lists: outgrowing, holding steady, emerging.
    Q_PROPERTY(QVariantList lists READ lists NOTIFY seasonChanged)
    // How many lists there are: the page builds that many once and lets each follow its entry in lists, so adding
    // to one list leaves the others' fields (their text and the keys) alone.
    Q_PROPERTY(int listCount READ listCount CONSTANT)
    Q_PROPERTY(QVariantMap verse READ verse CONSTANT)

public:
    struct Services
    {
        DharmaStore &dharma;
        BrowserOpener &browser;
        std::function<QString()> companionName;
        std::function<void(const QString &, const QStringList &, const QString &)> talk;
        QString localeName; // the season's date
    };

    explicit SeasonPageModel(Services services, QObject *parent = nullptr);

    bool active() const;
    QString headerLine() const;
    QString askHint() const;
    QString talkTitle() const;
    QString seasonEyebrow() const;
    int phase() const;
    QStringList phaseLabels() const;
    QVariantList lists() const;
    static int listCount();
    QVariantMap verse() const;

    Q_INVOKABLE void shown() { Q_EMIT shownChanged(); }
    Q_INVOKABLE void start();
    Q_INVOKABLE void end();
    Q_INVOKABLE void setPhase(int index);
    // Adds to the list at that position the text trimmed of white space and line breaks; false when nothing is
    // left, and then the field keeps its text.
    Q_INVOKABLE bool add(int list, const QString &text);
    Q_INVOKABLE void remove(int list, int index);
    Q_INVOKABLE void talkFirst();
    Q_INVOKABLE void talkAbout();
    Q_INVOKABLE void openSource();

Q_SIGNALS:
    void seasonChanged();
    void shownChanged();

private:
    QString name() const;

    Services m_services;
};
