#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>

// A page opens in a running home window, where the design system, the controls, the text faces and the symbols of
// the sidebar are loaded and have drawn already: a small scene of those, drawn once in a window of its own before a
// bench starts its clock. The error, or nothing.
inline std::optional<QString> drawHomeScene(QQmlEngine &engine)
{
    QQuickWindow home;
    home.resize(400, 200);
    QQmlComponent drawn(&engine);
    drawn.setData("import VellmoraQuibra.Design\nimport QtQuick\nimport QtQuick.Controls\n"
                  "Column { Text { text: \"Ostrelle OS\"; font: Font.sans(14) }\n"
                  " Text { text: \"Today\"; font: Font.sans(15) }\n"
                  " Text { text: \"COUNCIL\"; font: Font.mono(10, Font.Semibold) }\n"
                  " Button { text: \"Done\" }\n"
                  " Symbol { name: \"sun.max\"; size: 14 } }\n",
                  QUrl(QStringLiteral("qrc:/bench/home.qml")));
    std::unique_ptr<QObject> scene(drawn.create());
    auto *sceneItem = qobject_cast<QQuickItem *>(scene.get());
    if (!sceneItem)
        return drawn.errorString();
    sceneItem->setParentItem(home.contentItem());
    home.show();
    home.grabWindow();
    return std::nullopt;
}

// A page's view built from its file with its view model, laid over the whole window, shown and drawn once, as the
// home window shows a page. The view, or null with the error on standard error.
inline std::unique_ptr<QObject> showPage(QQmlEngine &engine, QQuickWindow &window, const QUrl &source,
                                         QObject *viewModel)
{
    QQmlComponent component(&engine, source);
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}}));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(window.size()));
    window.show();
    QCoreApplication::processEvents();
    window.grabWindow();
    return root;
}
