/*
 * Checks which input method module is picked from a set of environment variables, and that empty
 * texts survive on a Wayland compositor without a seat. The table test hands module() an
 * environment built from its row, so the session of the run has no say in it. The other test needs
 * a live Wayland platform and skips itself elsewhere. It also depends on the file's own main
 * function, which applies the choice before the application object exists.
 */
#include "InputMethodChoice.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestInputMethodChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void module_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QByteArray>("module");     // empty: Qt's own choice stands
        QTest::newRow("X11 session") << QStringList{u"XDG_SESSION_TYPE=x11"_s, u"DISPLAY=:0"_s} << QByteArray();
        QTest::newRow("no session at all") << QStringList() << QByteArray();
        QTest::newRow("drawn offscreen") << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QByteArray();
        QTest::newRow("Wayland session") << QStringList{u"XDG_SESSION_TYPE=wayland"_s} << "compose"_ba;
        QTest::newRow("Wayland platform chosen")
            << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_DISPLAY=wayland-1"_s} << "compose"_ba;
        // Wayland counts even as the second entry of the list, where xcb would be tried first.
        QTest::newRow("Wayland after X11 in a list") << QStringList{u"QT_QPA_PLATFORM=xcb;wayland"_s} << "compose"_ba;
        QTest::newRow("a Wayland socket, session unknown")
            << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << "compose"_ba;
        // The same session without QT_IM_MODULE gives "compose"; a module the user has set is left
        // alone.
        QTest::newRow("the user's input method under Wayland")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"QT_IM_MODULE=ibus"_s} << QByteArray();
    }
    void module()
    {
        QFETCH(QStringList, variables);
        QFETCH(QByteArray, module);
        // Starts empty, not as a copy of the process's own environment.
        QProcessEnvironment environment;
        // Splits at the first '=' only: "DISPLAY=:0" gives "DISPLAY" and ":0", and a value with a
        // further '=' would stay whole.
        for (const QString &variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QCOMPARE(InputMethodChoice::module(environment).value_or(QByteArray()), module);
    }

    // Under a compositor that offers no seat, empty texts with no explicit alignment ask for the input direction, as
    // they are made and whenever they become empty, and a text field takes the focus: none of it may bring the app
    // down.
    void emptyTextsLiveWithoutASeat()
    {
        if (!QGuiApplication::platformName().startsWith(u"wayland"_s))
            QSKIP("needs a Wayland compositor: the run with OWN_WAYLAND has one");
        QQuickWindow window;
        window.resize(200, 100);
        window.show();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nItem {\n"
                          "    property alias label: label.text\n"
                          "    Text { id: label }\n"
                          "    TextInput { focus: true }\n"
                          "    TextEdit {}\n"
                          "    TextField {}\n"
                          "}\n",
                          QUrl());
        // create() leaves ownership with the caller, and setParentItem below sets only the visual
        // parent. Declared after the window and the engine, the root is destroyed before both.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        QVERIFY(item);
        item->setParentItem(window.contentItem());
        item->forceActiveFocus();
        // Filling the label and clearing it again covers a text that becomes empty later, besides
        // those created empty.
        item->setProperty("label", u"words"_s);
        item->setProperty("label", QString());
        QCOMPARE(QGuiApplication::inputMethod()->inputDirection(), Qt::LeftToRight);
        QInputMethod *method = QGuiApplication::inputMethod();
        method->reset();
        method->update(Qt::ImQueryAll);
        // Waiting here runs the event loop, so work the calls above have queued happens inside the
        // test.
        QTRY_VERIFY(window.isExposed());
    }
};

static int inputMethodChoiceMain(int argc, char *argv[])
{
    // As the app does before its application is made.
    InputMethodChoice::apply();
    // Qt sets up its input context while this object is constructed, so a choice made afterwards
    // would come too late.
    QGuiApplication app(argc, argv);
    TestInputMethodChoice test;
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(inputMethodChoiceMain)

#include "tst_inputmethodchoice.moc"
