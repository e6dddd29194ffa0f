#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQuickItem;
class QQuickWindow;

// Loads one view offscreen with the stores a test hands it, finds its items by objectName and
// records every QML warning, so that a test fails on any of them.
class QmlHarness : public QObject
{
    Q_OBJECT

public:
    QmlHarness();
    ~QmlHarness() override;

    QQmlEngine &engine() { return m_engine; }

    // Creates the component at url (a "qrc:/qt/qml/..." address) with the given required and
    // initial properties. A visual item is put in an offscreen window; a window is shown.
    // Returns the root object, or null with the errors in warnings().
    QObject *load(const QUrl &url, const QVariantMap &properties = {});
    // Creates a component from QML text, for small fixtures.
    QObject *loadText(const QByteArray &qml, const QVariantMap &properties = {});
    // Builds a page's view as the home window's root view does: from its address, with the properties the page
    // registry hands it (PageViews::properties), filling an item of this size over the space backdrop. Returns that
    // item, or null with the errors in warnings(); a view that could not be built leaves its warnings there.
    QObject *loadPage(const QUrl &source, const QVariantMap &properties, QSize size);

    QObject *root() const { return m_root.get(); }
    // Destroys the loaded view, for a test whose stores go before the harness does.
    void unload();
    QQuickWindow *window() const;
    template <typename T = QObject> T *find(const QString &objectName) const
    {
        return m_root ? m_root->findChild<T *>(objectName) : nullptr;
    }
    QQuickItem *item(const QString &objectName) const;
    // The first item with that object name in the visual tree from `from` down, itself included: the delegates of
    // repeaters and the items of popups are found too, which the object tree does not hold. Null when none is.
    static QQuickItem *visualItem(QQuickItem *from, const QString &objectName);
    // The shown texts under from that do not show whole: a text drawn narrower than its words (unless it is made to
    // shorten, by eliding, wrapping or fitting its size) or running past the right edge of the window. Each entry
    // names the text and its object name; none when every text fits.
    static QStringList cutTexts(QQuickItem *from);
    // The text of the tooltip attached to item, as its view binds it; empty when it has none.
    static QString toolTip(QObject *item);

    // Grabs the window and saves it as fileName beside the test program, for people to look at.
    // Returns the picture; a null one when nothing could be grabbed or saved.
    QImage snapshot(const QString &fileName) const;

    QList<QQmlError> warnings() const { return m_warnings; }
    // The warnings as one text, for a failure message.
    QString warningText() const;

private:
    static QStringList cutTexts(QQuickItem *from, qreal clipRight);
    QObject *create(QQmlComponent &component, const QVariantMap &properties);
    QObject *finish(QObject *created);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<QQuickWindow> m_window;
    QList<QQmlError> m_warnings;
};

// Fails the running test when the harness saw any QML warning.
#define VERIFY_NO_QML_WARNINGS(harness) QVERIFY2((harness).warnings().isEmpty(), qPrintable((harness).warningText()))
