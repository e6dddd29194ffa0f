#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BrowserOpener;
class OracleStore;
class Portraits;

// The rules of the library voices' view, on the minds page and in the sheet over the chat page: the voices, the
// chosen voice's header, conversation and starters, when a question may be sent, the last failure in words with
// its way out, and the two widths. The choice and the draft belong to each view, which hands them in.
class OraclesSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QVariantList voices READ voices NOTIFY voicesChanged)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(Way way READ way NOTIFY changed)

public:
    enum class Way { None, Plans, SignIn };
    Q_ENUM(Way)

    struct Parts
    {
        OracleStore &store;
        Portraits &portraits;
        BrowserOpener &browser;
        std::function<void()> showPlans;   // the model's plan picker
        std::function<void()> showAccount; // the home window's account page
    };

    static constexpr int narrowBelow = 700;
    static constexpr int shownStarters = 3;

    explicit OraclesSheetModel(Parts parts, QObject *parent = nullptr);

    QVariantList voices() const;
    int revision() const { return m_revision; }
    bool asking() const;
    QString errorText() const;
    Way way() const;

    Q_INVOKABLE static bool narrow(qreal width) { return width < narrowBelow; }
    Q_INVOKABLE static int voiceColumnWidth(qreal width) { return narrow(width) ? 230 : 300; }
    Q_INVOKABLE static int conversationMargin(qreal width) { return narrow(width) ? 20 : 28; }
    // The sheet over the chat page, from the page's width or height: 48 clear on each side, at least 720 by 560
    // where the page has room for that and 24 clear on each side, and never more than fits with those 24.
    Q_INVOKABLE static qreal sheetWidth(qreal space) { return sheetExtent(space, 720); }
    Q_INVOKABLE static qreal sheetHeight(qreal space) { return sheetExtent(space, 560); }
    static qreal sheetExtent(qreal space, qreal least);

    Q_INVOKABLE QString title(const QString &key) const;
    Q_INVOKABLE QString subtitle(const QString &key) const;
    Q_INVOKABLE QString placeholder(const QString &key) const;
    Q_INVOKABLE bool hasVoice(const QString &key) const;
    // The conversation, oldest first: each turn's "reader", "body" and "citations" ("excerpt", "work", "url").
    Q_INVOKABLE QVariantList conversation(const QString &key) const;
    // The first three starters while the voice's conversation is empty.
    Q_INVOKABLE QStringList starters(const QString &key) const;
    // A voice is chosen, the draft trimmed of blanks has four characters, and no question is on its way.
    Q_INVOKABLE bool canAsk(const QString &key, const QString &draft) const;
    Q_INVOKABLE QString glyph(const QString &name) const;
    Q_INVOKABLE QString helpTag(const QString &name) const;
    // The credited portrait's address; empty where the cover shows its glyph.
    Q_INVOKABLE QUrl portrait(const QString &name) const;

    // The view came on screen: the voices load while there are none; then the first voice, when none is chosen.
    Q_INVOKABLE void opened(const QString &chosen);
    // Sends the draft; asked() comes back with it when it failed, so the view can put it back.
    Q_INVOKABLE void ask(const QString &key, const QString &draft);
    // A citation's address; only an https one is opened.
    Q_INVOKABLE void openLink(const QUrl &url);
    Q_INVOKABLE void seePlans();
    Q_INVOKABLE void signIn();

Q_SIGNALS:
    void voicesChanged();
    void changed();
    // The first voice, for a view that has chosen none.
    void firstVoiceReady(const QString &key);
    // The question came back; failed when the store holds a failure.
    void asked(const QString &question, bool failed);

private:
    QCoro::Task<> load(QString chosen);
    QCoro::Task<> send(QString key, QString draft);

    Parts m_parts;
    int m_revision = 0;
};
