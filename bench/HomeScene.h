#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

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
