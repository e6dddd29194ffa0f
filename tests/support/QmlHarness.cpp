/*
 * Builds a QML view, shows it in a window and lets a test search, measure and photograph it. The
 * loading methods all go through create(), which makes the object, and finish(), which takes
 * ownership of it in m_root and gives a plain item a window. Errors from building and warnings the
 * engine reports later gather in m_warnings, which is not cleared between loads. The lookups work
 * on the view loaded last.
 */
#include "QmlHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

QmlHarness::QmlHarness()
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) { m_warnings += errors; });
}

QmlHarness::~QmlHarness()
{
    // Left to the members' own destruction, m_warnings would go before the view, and a warning
    // raised while the view is torn down would be appended to a dead list. The view goes before
    // the window that shows it.
    m_root.reset();
    m_window.reset();
}

void QmlHarness::unload()
{
    m_root.reset();
    m_window.reset();
}

QObject *QmlHarness::load(const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine, url);
    return create(component, properties);
}

QObject *QmlHarness::loadText(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine);
    // The address is the base for relative URLs in the text and the file name its errors show.
    component.setData(qml, QUrl(QStringLiteral("qrc:/fixture.qml")));
    return create(component, properties);
}

QObject *QmlHarness::loadPage(const QUrl &source, const QVariantMap &properties, QSize size)
{
    // Inside the Loader a bare "source" would mean the Loader's own property, hence "root.source".
    // setSource() hands the properties over as initial values, so the page's required ones are set
    // while it is built.
    const QByteArray qml = "import QtQuick\nimport VellmoraQuibra.Design\n"
                           "Item {\n id: root\n width: " +
                           QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height()) +
                           "\n required property url source\n required property var properties\n"
                           " SpaceBackdrop {}\n"
                           " Loader {\n objectName: \"pageView\"\n anchors.fill: parent\n"
                           "  Component.onCompleted: setSource(root.source, root.properties)\n }\n}\n";
    return loadText(qml, {{QStringLiteral("source"), source}, {QStringLiteral("properties"), properties}});
}

QObject *QmlHarness::create(QQmlComponent &component, const QVariantMap &properties)
{
    if (component.isError()) {
        m_warnings += component.errors();
        return finish(nullptr);
    }
    // Made in steps so that the object is ours from the start: Qt 6.4's createWithInitialProperties returns null for
    // a view with a required property left unset and leaves the object it made to nobody. A view that cannot take
    // every property it is handed, or that misses one it requires, is not built.
    std::unique_ptr<QObject> created(component.beginCreate(m_engine.rootContext()));
    if (created) {
        // Initial properties must be set between beginCreate() and completeCreate(), before the
        // view's completion handlers run.
        component.setInitialProperties(created.get(), properties);
        component.completeCreate();
    }
    if (!created || component.isError()) {
        m_warnings += component.errors();
        return finish(nullptr);
    }
    return finish(created.release());
}

QObject *QmlHarness::finish(QObject *created)
{
    m_root.reset(created);
    if (!created)
        return nullptr;
    if (auto *item = qobject_cast<QQuickItem *>(created)) {
        m_window = std::make_unique<QQuickWindow>();
        // An item without a size of its own still gets a window of at least 1 by 1.
        m_window->resize(qMax(1, int(item->width())), qMax(1, int(item->height())));
        // This sets the visual parent only; m_root keeps owning the item.
        item->setParentItem(m_window->contentItem());
        m_window->show();
    } else if (auto *window = qobject_cast<QQuickWindow *>(created)) {
        window->show();
    }
    return created;
}

QQuickWindow *QmlHarness::window() const
{
    if (m_window)
        return m_window.get();
    return qobject_cast<QQuickWindow *>(m_root.get());
}

QQuickItem *QmlHarness::item(const QString &objectName) const
{
    if (!m_root)
        return nullptr;
    if (auto *window = qobject_cast<QQuickWindow *>(m_root.get()))
        return window->contentItem()->findChild<QQuickItem *>(objectName);
    // findChild() searches below the object it is called on, so the root's own name is not
    // matched.
    return m_root->findChild<QQuickItem *>(objectName);
}

QQuickItem *QmlHarness::visualItem(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    // Depth first: a match deep inside an earlier child wins over a later sibling.
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = visualItem(child, objectName))
            return found;
    }
    return nullptr;
}

QStringList QmlHarness::cutTexts(QQuickItem *from)
{
    return cutTexts(from, std::numeric_limits<qreal>::infinity());
}

// clipRight: the right edge, in the scene, of the nearest ancestor that clips; what lies beyond it is not drawn, so
// it does not run past the window either (a strip that scrolls sideways keeps its far items there).
QStringList QmlHarness::cutTexts(QQuickItem *from, qreal clipRight)
{
    QStringList cut;
    if (!from || !from->isVisible() || from->opacity() <= 0)
        return cut;
    // The class is matched by name because QQuickText is not part of Qt's public headers.
    if (from->inherits("QQuickText") && from->width() > 0) {
        const QString text = from->property("text").toString();
        const bool mayShorten = from->property("elide").toInt() != 0 || from->property("wrapMode").toInt() != 0 ||
                                from->property("fontSizeMode").toInt() != 0;
        const QString name = text + u" ("_s + from->objectName() + u')';
        if (!mayShorten && from->implicitWidth() > from->width() + 0.5)
            cut << u"narrower than its words: "_s + name;
        if (QQuickWindow *window = from->window()) {
            // In a window 400 wide, a text ending at 520 is reported, but not when an ancestor
            // clips at 390: the smaller edge, 390, lies inside the window. The half pixel allows
            // for rounding.
            const qreal right = std::min(from->mapToScene(QPointF(from->width(), 0)).x(), clipRight);
            if (!text.isEmpty() && right > window->width() + 0.5)
                cut << u"past the window's edge: "_s + name;
        }
    }
    // Narrowed after the item's own check, so it applies to the children; nested clips keep the
    // leftmost edge.
    if (from->clip())
        clipRight = std::min(clipRight, from->mapToScene(QPointF(from->width(), 0)).x());
    for (QQuickItem *child : from->childItems())
        cut << cutTexts(child, clipRight);
    return cut;
}

QImage QmlHarness::snapshot(const QString &fileName) const
{
    QQuickWindow *shown = window();
    if (!shown)
        return {};
    const QImage image = shown->grabWindow();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // A picture that could not be saved is returned as null too, so one check covers both
    // failures.
    if (image.isNull() || !image.save(path))
        return {};
    qInfo("saved %s", qPrintable(path));
    return image;
}

QString QmlHarness::warningText() const
{
    QStringList lines;
    for (const auto &error : m_warnings)
        lines.append(error.toString());
    return lines.join(QLatin1Char('\n'));
}

QString QmlHarness::toolTip(QObject *item)
{
    // An object that was not created from QML has no context, and so no tooltip to read.
    QQmlContext *context = item ? qmlContext(item) : nullptr;
    if (!context)
        return {};
    // Read through the view's own imports, where the attached type is known.
    QQmlExpression text(context, item, QStringLiteral("ToolTip.text"));
    const QVariant value = text.evaluate();
    return text.hasError() ? QString() : value.toString();
}
