#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Clock;
class FileOpener;
class FileRevealer;
class KeptDays;
class Pasteboard;
class Paths;
class SavePanel;
class TodayStore;

// The streak sheet's "Share streak": draws the share picture of this moment into the user's private temporary
// folder, then offers what this desktop can do with it (the system has no share picker): copy the picture, open it
// with another program, show it in the file manager, or save a copy elsewhere.
class ShareStreakModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString file READ file NOTIFY fileChanged)

public:
    struct Services
    {
        const TodayStore &today;
        const KeptDays &kept;
        const Clock &clock;
        const Paths &paths;
        Pasteboard &pasteboard;
        FileOpener &opener;
        FileRevealer &revealer;
        SavePanel &savePanel;
        std::function<double()> textFactor;
    };

    explicit ShareStreakModel(Services services, QObject *parent = nullptr);

    // Draws and writes the picture; false (and no menu) when it could not be written.
    Q_INVOKABLE bool prepare();
    // The menu's four choices, each on the picture prepare() wrote last.
    Q_INVOKABLE void copyPicture();
    Q_INVOKABLE void openWith();
    Q_INVOKABLE void showInFolder();
    Q_INVOKABLE void saveAs();

    // The path of the picture written last; empty before.
    QString file() const { return m_file; }

Q_SIGNALS:
    void fileChanged();

private:
    Services m_services;
    QString m_file;
    int m_streak = 0;
};
