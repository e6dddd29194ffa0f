#pragma once

#include "BoardImport.h"
#include "PasteModel.h"
#include "SuggestionsModel.h"
#include "VisionImages.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BoardStore;
class ChatStore;
class Clock;
class OpenPanel;

// The board mode of the vision page: the lists as columns with their cards, the add-or-import menu, the background
// picture, the short status message and the hand-over to the companion. Every rule of the board's views is here;
// the lists themselves live in the board store.
class BoardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the vision page's model")
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(bool hasColumns READ hasColumns NOTIFY columnsChanged)
    // Cards offer "Move to" only with two lists or more.
    Q_PROPERTY(bool canMoveCards READ canMoveCards NOTIFY columnsChanged)
    // The height every list gives its cards: what the longest list's cards take, estimated from the cards themselves,
    // at most maxCardsRoom; more cards scroll inside their list. The board's height follows it, so it never waits
    // for the views of cards that scrolling builds and drops.
    Q_PROPERTY(int cardsRoom READ cardsRoom NOTIFY columnsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool hasBackground READ hasBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QUrl backgroundUrl READ backgroundUrl NOTIFY backgroundChanged)
    Q_PROPERTY(VisionImages *images READ images CONSTANT)
    Q_PROPERTY(SuggestionsModel *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(PasteModel *paste READ paste CONSTANT)

public:
    enum class Source { Trello, Notion };
    Q_ENUM(Source)

    struct Services
    {
        BoardStore &store;
        Clock &clock;
        OpenPanel &openPanel;
        ChatStore &chat;
        VisionImages &images;
        QString folder; // the vision folder
    };

    static constexpr std::chrono::seconds flashTime{5};
    static constexpr int maxCardsRoom = 560;
    // A card's padding, a line of its text of at most lineLength characters, a picture on it, the space between
    // two cards.
    static constexpr int cardPadding = 20;
    static constexpr int lineRoom = 18;
    static constexpr int lineLength = 32;
    static constexpr int pictureRoom = 126;
    static constexpr int cardSpacing = 8;
    static const QString talkAsk; // what "Talk it through" asks, ending in a blank

    explicit BoardModel(Services services, QObject *parent = nullptr);

    // One entry per list: id, title (as stored), shownName (translated), shownTitle (upper case too), count and cards
    // (each with id, text as stored, shownText translated and image, the picture's file name or empty). Made once for
    // each change of the board: every card's menu and column reads it.
    QVariantList columns() const { return m_columns; }
    bool hasColumns() const;
    bool canMoveCards() const;
    int cardsRoom() const;
    QString message() const { return m_message; }
    bool hasBackground() const;
    // The background's file; empty without one.
    QUrl backgroundUrl() const;
    VisionImages *images() const { return &m_services.images; }
    SuggestionsModel *suggestions() { return &m_suggestions; }
    PasteModel *paste() { return &m_paste; }

    // Shows a message for five seconds; a later different message keeps its own five seconds.
    void flash(const QString &text);

    Q_INVOKABLE void addColumn(const QString &title);
    Q_INVOKABLE void renameColumn(const QString &columnId, const QString &title);
    Q_INVOKABLE void moveColumn(const QString &columnId, int offset);
    Q_INVOKABLE void removeColumn(const QString &columnId);
    Q_INVOKABLE void addCard(const QString &text, const QString &columnId);
    // Stores the edited text trimmed; an emptied card is deleted.
    Q_INVOKABLE void saveCard(const QString &cardId, const QString &text);
    Q_INVOKABLE void removeCard(const QString &cardId);
    // The card to the bottom of the list, also its own.
    Q_INVOKABLE void moveCardTo(const QString &cardId, const QString &columnId);
    // A drop of items on a card (beforeCardId) or on the column's free space (empty beforeCardId); true when
    // accepted, which is when the first item is a card id. The move waits until the drop's event is done, and while
    // a card of this board is being dragged, until that drag has ended: the move rebuilds the lists' views, and the
    // dragged card's view must outlive its drag.
    Q_INVOKABLE bool drop(const QStringList &items, const QString &columnId, const QString &beforeCardId);
    // A card's drag began and ended (also without a drop).
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();
    // Asks for a picture and copies it in as the card's; nothing changes on cancel or when it can't be copied.
    Q_INVOKABLE void choosePicture(const QString &cardId);
    // Asks for an export of the source's kind and appends its lists, telling what came in.
    Q_INVOKABLE void importFile(BoardModel::Source source);
    Q_INVOKABLE void chooseBackground();
    Q_INVOKABLE void removeBackground();
    // Starts a conversation about the board with the companion.
    Q_INVOKABLE void talkItThrough();

    // The lists a pasted note gave: appended, with a message.
    void appendPasted(const BoardImport::Columns &columns);

Q_SIGNALS:
    void columnsChanged();
    void messageChanged();
    void backgroundChanged();

private:
    struct Move
    {
        QString cardId;
        QString columnId;
        std::optional<QString> beforeCardId;
    };

    std::optional<QString> choosePictureFile();
    void applyDropLater();
    QVariantList describe() const;

    Services m_services;
    QString m_message;
    QVariantList m_columns;
    std::optional<Move> m_dropped;
    bool m_dragging = false;
    SuggestionsModel m_suggestions;
    PasteModel m_paste;
};
