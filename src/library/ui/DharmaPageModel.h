#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <initializer_list>

class BrowserOpener;
class Clock;
class DharmaStore;

// The Gita's verses on one's own work, as the dharma and season pages quote them: the public-domain translation of
// Sir Edwin Arnold (The Song Celestial, 1885), with a link to its e-book.
namespace GitaVerses {

// The credit under a verse: "Bhagavad Gita 2.47 · Sir Edwin Arnold, 1885".
QString credit(const QString &verse);
// The translation's public-domain e-book.
QUrl source();
// verse, text and credit of a verse; the text's lines in straight double quotation marks.
QVariantMap verse(const QString &verse, std::initializer_list<const char *> lines);

} // namespace GitaVerses

// The dharma page: the statement and its Save rule, the earlier wordings newest first, the Evening evidence of the
// last 30 days, the three verses, and the companion asked to find or test the statement.
class DharmaPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString statement READ statement NOTIFY statementChanged)
    Q_PROPERTY(QString cardEyebrow READ cardEyebrow NOTIFY statementChanged)
    // text and date of each earlier wording, newest first.
    Q_PROPERTY(QVariantList drafts READ drafts NOTIFY statementChanged)
    Q_PROPERTY(bool hasDrafts READ hasDrafts NOTIFY statementChanged)
    Q_PROPERTY(QString findTitle READ findTitle NOTIFY shownChanged)
    Q_PROPERTY(QString note READ note NOTIFY shownChanged)
    Q_PROPERTY(bool evidenceShown READ evidenceShown NOTIFY evidenceChanged)
    // count and label of the five figures: kept, half, let go, then for the work and for what it got you.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY evidenceChanged)
    Q_PROPERTY(QVariantList verses READ verses CONSTANT)
    // The field's text as the user edits it, and Save enabled while it, trimmed, differs from the stored statement:
    // asked again on every edit and every change of the statement, so Save turns off once it is saved.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY saveEnabledChanged)

public:
    struct Services
    {
        DharmaStore &dharma;
        const Clock &clock;
        BrowserOpener &browser;
        std::function<QString()> companionName;
        // Starts a new conversation on a focus (title, facts, ask) and shows the chat page.
        std::function<void(const QString &, const QStringList &, const QString &)> talk;
        QString localeName; // the drafts' dates
    };

    explicit DharmaPageModel(Services services, QObject *parent = nullptr);

    QString statement() const;
    QString cardEyebrow() const;
    QVariantList drafts() const;
    bool hasDrafts() const;
    QString findTitle() const;
    QString note() const;
    bool evidenceShown() const;
    QVariantList figures() const;
    QVariantList verses() const;
    QString draft() const { return m_draft; }
    void setDraft(const QString &text);
    bool saveEnabled() const { return canSave(m_draft); }

    // The page is shown: the field takes the stored statement again and the evidence is counted anew.
    Q_INVOKABLE void shown();
    // Save is enabled while the field's text, trimmed, differs from the stored statement.
    bool canSave(const QString &text) const;
    Q_INVOKABLE void save(const QString &text);
    // Asks the companion to help find the dharma, or to test the stored statement.
    Q_INVOKABLE void find();
    Q_INVOKABLE void openSource();

Q_SIGNALS:
    void statementChanged();
    void evidenceChanged();
    void shownChanged();
    void draftChanged();
    void saveEnabledChanged();

private:
    Services m_services;
    QString m_draft;
};
