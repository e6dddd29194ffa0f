#pragma once

#include "Council.h"
#include "FieldDictation.h"
#include "FollowUpNotices.h"
#include "ReplyPictures.h"
#include "SupportCardModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ChatStore;
class ChatSummariser;
class Listener;
class Clock;
class Defaults;
class Vellmoras;
class YouStore;

// The rules of the chat page: the composer's draft and council switch, shared by the composer, the header
// and the transcript; the keys that send; which rows the transcript shows around the messages; the header's
// name and subtitle; the error row's action. It keeps only what lives while the page is on screen (the draft,
// the council switch, the measured width); everything else is read from the chat store.
class ChatPageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool council READ council WRITE setCouncil NOTIFY councilChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(bool libraryShown READ libraryShown NOTIFY libraryShownChanged)
    Q_PROPERTY(int railWidth READ railWidth NOTIFY widthChanged)

    // The header.
    Q_PROPERTY(QString companionName READ companionName NOTIFY storeChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY storeChanged)
    Q_PROPERTY(bool councilAvailable READ councilAvailable CONSTANT)
    Q_PROPERTY(bool callAvailable READ callAvailable CONSTANT)
    Q_PROPERTY(bool voiceAvailable READ voiceAvailable CONSTANT)
    Q_PROPERTY(bool meetAvailable READ meetAvailable CONSTANT)
    Q_PROPERTY(QString greeting READ greeting NOTIFY storeChanged)

    // What the transcript shows around the messages.
    Q_PROPERTY(bool met READ met NOTIFY storeChanged)
    Q_PROPERTY(bool figureShown READ figureShown NOTIFY storeChanged)
    Q_PROPERTY(bool messagesShown READ messagesShown NOTIFY storeChanged)
    Q_PROPERTY(QString supportKind READ supportKind NOTIFY storeChanged)
    Q_PROPERTY(SupportCardModel *support READ support CONSTANT)
    Q_PROPERTY(FollowUpNotices *followUps READ followUps CONSTANT)
    Q_PROPERTY(ReplyPictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString thinkingText READ thinkingText NOTIFY sendingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString errorActionTitle READ errorActionTitle NOTIFY errorChanged)
    // Why conversations are not being saved, or where an unreadable vault was moved; empty when all is well.
    Q_PROPERTY(QString vaultNotice READ vaultNotice NOTIFY vaultNoticeChanged)

    // The rows above the composer's field.
    Q_PROPERTY(bool startersShown READ startersShown NOTIFY startersShownChanged)
    // title, prefix and council of each starter chip, in order; the Council's only with a roster.
    Q_PROPERTY(QVariantList starters READ starters CONSTANT)
    Q_PROPERTY(QString focusText READ focusText NOTIFY focusChanged)
    Q_PROPERTY(QString sittingIn READ sittingIn NOTIFY sittingInChanged)

    // The composer's own dictation.
    Q_PROPERTY(bool dictationAvailable READ dictationAvailable CONSTANT)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(QString dictationHelp READ dictationHelp NOTIFY listeningChanged)

public:
    struct Services
    {
        ChatStore &chat;
        ChatSummariser &summariser;
        Defaults &defaults;
        Clock &clock;
        Vellmoras &vellmoras;
        const std::optional<Council::Roster> &roster;
        std::function<void()> showPlans;                        // opens the plans sheet
        std::function<void(const QString &)> speak;             // speaks a reply when voice is on
        std::function<void()> startCall;                        // the live voice call; none hides its button
        std::function<void()> startVoiceMode;                   // hands-free voice mode; none hides its button
        std::function<void(const QString &)> meet;              // records the first meeting with the name given
        QString localeName;                                     // for the help lines of the user's region
        std::function<void(const QString &)> copy;              // puts a text on the clipboard (a help line's number)
        std::function<std::unique_ptr<Listener>()> newListener; // dictation into the draft; none hides the mic
        std::function<void()> prepareCall = {}; // the pointer rests on the call button: the call may start soon
        ChatPictures *pictures = nullptr;       // paints the pictures replies offer; none offers none
        VisionImages *images = nullptr;         // the vision folder's pictures, for the replies that hold one
        YouStore *you = nullptr;                // the hard-night people on the support card; none shows none
    };

    // Where the composer's field gets a key: what the page does with it.
    enum class Key { Send, NewLine, Other };
    Q_ENUM(Key)

    static constexpr int narrowBelow = 720;
    static constexpr int narrowRail = 188;
    static constexpr int wideRail = 236;

    explicit ChatPageModel(Services services, QObject *parent = nullptr);
    ~ChatPageModel() override;

    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    bool council() const { return m_council; }
    void setCouncil(bool council);
    bool canSend() const;
    QString placeholder() const;
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    int railWidth() const { return m_width < narrowBelow ? narrowRail : wideRail; }

    QString companionName() const;
    QString subtitle() const;
    bool councilAvailable() const { return m_roster.has_value(); }
    bool callAvailable() const { return bool(m_startCall); }
    bool voiceAvailable() const { return bool(m_startVoiceMode); }
    bool meetAvailable() const { return bool(m_meet); }
    QString greeting() const;
    SupportCardModel *support() { return &m_support; }
    FollowUpNotices *followUps() { return &m_followUps; }
    ReplyPictures *pictures() { return &m_pictures; }

    Q_INVOKABLE void startCall();
    // The pointer came onto the call button (or left it): a call that may start soon is readied.
    Q_INVOKABLE void callHovered(bool hovered);
    Q_INVOKABLE void startVoiceMode();
    // The header's Library: the library's ask sheet over the page, its voices each answering from their own words.
    Q_INVOKABLE void openLibrary();
    Q_INVOKABLE void closeLibrary();
    bool libraryShown() const { return m_libraryShown; }
    // The first meeting's answer: the name as typed, or nothing for "Skip".
    Q_INVOKABLE void meet(const QString &name);

    bool met() const;
    bool figureShown() const;
    bool messagesShown() const;
    QString supportKind() const;
    bool sending() const;
    QString thinkingText() const;
    QString errorText() const;
    QString errorActionTitle() const;
    QString vaultNotice() const;
    // The notice's close button: it does not come back for the same cause.
    Q_INVOKABLE void dismissVaultNotice();

    bool startersShown() const;
    QVariantList starters() const;
    QString focusText() const;
    QString sittingIn() const;

    // What a key pressed in the composer's field means: Return and Enter send, with Ctrl as well; with Shift
    // they type a new line. Sends when it means Send, and says whether the key was used up (so the field types
    // no line break for it).
    Q_INVOKABLE bool keyPressed(int key, int modifiers);
    static Key meaning(int key, int modifiers);
    // Sends the draft, to the Council when the switch is on; false when there is nothing to send or a reply
    // is still awaited (the draft then stays).
    Q_INVOKABLE bool send();
    Q_INVOKABLE void pickStarter(int index);
    // The error row's button: sign in, the plans, or the failed message sent again.
    Q_INVOKABLE void runErrorAction();

    bool dictationAvailable() const { return m_dictation.available(); }
    bool listening() const { return m_dictation.listening(); }
    QString dictationHelp() const;
    // The microphone: dictates into the draft (replacing it) without sending, or stops the running dictation,
    // keeping the words heard so far. A dictation that gives up shows its reason in the error row.
    Q_INVOKABLE void toggleDictation();
    // The running dictation, for tests; null before the first.

    // The page came on screen, or left it. Leaving empties the composer and turns council mode off: both live
    // only while the page shows.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void draftChanged();
    void councilChanged();
    void canSendChanged();
    void widthChanged();
    void libraryShownChanged();
    void storeChanged();
    void sendingChanged();
    void errorChanged();
    void vaultNoticeChanged();
    void startersShownChanged();
    void focusChanged();
    void sittingInChanged();
    void listeningChanged();
    void placeholderChanged();
    // The field should take keyboard focus (a starter was picked, a page context arrived).
    void focusFieldRequested();

private:
    QCoro::Task<> exchange(QString text, bool council);
    void takeRestoreDraft();
    void takeFocusAsk(bool replace);

    ChatStore &m_chat;
    ChatSummariser &m_summariser;
    Defaults &m_defaults;
    Clock &m_clock;
    Vellmoras &m_vellmoras;
    const std::optional<Council::Roster> &m_roster;
    std::function<void()> m_showPlans;
    std::function<void(const QString &)> m_speak;
    std::function<void()> m_startCall;
    std::function<void()> m_prepareCall;
    std::function<void()> m_startVoiceMode;
    std::function<void(const QString &)> m_meet;
    SupportCardModel m_support;
    FollowUpNotices m_followUps;
    ReplyPictures m_pictures;

    QString m_draft;
    bool m_council = false;
    qreal m_width = 1000;
    bool m_shown = false;
    bool m_libraryShown = false;
    bool m_awaitingCouncil = false; // the reply awaited is the Council's
    FieldDictation m_dictation;
    std::optional<DictationProblem>
        m_dictationError; // why the last dictation gave up, shown until the next one or send
};
