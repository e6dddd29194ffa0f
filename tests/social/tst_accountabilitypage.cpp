/*
 * Tests the accountability page from its model up to the rendered QML. The static status functions
 * are checked with tables of values, while the model's drafting, sharing, people and score sending
 * run on a PageRig with scripted replies, clipboard, browser and save panel. The last group loads
 * the real page into a window through showPage() and finds its items by object name. Tests of the
 * rendered page sign the rig out first, so the partner and team rows have a known state.
 */
#include "AccountabilityPageModel.h"
#include "AccountabilityStore.h"
#include "PageRig.h"
#include "TestMain.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;
using Reply = FakeHttpServer::Reply;
using Partner = std::optional<PartnerClient::Partner>;
using Team = std::optional<TeamClient::Team>;
using Place = std::optional<TeamClient::Place>;

// QTest keeps the values of a data table as QVariants, so the optional types need a metatype to
// serve as columns.
Q_DECLARE_METATYPE(Partner)
Q_DECLARE_METATYPE(Team)
Q_DECLARE_METATYPE(Place)

class TestAccountabilityPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected dates, such as "6/30/25" and "Mon, Jul 7", are in US English form, so the
    // default locale is fixed rather than taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void partnerStatus_data()
    {
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<Partner>("partner");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("status");

        // The name contains "%2" on purpose: if the status were filled in by chained arg() calls,
        // the streak could land inside the name. The expected text keeps the name as it is,
        // followed by the 4-day streak.
        const PartnerClient::Partner sam{u"Sam %2"_s, {}, 4, std::nullopt, true};
        QTest::newRow("signed out wins over a partner") << true << Partner(sam) << true << u"sign in first"_s;
        // Being linked is known separately from the partner's data, so the row has a text for the
        // time before the data is there.
        QTest::newRow("linked without data") << false << Partner() << true << u"linked"_s;
        QTest::newRow("not linked") << false << Partner() << false << u"invite a friend"_s;
        QTest::newRow("a partner, a name that looks like a placeholder")
            << false << Partner(sam) << true << u"Sam %2 · 4-day streak"_s;
    }
    void partnerStatus()
    {
        QFETCH(bool, signedOut);
        QFETCH(Partner, partner);
        QFETCH(bool, linked);
        QFETCH(QString, status);
        QCOMPARE(AccountabilityPageModel::partnerStatus(signedOut, partner, linked), status);
    }

    void teamStatus_data()
    {
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<Team>("team");
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("status");

        const TeamClient::Team listed{u"Owls"_s, true, true, std::nullopt, 70, 2, {}};
        TeamClient::Team unlisted = listed;
        unlisted.listed = false;
        // Place 3 among 12 teams, which the status writes as "#3 of 12".
        const Place third = TeamClient::Place{3, 12};
        QTest::newRow("signed out") << true << Team(listed) << third << u"sign in first"_s;
        // A place is passed here too, and it must not show without a team.
        QTest::newRow("no team") << false << Team() << third << u"start or join one"_s;
        QTest::newRow("listed with a place") << false << Team(listed) << third << u"Owls · #3 of 12"_s;
        QTest::newRow("listed without a place") << false << Team(listed) << Place() << u"Owls"_s;
        // Same team and place as the listed case, with just the flag changed: a team that is not
        // listed shows its name without the rank.
        QTest::newRow("unlisted with a place") << false << Team(unlisted) << third << u"Owls"_s;
    }
    void teamStatus()
    {
        QFETCH(bool, signedOut);
        QFETCH(Team, team);
        QFETCH(Place, place);
        QFETCH(QString, status);
        QCOMPARE(AccountabilityPageModel::teamStatus(signedOut, team, place), status);
    }

    void commitmentStatus_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("dueMinutes"); // from now
        QTest::addColumn<QString>("status");

        // 600 minutes back from noon is 02:00 the same day, long past due, yet a kept promise
        // reads as kept.
        QTest::newRow("kept even when overdue") << true << -600 << u"kept"_s;
        // The due time is compared to the minute, not by day: 11:59 is overdue at 12:00 although
        // the date is still today's.
        QTest::newRow("due a minute ago, later today no more") << false << -1 << u"overdue · 6/30/25"_s;
        QTest::newRow("due in a minute") << false << 1 << u"by Monday, Jun 30"_s;
        // 4 * 24 * 60 is 5760 minutes, which leads from Monday noon to Friday noon.
        QTest::newRow("due on Friday") << false << 4 * 24 * 60 << u"by Friday, Jul 4"_s;
    }
    void commitmentStatus()
    {
        QFETCH(bool, done);
        QFETCH(int, dueMinutes);
        QFETCH(QString, status);
        // A fixed Monday noon, so the weekdays and dates in the table hold whenever the test runs.
        const QDateTime now = DayFixture::localTime(2025, 6, 30, 12, 0);
        QCOMPARE(AccountabilityPageModel::commitmentStatus(done, now.addSecs(dueMinutes * 60), now), status);
    }

    void headlineAndProgress_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("progress");

        // The progress text is empty just when there are no commitments at all. The headline
        // depends on the open ones alone, so having none and having kept them all read the same.
        QTest::newRow("none") << 0 << 0 << u"Make one promise with a date"_s << QString();
        QTest::newRow("all kept") << 0 << 3 << u"Make one promise with a date"_s << u"3 kept · 0 open"_s;
        QTest::newRow("some open") << 3 << 2 << u"Keep your word"_s << u"2 kept · 3 open"_s;
    }
    void headlineAndProgress()
    {
        QFETCH(int, open);
        QFETCH(int, kept);
        QFETCH(QString, headline);
        QFETCH(QString, progress);
        PageRig rig;
        for (int i = 0; i < kept; ++i) {
            rig.page->add(u"kept"_s);
            // A new commitment goes to the front of the list, so first() is the one just added and
            // no earlier one is toggled back to open.
            rig.page->toggle(rig.store->commitments().first().id);
        }
        for (int i = 0; i < open; ++i)
            rig.page->add(u"open"_s);
        QCOMPARE(rig.page->headline(), headline);
        QCOMPARE(rig.page->progress(), progress);
        QCOMPARE(rig.page->commitments()->rowCount(), open + kept);
    }

    void draftAndDueDate()
    {
        PageRig rig;
        QVERIFY(!rig.page->canCommit(u" \t "_s));
        QVERIFY(rig.page->canCommit(u" a"_s));
        QVERIFY(rig.page->canCommit(u"\n"_s)); // a line break is more than horizontal space; the store drops it

        const QDateTime now = rig.day.clock.now();
        // The draft starts a week ahead: the fixture's clock stands at Monday, Jun 30, which gives
        // Monday, Jul 7.
        QCOMPARE(rig.page->due(), now.addDays(7));
        QCOMPARE(rig.page->dueText(), u"Mon, Jul 7"_s);
        // Seven of the ten steps use up the week; the other three must stop at today instead of
        // moving the date into the past.
        for (int i = 0; i < 10; ++i)
            rig.page->stepDue(-1);
        QCOMPARE(rig.page->due(), now); // today, the time of day kept
        QVERIFY(!rig.page->canStepBack());
        rig.page->stepDue(2);
        QVERIFY(rig.page->canStepBack());

        rig.page->add(u"  Call mum "_s);
        QCOMPARE(rig.store->commitments().first().text, u"Call mum"_s);
        // Two steps forward from today make Jul 2, the Wednesday in the row's status below.
        QCOMPARE(rig.store->commitments().first().due, now.addDays(2));
        const CommitmentRows::Row row = rig.page->commitments()->rows().first();
        QCOMPARE(row.status, u"by Wednesday, Jul 2"_s);
        QVERIFY(!row.overdue);

        // Opened again three days later, the page shows the promise overdue.
        rig.day.clock.advance(std::chrono::hours(72));
        // The promise was due 48 hours after the start and the clock has moved 72, so it is a day
        // late. The rows are read again after the page opens, because being overdue depends on the
        // time at which they are built.
        rig.page->pageOpened();
        QVERIFY(rig.page->commitments()->rows().first().overdue);
        // The partner and team refreshes the opening started end before the rig goes.
        QTRY_VERIFY(!rig.partner->loading() && !rig.team->loading());
        rig.page->pageClosed();
    }

    void oneRowOpenAtATime()
    {
        PageRig rig;
        using R = AccountabilityPageModel::Row;
        rig.page->toggleRow(R::Partner);
        QCOMPARE(rig.page->openRow(), R::Partner);
        rig.page->toggleRow(R::Team);
        QCOMPARE(rig.page->openRow(), R::Team);
        // Toggling the row that is already open closes it, while toggling another one moves the
        // opening there.
        rig.page->toggleRow(R::Team);
        QCOMPARE(rig.page->openRow(), R::None);
    }

    void scoreWatchSendsEachChangeButNotOnOpening()
    {
        PageRig rig;
        // Checked in before the page opens, so that there is a score to send with the first
        // refresh.
        checkIn(*rig.day.store, 3);
        rig.server.on("GET", u"/api/partner"_s, Reply::json(200, QJsonObject{}));
        rig.server.on("GET", u"/api/teams"_s,
                      Reply::json(200, QJsonObject{{u"team"_s, QJsonObject{{u"name"_s, u"Owls"_s}}}}));
        rig.server.on("POST", u"/api/teams/score"_s,
                      Reply::json(200, QJsonObject{{u"team"_s, QJsonObject{{u"name"_s, u"Owls"_s}}}}));
        // Opening refreshes partner and team, and the team refresh sends the score once. The watch
        // on the record must not add a second sending for the score it finds at the start.
        rig.page->pageOpened();
        QTRY_COMPARE(rig.server.count(u"/api/teams/score"_s), 1); // the refresh's own sending
        QTRY_VERIFY(!rig.team->loading());

        rig.day.store->setGratitude(0, u"Sun"_s); // the record changes, the score does not
        // Nothing signals that a request was not sent, so a round trip to the server gives a
        // wrongly sent score the time to arrive before the count is checked.
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(u"/api/teams/score"_s), 1);
        // Every area goes from 3 to 5, which changes the score and so causes one more sending.
        checkIn(*rig.day.store, 5);
        QTRY_COMPARE(rig.server.count(u"/api/teams/score"_s), 2);

        rig.page->pageClosed();
        // The score changes again, from fives to ones, but a closed page no longer watches the
        // record, so the count stays at 2.
        checkIn(*rig.day.store, 1);
        QVERIFY(rig.server.roundTrip(rig.network));
        QCOMPARE(rig.server.count(u"/api/teams/score"_s), 2);
    }

    void sharing()
    {
        PageRig rig;
        rig.page->add(u"Run & rest"_s);
        const QString text = rig.page->shareText();
        QVERIFY(text.startsWith(u"Hey \u2014 my Torvanel day:"_s));
        // The span is part of the model's state: shareText() builds the text anew, and the copy,
        // mail and save below all carry the weekly one.
        rig.page->setWeekly(true);
        QVERIFY(rig.page->shareText().startsWith(u"Hey \u2014 my Torvanel week:"_s));

        rig.page->copyShare();
        QCOMPARE(rig.pasteboard.texts, QStringList{rig.page->shareText()});

        rig.page->mailShare();
        const QUrl mail = rig.browser.opened.first();
        QCOMPARE(mail.scheme(), u"mailto"_s);
        // The commitment's "&" would cut the body short if it were not escaped in the link, so the
        // decoded body is compared with the whole text.
        QCOMPARE(QUrlQuery(mail).queryItemValue(u"body"_s, QUrl::FullyDecoded), rig.page->shareText());

        rig.page->saveShare(); // cancelled: nothing written
        const QString path = rig.day.home.root() + u"/check-in.txt"_s;
        // Until now the scripted panel had no answer, which counts as a cancel; from here it
        // returns this path.
        rig.savePanel.answer = path;
        rig.page->saveShare();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), rig.page->shareText());
        QCOMPARE(rig.savePanel.requests.last().suffix, u"txt"_s);
    }

    // Names and addresses are trimmed of spaces and tabs; two people of one name are two rows, removed by id.
    void people()
    {
        PageRig rig;
        PeopleEditorModel &editor = *rig.page->people();
        QVERIFY(!editor.canAdd(u" \t"_s));
        // A usable address does not make up for a blank name: add() returns false and stores
        // nobody.
        QVERIFY(!editor.add(u" \t"_s, u"mara@example.org"_s));
        QVERIFY(editor.add(u"  Mara Lind "_s, u" +49 30 1234\t"_s));
        // The address is optional. One of spaces alone is trimmed to an empty text and the person
        // is still added.
        QVERIFY(editor.add(u"Mara Lind"_s, u"  "_s));
        QCOMPARE(rig.you.people().size(), 2);
        QCOMPARE(rig.you.people().at(0).name, u"Mara Lind"_s);
        QCOMPARE(rig.you.people().at(0).reach, u"+49 30 1234"_s);
        QCOMPARE(rig.you.people().at(1).reach, QString());
        // Taken before the removal, which moves the second person to the first position. Both
        // people have the same name, so the id alone tells which of them is left.
        const QString second = rig.you.people().at(1).id.toString(QUuid::WithoutBraces);
        editor.remove(rig.you.people().at(0).id.toString(QUuid::WithoutBraces));
        QCOMPARE(editor.rows().size(), 1);
        QCOMPARE(editor.rows().first().toMap().value(u"id"_s).toString(), second);
        QCOMPARE(editor.privacyLine(),
                 u"Stays on this computer. Sela only offers to help you reach them, and never contacts anyone."_s);
        // Placed with the store alone, it names the companion generically.
        QVERIFY(PeopleEditorModel(rig.you).privacyLine().contains(u"Your Vellmora only offers"_s));
    }

    // The card of people sits between the header and the commitments, and edits the values store's people.
    void peopleCardAboveTheCommitments()
    {
        PageRig rig;
        // Without a token the cards show their signed-out state, and the test needs no scripted
        // replies from the server.
        rig.signIn(false);
        rig.you.setPeople({{QUuid::createUuid(), u"Mara Lind"_s, u"mara@example.org"_s}});
        rig.page->add(u"Finish the draft"_s);

        QmlHarness harness;
        QQuickItem *page = showPage(harness, rig, true, {760, 900});
        QVERIFY2(page, qPrintable(harness.warningText()));
        QQuickItem *card = QmlHarness::visualItem(page, u"peopleCard"_s);
        QQuickItem *commitments = QmlHarness::visualItem(page, u"commitmentsCard"_s);
        QVERIFY(card && commitments);
        QCOMPARE(QmlHarness::visualItem(card, u"glassEyebrow"_s)->property("text").toString(),
                 u"Your people · for a hard night"_s);
        QVERIFY(card->y() > 0); // below the header
        QVERIFY(commitments->y() >= card->y() + card->height());
        QVERIFY(QmlHarness::visualItem(card, u"personRow"_s));

        QQuickItem *name = QmlHarness::visualItem(card, u"personName"_s);
        QVERIFY(name->setProperty("text", u"Jo"_s));
        QQuickItem *add = QmlHarness::visualItem(card, u"addPerson"_s);
        // The button follows the name field through a binding, so the click waits until the typed
        // name has enabled it.
        QTRY_VERIFY(add->isEnabled());
        // The mouse event takes window coordinates, so the button's centre is mapped out of the
        // button's own system first.
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
        QTRY_COMPARE(rig.you.people().size(), 2);
        QCOMPARE(rig.you.people().last().name, u"Jo"_s);
        // After the person is added the field is emptied, ready for the next name.
        QCOMPARE(name->property("text").toString(), QString());
        // The commitments card moved down with the grown card, still below it.
        QTRY_VERIFY(commitments->y() >= card->y() + card->height());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void openCardBuiltOnceTheListEndComesNear()
    {
        PageRig rig;
        rig.signIn(false);
        // Forty rows are far taller than the 900 pixel window, which keeps the cards after the
        // list out of the first frame.
        for (int i = 0; i < 40; ++i)
            rig.page->add(u"Promise "_s + QString::number(i));
        // The open row is held by the model, so it can be set before any page exists and the page
        // picks it up when it builds the card.
        rig.page->toggleRow(AccountabilityPageModel::Row::Team);

        QmlHarness harness;
        QQuickItem *page = showPage(harness, rig, true, {760, 900});
        QVERIFY2(page, qPrintable(harness.warningText()));
        QVERIFY(QmlHarness::visualItem(page, u"commitment_0"_s));
        QVERIFY(!QmlHarness::visualItem(page, u"teamCard"_s)); // far below the first frame

        QQuickItem *list = QmlHarness::visualItem(page, u"commitmentList"_s);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        // Scrolling brings the card into reach, but the view creates it during a later layout,
        // hence the wait.
        QTRY_VERIFY(QmlHarness::visualItem(page, u"teamCard"_s));
        QTRY_VERIFY(QmlHarness::visualItem(page, u"teamSignedOut"_s)->isVisible());

        // Back at the top, the card stays built.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QTRY_VERIFY(QmlHarness::visualItem(page, u"commitment_0"_s));
        QVERIFY(QmlHarness::visualItem(page, u"teamCard"_s));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void renders_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("share");

        QTest::newRow("dark") << true << u"standard"_s << u"en"_s << false;
        QTest::newRow("light, sharing") << false << u"standard"_s << u"en"_s << true;
        QTest::newRow("German, larger text, sharing") << true << u"larger"_s << u"de"_s << true;
    }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(bool, share);

        // Comes before the rig so that the text size and language are in force while the model and
        // page produce their texts.
        const PageLook look(textSize, language);
        PageRig rig;
        rig.signIn(false); // the clients then send nothing
        rig.page->add(u"Finish the draft"_s);
        rig.page->add(u"Call Sam back"_s);
        // The newest is first, so this marks "Call Sam back" as kept and leaves "Finish the draft"
        // open.
        rig.page->toggle(rig.store->commitments().first().id);
        // Takes the draft's date from a week ahead back to now. The next promise is then due at
        // once, and two hours later it is overdue, so the picture shows one open, one kept and one
        // overdue row.
        rig.page->stepDue(-7);
        rig.page->add(u"Tidy the desk"_s);
        rig.day.clock.advance(std::chrono::hours(2)); // the last one is overdue now
        rig.you.setPeople(
            {{QUuid::createUuid(), u"Mara Lind"_s, u"mara@example.org"_s}, {QUuid::createUuid(), u"Jo"_s, QString()}});
        if (share)
            rig.page->toggleRow(AccountabilityPageModel::Row::Share);

        QmlHarness harness;
        QQuickItem *page = showPage(harness, rig, dark, {760, 1100});
        QVERIFY2(page, qPrintable(harness.warningText()));
        // Rows count from 0, so this is the last of the three commitments, and its presence shows
        // that the list is filled.
        QTRY_VERIFY(QmlHarness::visualItem(page, u"commitment_2"_s));
        // The expected text comes from the model's own function, so the check holds in German as
        // well as in English.
        QCOMPARE(harness.item(u"partnerRow"_s)->property("status").toString(),
                 AccountabilityPageModel::partnerStatus(true, std::nullopt, false));
        if (share)
            QTRY_VERIFY(harness.item(u"shareText"_s) && harness.item(u"shareText"_s)->isVisible());
        // No text in the people card may be cut off, which the German run at the larger size puts
        // to the test most.
        QCOMPARE(QmlHarness::cutTexts(QmlHarness::visualItem(page, u"peopleCard"_s)), QStringList());
        // The header settles taller after the first layout; the page's top stays in view.
        QQuickItem *list = QmlHarness::visualItem(page, u"commitmentList"_s);
        // A list with a top margin rests at its origin less that margin, not at 0, so the expected
        // position is worked out from both.
        QTRY_COMPARE(list->property("contentY").toReal(),
                     list->property("originY").toReal() - list->property("topMargin").toReal());
        QVERIFY(snapshot(harness, u"accountabilitypage"_s));
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestAccountabilityPage)
#include "tst_accountabilitypage.moc"
