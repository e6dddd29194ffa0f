#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

// The compiled views of the pages shown so far, kept for the rest of the run. The engine drops what it made for a view
// that nothing holds once it has loaded enough other views, and the next visit of that page makes it all again before
// building the page: on the walk through every page that was a third of the switch to the Today page. What is kept is
// the compiled form, a small part of what a built view holds.
class CompiledPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CompiledPages(QObject *parent = nullptr);
    ~CompiledPages() override;

    // Compiles the view at source unless it is kept already, and keeps it; nothing for an empty address or outside an
    // engine.
    Q_INVOKABLE void keep(const QUrl &source);

private:
    QHash<QUrl, QQmlComponent *> m_kept; // children
};
