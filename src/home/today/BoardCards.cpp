/*
 * Lists the widgets as fixed rows and reads each frame live from a map owned elsewhere, which must
 * outlive this model.
 */
#include "BoardCards.h"

BoardCards::BoardCards(const BoardRules::Frames &frames, QObject *parent)
    : QAbstractListModel(parent)
    , m_frames(frames)
{}

int BoardCards::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(TodayWidgets::all().size());
}

QVariant BoardCards::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= TodayWidgets::all().size())
        return {};
    const TodayWidget widget = TodayWidgets::all()[index.row()];
    switch (role) {
    case WidgetRole:
        return TodayWidgets::id(widget);
    case SlotFrameRole: {
        // A widget whose slot has not reported a frame gets an empty rectangle.
        const auto frame = m_frames.cards.find(widget);
        return frame == m_frames.cards.end() ? QRectF() : frame->second;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> BoardCards::roleNames() const
{
    return {{WidgetRole, "widget"}, {SlotFrameRole, "slotFrame"}};
}

// Call it after the map is updated, since views read the new frame back through data(). A widget
// not in the list is ignored.
void BoardCards::frameChanged(TodayWidget widget)
{
    const qsizetype row = TodayWidgets::all().indexOf(widget);
    if (row >= 0)
        Q_EMIT dataChanged(index(int(row)), index(int(row)), {SlotFrameRole});
}
