#pragma once

#include <QObject>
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
// thread's messages, the Council picker's and the memory sheet's rules, the companion's figure, and the library's
// ask sheet.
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
    };

    explicit ChatPageParts(Parts parts, QObject *parent = nullptr)
        : QObject(parent)
        , m_parts(parts)
    {}

    ChatPageModel *chat() const { return &m_parts.chat; }
    ThreadListModel *threads() const { return &m_parts.threads; }
    ChatTranscriptModel *transcript() const { return &m_parts.transcript; }
    CouncilPickerModel *picker() const { return &m_parts.picker; }
    MemorySheetModel *memory() const { return &m_parts.memory; }
    VellmoraFigureModel *figure() const { return &m_parts.figure; }
    OraclesSheetModel *library() const { return &m_parts.library; }

private:
    Parts m_parts;
};
