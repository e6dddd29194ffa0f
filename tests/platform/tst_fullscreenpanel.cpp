/*
 * Checks FullScreenPanel in two ways: the choice of a screen from plain rectangles, and a real
 * panel that is shown, typed into and closed. The table goes straight to the static screenIndexAt,
 * so layouts of several screens are covered whatever display the run has. The other tests hand
 * show() a QML file and its initial properties, then read the outcome back through window() and
 * isShown().
 */
#include "FullScreenPanel.h"
#include "TestMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The panel on a virtual display of its own.
class TestFullScreenPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QList<QRect>>("frames");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("expected");

        // The second screen is 56 rows shorter, so at x from 1920 on, the rows 1024 to 1079 belong
        // to no screen.
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QTest::newRow("first") << QPoint(10, 10) << two << 0 << 0;
        QTest::newRow("second, although not primary") << QPoint(2000, 500) << two << 0 << 1;
        // A QRect 1920 wide from 0 ends at column 1919, so 1920 is already the second's first
        // column.
        QTest::newRow("right edge belongs to the second") << QPoint(1920, 0) << two << 0 << 1;
        QTest::newRow("in a gap: the primary") << QPoint(2000, 1050) << two << 1 << 1;
        QTest::newRow("in a gap, no primary: the first") << QPoint(-5, -5) << two << -1 << 0;
        // Both frames hold the point and the primary is 1, yet 0 is expected: the primary counts
        // only when no frame matches.
        QTest::newRow("overlapping: the first in the list")
            << QPoint(100, 100) << QList<QRect>{QRect(0, 0, 800, 600), QRect(0, 0, 1920, 1080)} << 1 << 0;
        QTest::newRow("no screen") << QPoint(0, 0) << QList<QRect>() << 0 << -1;
    }
    void screenUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QList<QRect>, frames);
        QFETCH(int, primary);
        QFETCH(int, expected);
        QCOMPARE(FullScreenPanel::screenIndexAt(pointer, frames, primary), expected);
    }

    void coversTheScreenAndTakesTheKeyboard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Probe.qml"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The property is required, so the item can be created only if show() passes the word in
        // from the start.
        file.write("import QtQuick\n"
                   "Item {\n"
                   "    required property string word\n"
                   "    TextInput { objectName: \"field\"; focus: true; text: parent.word }\n"
                   "}\n");
        // Closing flushes the buffered text to disk before the engine reads it.
        file.close();

        QQmlEngine engine;
        FullScreenPanel panel(engine);
        QVERIFY(panel.show(QUrl::fromLocalFile(path), {{u"word"_s, u"hi"_s}}));
        QQuickView *window = panel.window();
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());
        QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));

        // Typing reaches the view's field at once.
        QTRY_VERIFY(window->isActive());
        auto *field = window->rootObject()->findChild<QQuickItem *>(u"field"_s);
        QVERIFY(field);
        QTest::keyClick(window, Qt::Key_Exclam, Qt::NoModifier);
        QTRY_COMPARE(field->property("text").toString(), u"hi!"_s);

        panel.close();
        QVERIFY(!panel.isShown());
        QVERIFY(!panel.window());
    }

    void aViewThatDoesNotLoadShowsNothing()
    {
        QQmlEngine engine;
        FullScreenPanel panel(engine);
        // Has to come before show(): the test also fails if no warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u".*"_s));
        QVERIFY(!panel.show(QUrl::fromLocalFile(u"/nonexistent/Panel.qml"_s), {}));
        QVERIFY(!panel.isShown());
    }
};

VQ_TEST_MAIN(TestFullScreenPanel)
#include "tst_fullscreenpanel.moc"
