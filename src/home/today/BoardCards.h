#pragma once

#include "BoardRules.h"
#include "TodayWidget.h"

#include <QAbstractListModel>

// Every widget's card view on the board, in declaration order, with the frame its slot last reported. A slot that
// moves changes the frame of its own row only, so only the card standing over it follows.
class BoardCards : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { WidgetRole = Qt::UserRole + 1, SlotFrameRole };

    explicit BoardCards(const BoardRules::Frames &frames, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The widget's frame in the frames changed.
    void frameChanged(TodayWidget widget);

private:
    const BoardRules::Frames &m_frames;
};
