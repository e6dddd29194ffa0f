#pragma once

#include "ComposerRoom.h"
#include "VoiceButtonController.h"

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class ChatPageModel;
class ChatTranscriptModel;
class CouncilPickerModel;
class MemorySheetModel;
class OraclesSheetModel;
class ThreadListModel;
class VellmoraFigureModel;

Q_MOC_INCLUDE("ChatPageModel.h")
Q_MOC_INCLUDE("ChatTranscriptModel.h")
Q_MOC_INCLUDE("CouncilPickerModel.h")
Q_MOC_INCLUDE("MemorySheetModel.h")
Q_MOC_INCLUDE("OraclesSheetModel.h")
Q_MOC_INCLUDE("ThreadListModel.h")
Q_MOC_INCLUDE("VellmoraFigureModel.h")

// What the chat page is built with, as its one view model: the page's rules, the thread rail's list, the current
// thread's messages, the Council picker's and the memory sheet's rules, the companion's figure, the library's
// ask sheet; and where the floating voice button is, which the composer makes room for.
class ChatPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(ChatPageModel *chat READ chat CONSTANT)
    Q_PROPERTY(ThreadListModel *threads READ threads CONSTANT)
    Q_PROPERTY(ChatTranscriptModel *transcript READ transcript CONSTANT)
    Q_PROPERTY(CouncilPickerModel *picker READ picker CONSTANT)
    Q_PROPERTY(MemorySheetModel *memory READ memory CONSTANT)
    Q_PROPERTY(VellmoraFigureModel *figure READ figure CONSTANT)
    Q_PROPERTY(OraclesSheetModel *library READ library CONSTANT)
    Q_PROPERTY(QRect floatingCover READ floatingCover NOTIFY floatingCoverChanged)

public:
    struct Parts
    {
        ChatPageModel &chat;
        ThreadListModel &threads;
        ChatTranscriptModel &transcript;
        CouncilPickerModel &picker;
        MemorySheetModel &memory;
        VellmoraFigureModel &figure;
        OraclesSheetModel &library;
        const VoiceButtonController *floatingButton = nullptr; // none: nothing floats over the composer
    };

    explicit ChatPageParts(Parts parts, QObject *parent = nullptr)
        : QObject(parent)
        , m_parts(parts)
    {
        if (m_parts.floatingButton)
            connect(m_parts.floatingButton, &VoiceButtonController::placeChanged, this,
                    &ChatPageParts::floatingCoverChanged);
    }

    ChatPageModel *chat() const { return &m_parts.chat; }
    ThreadListModel *threads() const { return &m_parts.threads; }
    ChatTranscriptModel *transcript() const { return &m_parts.transcript; }
    CouncilPickerModel *picker() const { return &m_parts.picker; }
    MemorySheetModel *memory() const { return &m_parts.memory; }
    VellmoraFigureModel *figure() const { return &m_parts.figure; }
    OraclesSheetModel *library() const { return &m_parts.library; }
    QRect floatingCover() const { return m_parts.floatingButton ? m_parts.floatingButton->place() : QRect(); }
    // How far the composer's right end moves in, for its band on the screen.
    Q_INVOKABLE qreal composerInset(const QRectF &composerOnScreen) const
    {
        return ComposerRoom::rightInset(composerOnScreen, floatingCover());
    }

Q_SIGNALS:
    void floatingCoverChanged();

private:
    Parts m_parts;
};
