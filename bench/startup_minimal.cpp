// The least Qt Quick program: one window with one line of text. startup-bench measures the application against it.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window {\n"
                    "    width: 640; height: 400; visible: true; title: \"startup-minimal\"\n"
                    "    Text { anchors.centerIn: parent; text: \"One line of text.\" }\n"
                    "}\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
