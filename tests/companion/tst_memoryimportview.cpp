/*
 * Drives the memory import panel from choosing an assistant, through pasting its answer and
 * ticking facts, to saving, then draws it in four states. Most tests need no view: they call the
 * model in the order a user would and read its stage, labels and counts. The browser and
 * pasteboard record what they are given, so a test can look up what was opened or copied, and a
 * counter takes the place of the success sound. The outcome of a save arrives after save()
 * returns, so its note is waited for with QTRY.
 */
#include "Appearance.h"
#include "ChatFixture.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryImport.h"
#include "MemoryImportModel.h"
#include "MemoryImportPanels.h"
#include "RecordingPasteboard.h"
#include "QmlHarness.h"
#include "RecordingBrowserOpener.h"
#include "TestMain.h"
#include "Typography.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Gives one line of chatter, which is dropped, and five facts at positions 0 to 4, by which the
// tests below untick them.
const QString answer = u"Sure! Here's what I remember:\n- You work as a nurse on night shifts.\n- You have a sister, "
                       "Ana.\n- You prefer short, direct answers.\n- You run on Sundays.\n- You live in Porto."_s;

// Browser and pasteboard are declared before the panel, so they are destroyed after the model that
// was built on them.
struct PanelRig : ChatRig
{
    RecordingBrowserOpener browser;
    RecordingPasteboard pasteboard;
    std::unique_ptr<MemoryImportModel> panel;
    int chimes = 0;

    PanelRig()
    {
        // The model is built on *store, so the rig is opened first.
        open();
        // The callback holds this, so the rig has to stay where it was built.
        panel = std::make_unique<MemoryImportModel>(*store, browser, pasteboard, [this] { ++chimes; });
    }
};

} // namespace

class TestMemoryImportView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots. The chips' layout depends on text widths, so
    // the fonts must be there first.
    void initTestCase() { Typography::registerFonts(); }

    void flowFromChoiceToSave()
    {
        PanelRig rig;
        MemoryImportModel &panel = *rig.panel;
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Choosing);
        panel.choose(u"claude"_s);
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Asking);
        QCOMPARE(panel.openLabel(), u"Open Claude"_s);
        panel.copyQuestion();
        QCOMPARE(rig.pasteboard.texts, QStringList{MemoryImport::question()});
        QCOMPARE(panel.copyLabel(), u"Question copied"_s);
        panel.choose(u"claude"_s); // the same chip again: copy afresh
        QCOMPARE(panel.copyLabel(), u"Copy the question"_s);
        panel.openApp();
        QCOMPARE(rig.browser.opened, QList<QUrl>{MemoryImport::apps().at(1).url});

        panel.setPasted(u" \n\t\r\n\u00a0"_s);
        QVERIFY(!panel.canRead());
        panel.setPasted(u"Sure, happy to help!"_s);
        panel.read(); // nothing usable: stays asking, with the answer and a word why
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Asking);
        QVERIFY(panel.nothingRead());
        QCOMPARE(panel.pasted(), u"Sure, happy to help!"_s);

        panel.setPasted(answer);
        panel.choose(u"gemini"_s); // another source keeps the answer
        QCOMPARE(panel.pasted(), answer);
        panel.read();
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Reviewing);
        QCOMPARE(panel.review().size(), 5);
        QCOMPARE(panel.saveLabel(), u"Bring 5 to my Vellmora"_s);
        // Position 1 is the sister and 3 the Sunday runs, which leaves 0, 2 and 4 to be saved.
        panel.setKept(1, false);
        panel.setKept(3, false);
        QCOMPARE(panel.keepCount(), 3);
        panel.back();
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Asking);
        panel.read();
        QCOMPARE(panel.keepCount(), 5); // a new reading ticks everything again
        panel.setKept(1, false);
        panel.setKept(3, false);
        QCOMPARE(rig.chimes, 0);

        panel.save();
        QCOMPARE(rig.chimes, 1); // the success sound, once
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Choosing);
        QCOMPARE(panel.pasted(), QString());
        // The sound and the step back to choosing are there as soon as save() returns. The note is
        // waited for, and the disk is read only after it.
        QTRY_COMPARE(panel.savedNote(), u"Saved encrypted on this computer."_s);
        QCOMPARE(panel.about(), (QStringList{u"You work as a nurse on night shifts."_s,
                                             u"You prefer short, direct answers."_s, u"You live in Porto."_s}));
        // The source is the one chosen last, Gemini, though the question was copied and the app
        // opened under Claude.
        QCOMPARE(panel.aboutHeader(), u"Your Vellmora knows 3 things from Gemini"_s);
        QCOMPARE(rig.onDisk()->profile->about, panel.about());

        panel.forget(u"You live in Porto."_s);
        QCOMPARE(panel.about().size(), 2);
        panel.forgetAll();
        QVERIFY(panel.about().isEmpty());
        QCOMPARE(panel.aboutHeader(), u"Your Vellmora knows 0 things from "_s);
    }

    void nothingKeptSavesNothing()
    {
        PanelRig rig;
        MemoryImportModel &panel = *rig.panel;
        panel.choose(u"chatgpt"_s);
        panel.setPasted(answer);
        panel.read();
        for (int i = 0; i < panel.review().size(); ++i)
            panel.setKept(i, false);
        // With every fact unticked this saves nothing and plays no sound, and the review stays
        // open so that facts can still be ticked.
        panel.save();
        QCOMPARE(rig.chimes, 0);
        QCOMPARE(panel.stage(), MemoryImportModel::Stage::Reviewing);
        QVERIFY(panel.about().isEmpty());
    }

    // Each panel the settings page shows starts from the first step and goes when its view goes.
    void panelsStartAfresh()
    {
        PanelRig rig;
        int chimes = 0;
        MemoryImportPanels panels({*rig.store, rig.browser, rig.pasteboard, [&chimes] { ++chimes; }});
        auto owner = std::make_unique<QObject>();
        // A QPointer turns null when its object is destroyed, so it can show that the panel went
        // with its owner; a plain pointer would be left dangling.
        QPointer<MemoryImportModel> first = panels.open(owner.get());
        QCOMPARE(first->parent(), owner.get());
        first->choose(u"claude"_s);
        first->setPasted(answer);
        first->read();
        first->save();
        QCOMPARE(chimes, 1);
        owner.reset();
        QVERIFY(first.isNull());

        QObject again;
        MemoryImportModel *second = panels.open(&again);
        QCOMPARE(second->stage(), MemoryImportModel::Stage::Choosing);
        QCOMPARE(second->pasted(), QString());
        // The first panel was destroyed straight after save(), with no wait for its note, so the
        // rig is settled before it goes.
        rig.settle();
    }

    void failedSaveSaysSo()
    {
        PanelRig rig;
        MemoryImportModel &panel = *rig.panel;
        panel.choose(u"chatgpt"_s);
        panel.setPasted(answer);
        panel.read();
        // Set only now, after the rig has opened, so that it is the save that meets the refusal.
        rig.keychain.failNext = u"refused"_s;
        panel.save();
        QTRY_COMPARE(panel.savedNote(), u"Couldn't save on this computer. The facts are not kept yet; try again."_s);
    }

    void renders_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("choosing narrow") << u"choosing"_s << false << 230;
        QTest::newRow("asking") << u"asking"_s << false << 460;
        QTest::newRow("reviewing dark") << u"reviewing"_s << true << 460;
        QTest::newRow("saved") << u"saved"_s << false << 460;
    }
    void renders()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(int, width);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        PanelRig rig;
        MemoryImportModel &panel = *rig.panel;
        // The states build on each other: asking needs a choice and an answer, reviewing a reading
        // as well, and saved also a save. Choosing is the model as it starts.
        if (state != u"choosing"_s) {
            panel.choose(u"perplexity"_s);
            panel.setPasted(answer);
        }
        if (state == u"reviewing"_s || state == u"saved"_s) {
            panel.read();
            panel.setKept(2, false);
        }
        if (state == u"saved"_s) {
            panel.save();
            QTRY_VERIFY(!panel.savedNote().isEmpty());
        }

        // Declared last, so it is destroyed first, while the model its view is bound to still
        // exists.
        QmlHarness harness;
        // The page leaves 20 on each side of the view, so the narrow row is 270 wide for a view of
        // 230. panelModel is a required property and has to be given while the page is created.
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Companion\n"
                             "Item {\n id: root\n width: " +
                                 QByteArray::number(width + 40) +
                                 "; height: 700\n required property MemoryImportModel panelModel\n"
                                 " Rectangle { anchors.fill: parent; color: Appearance.card }\n"
                                 " MemoryImportView { x: 20; y: 20; width: " +
                                 QByteArray::number(width) + "; panelModel: root.panelModel }\n}\n",
                             {{u"panelModel"_s, QVariant::fromValue(&panel)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());

        if (state == u"choosing"_s) {
            // Seven chips wrap: each starts a row at the left edge or follows its neighbour 6 apart.
            QQuickItem *flow = harness.item(u"chips"_s);
            QVERIFY(flow);
            QList<QQuickItem *> chips;
            // childItems() can also list items that are no chips, such as a Repeater, so chips are
            // picked by name.
            for (QQuickItem *child : flow->childItems()) {
                if (child->objectName().startsWith(u"chip-"_s))
                    chips.append(child);
            }
            QCOMPARE(chips.size(), MemoryImport::apps().size());
            QQuickItem *previous = nullptr;
            int rows = 1;
            for (QQuickItem *chip : std::as_const(chips)) {
                // A chip may pass the right edge only at the start of a row, where wrapping could
                // not make it fit.
                QVERIFY(chip->x() + chip->width() <= width || chip->x() == 0);
                // A larger y means a new row. After a chip 30 high at y 0 the next row starts at
                // 36; within a row, a chip 80 wide at x 0 puts its neighbour at 86.
                if (previous && chip->y() > previous->y()) {
                    ++rows;
                    QCOMPARE(chip->x(), 0.0);
                    QCOMPARE(chip->y(), previous->y() + previous->height() + 6);
                } else if (previous) {
                    QCOMPARE(chip->x(), previous->x() + previous->width() + 6);
                }
                previous = chip;
            }
            // With a single row the checks on wrapping would never have run.
            QVERIFY(rows > 1);
        }
        if (state == u"asking"_s)
            QVERIFY(harness.item(u"readIt"_s)->isEnabled());
        if (state == u"reviewing"_s) {
            QVERIFY(harness.item(u"review"_s)->isVisible());
            QVERIFY(!harness.item(u"steps"_s)->isVisible());
        }
        if (state == u"saved"_s) {
            QVERIFY(harness.item(u"saved"_s)->isVisible());
            QVERIFY(harness.item(u"savedNote"_s)->isVisible());
        }
        // The row "reviewing dark" gives memoryimport-reviewing-dark.png; the tags differ, so no
        // picture overwrites another.
        const QString name =
            u"memoryimport-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        // Comes last, so that warnings raised while drawing the snapshot count too.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestMemoryImportView)
#include "tst_memoryimportview.moc"
