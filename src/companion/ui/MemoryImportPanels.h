#pragma once

#include <QObject>
#include <QQmlEngine>

#include <functional>

class BrowserOpener;
class ChatStore;
class MemoryImportModel;
class Pasteboard;

// Makes a fresh memory import panel model each time the panel is shown, so a panel shown again starts from
// the beginning; the model lives as long as the view that asked for it.
class MemoryImportPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

public:
    struct Services
    {
        ChatStore &chat;
        BrowserOpener &browser;
        Pasteboard &pasteboard;
        std::function<void()> saved; // the success sound after the facts were handed to the store
    };

    explicit MemoryImportPanels(Services services, QObject *parent = nullptr);

    // A new panel model owned by `owner` (the view showing it).
    Q_INVOKABLE MemoryImportModel *open(QObject *owner);

private:
    Services m_services;
};
