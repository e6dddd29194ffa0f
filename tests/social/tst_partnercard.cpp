/*
 * Tests the partner card in two ways: through the values its model gives, and through the QML page
 * drawn from them. Most model tests push a canned server reply through the partner client, open
 * the partner row and read the card, then act on it and look at the requests, alerts, pasteboard
 * or browser of the rig. The rendering test sets up each state with its replies, shows the page
 * and checks that the matching view is visible without QML warnings.
 */
#include "PageRig.h"
#include "PartnerCardModel.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Reply = FakeHttpServer::Reply;
using PartnerState = PartnerCardModel::State;

namespace {

// Sam, sharing a week that ends today, accepting cheers, with one cheer waiting.
QJsonObject linkedReply(const QString &today, bool cheeredToday = false, bool cheersOn = true)
{
    QJsonArray days;
    // Days run oldest first, from six days ago to today. With n % 3 != 0 the days at n = 5, 4, 2
    // and 1 are kept, while 6, 3 and today are not.
    const QDate end = TodayStore::dateOfKey(today);
    for (int n = 6; n >= 0; --n)
        days.append(QJsonObject{{u"date"_s, TodayStore::dayKey(end.addDays(-n))}, {u"kept"_s, n % 3 != 0}});
    // An eighth entry whose date is no day, so the card's handling of such a date can be checked.
    days.append(QJsonObject{{u"date"_s, u"someday"_s}, {u"kept"_s, true}});
    // The name holds markup and a %2, so a text that treats it as rich text or as a QString::arg()
    // placeholder no longer matches what the tests expect.
    return QJsonObject{{u"me"_s, QJsonObject{{u"cheers"_s, true}}},
                       {u"partner"_s, QJsonObject{{u"name"_s, u"sam <b>%2</b>"_s},
                                                  {u"days"_s, days},
                                                  {u"streak"_s, 5},
                                                  {u"sharedAt"_s, u"2025-06-29T10:00:00Z"_s},
                                                  {u"cheersOn"_s, cheersOn}}},
                       {u"cheers"_s, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}}},
                       {u"cheeredOn"_s, cheeredToday ? QJsonArray{today} : QJsonArray{}}};
}

// Brings the client to a given reply without a refresh: setCheers() sends a PUT, and its reply is
// applied like any other. The reply must be queued before the call. The card returned belongs to
// the rig's page, so it is valid only as long as the rig.
PartnerCardModel &openPartnerWith(PageRig &rig, const QJsonObject &reply)
{
    rig.server.enqueue("PUT", partnerPath, Reply::json(200, reply));
    rig.wait(rig.partner->setCheers(true));
    rig.page->toggleRow(AccountabilityPageModel::Row::Partner);
    return *rig.page->partnerCard();
}

} // namespace

class TestPartnerCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Weekday letters such as the M expected below depend on the locale, so it is fixed once
    // before the tests run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void statePrecedence_data()
    {
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<PartnerState>("state");
        // The rows fix the order of the checks: signed out wins over a partner, a partner wins
        // over the linked flag, and the flag alone only means waiting.
        QTest::newRow("signed out with a partner held") << true << true << true << PartnerState::SignedOut;
        QTest::newRow("partner data") << false << true << true << PartnerState::Linked;
        QTest::newRow("partner data without me") << false << true << false << PartnerState::Linked;
        QTest::newRow("linked, nothing shared") << false << false << true << PartnerState::Waiting;
        QTest::newRow("not linked") << false << false << false << PartnerState::NotLinked;
    }
    void statePrecedence()
    {
        QFETCH(bool, signedOut);
        QFETCH(bool, partner);
        QFETCH(bool, linked);
        QFETCH(PartnerState, state);
        QCOMPARE(PartnerCardModel::stateOf(signedOut, partner, linked), state);
    }

    void linkedPartner()
    {
        PageRig rig;
        rig.server.on("PATCH", u"/api/partner/cheer"_s, Reply::json(200, QJsonObject{}));
        PartnerCardModel &card = openPartnerWith(rig, linkedReply(rig.todayKey()));
        QCOMPARE(card.state(), PartnerState::Linked);
        QCOMPARE(card.name(), u"sam <b>%2</b>"_s);
        QCOMPARE(card.initial(), u"S"_s);
        // sharedAt is fixed at 29 June 2025, so this line holds only while the rig's day is 30
        // June, the Monday expected below.
        QCOMPARE(card.sharedLine(), u"Shared yesterday"_s);
        QCOMPARE(card.streak(), 5);
        const QVariantList days = card.days();
        // The seven real days and the one with the bad date, which is kept in the list but gets no
        // letter.
        QCOMPARE(days.size(), 8);
        QCOMPARE(days.last().toMap()[u"letter"_s].toString(), QString()); // not a day
        QCOMPARE(days[6].toMap()[u"letter"_s].toString(), u"M"_s);        // today, a Monday
        QCOMPARE(card.cheeringLine(), u"sam <b>%2</b> is cheering you on today."_s);
        QCOMPARE(card.cheerLabel(), u"Cheer sam <b>%2</b> on"_s);
        QCOMPARE(card.cheerHelp(), u"One cheer a day"_s);
        QVERIFY(card.canCheer());
        // Showing the waiting cheer makes the client mark it as seen with a PATCH, which arrives
        // later, so the count is polled.
        card.cheersShown();
        QTRY_COMPARE(rig.server.count(u"/api/partner/cheer"_s), 1);
    }

    void cheersRules()
    {
        PageRig rig;
        // The partner has cheers off, which alone rules out a cheer although none was sent today.
        PartnerCardModel &off = openPartnerWith(rig, linkedReply(rig.todayKey(), false, false));
        QVERIFY(!off.canCheer());
        QCOMPARE(off.cheerHelp(), u"sam <b>%2</b> hasn't turned cheers on"_s);
        // Now cheers are on but today's date is in cheeredOn. The same card object follows the new
        // reply, so the reference stays in use.
        rig.server.enqueue("PUT", partnerPath, Reply::json(200, linkedReply(rig.todayKey(), true, true)));
        rig.wait(rig.partner->setCheers(true));
        QVERIFY(!off.canCheer());
        QCOMPARE(off.cheerLabel(), u"Cheered today"_s);
        QCOMPARE(off.cheerHelp(), u"One cheer a day"_s);
    }

    void inviteAndJoinHandOverWhatWasTyped()
    {
        PageRig rig;
        PartnerCardModel &card = openPartnerWith(rig, QJsonObject{});
        QCOMPARE(card.state(), PartnerState::NotLinked);
        QVERIFY(!card.canInvite());
        // Blanks alone do not count as a name.
        card.setMyName(u" \t "_s);
        QVERIFY(!card.canInvite());
        card.setMyName(u" Alex "_s);
        QVERIFY(card.canInvite());
        // Six characters, but only two once the blanks around them are left out, which is too few.
        // Four are enough.
        QVERIFY(!PartnerCardModel::canLookUp(u"  AB  "_s));
        QVERIFY(PartnerCardModel::canLookUp(u"ABCD"_s));

        rig.server.on(
            "POST", u"/api/partner/invite"_s,
            Reply::json(200, QJsonObject{{u"code"_s, u"K3Y-C0DE"_s}, {u"link"_s, u"https://t.example/j/K3Y"_s}}));
        // invite() is followed by a refresh, so the GET needs its reply in place before the call.
        rig.server.on(
            "GET", partnerPath,
            Reply::json(200, QJsonObject{{u"invite"_s, QJsonObject{{u"expiresAt"_s, u"2025-07-07T12:00:00Z"_s}}}}));
        card.invite();
        QTRY_COMPARE(card.code(), u"K3Y-C0DE"_s);
        // The name goes out as typed, blanks included. Trimming serves only to decide whether
        // inviting is allowed.
        QCOMPARE(rig.server.requestsTo(u"/api/partner/invite"_s).first().json()[u"name"_s].toString(), u" Alex "_s);
        QVERIFY(card.hasLink());
        // Waits for the refresh to bring the open invite. Checked earlier, the note below could be
        // absent merely because no invite was known yet.
        QTRY_VERIFY(!rig.partner->loading());
        QVERIFY(!card.openCodeNote()); // the code itself is shown
        card.copyCode();
        card.copyLink();
        QCOMPARE(rig.pasteboard.texts, (QStringList{u"K3Y-C0DE"_s, u"https://t.example/j/K3Y"_s}));
        card.mailLink();
        // The link is percent-encoded inside the mail address, so it is decoded fully before
        // comparing.
        QCOMPARE(QUrlQuery(rig.browser.opened.first()).queryItemValue(u"body"_s, QUrl::FullyDecoded),
                 u"https://t.example/j/K3Y"_s);

        const QString join = u"/api/partner/join"_s;
        rig.server.enqueue("POST", join, Reply::json(200, QJsonObject{{u"inviterName"_s, u"Kim"_s}}));
        card.lookUp(u" abcd-efgh "_s);
        QTRY_COMPARE(card.inviterLine(), u"Join Kim as their partner?"_s);
        QCOMPARE(rig.server.requestsTo(join).first().json()[u"code"_s].toString(), u" abcd-efgh "_s);
        QCOMPARE(card.joinLabel(), u"Join Kim"_s);
        // A refused look-up must also clear the name found before, or the card would still offer
        // to join Kim.
        rig.server.enqueue("POST", join, Reply::json(404, QJsonObject{{u"ok"_s, false}, {u"message"_s, u"No."_s}}));
        card.lookUp(u"WXYZ"_s);
        QTRY_COMPARE(card.inviterLine(), QString());
        QCOMPARE(card.error(), u"No."_s);
    }

    void openCodeNoteWithoutACode()
    {
        PageRig rig;
        // The reply tells of an open invite but holds no code, which comes only from the answer to
        // invite(). The card then has to show the note instead.
        PartnerCardModel &card =
            openPartnerWith(rig, QJsonObject{{u"invite"_s, QJsonObject{{u"expiresAt"_s, u"2025-07-07T12:00:00Z"_s}}}});
        QVERIFY(card.openCodeNote());
        QVERIFY(!card.hasLink());
    }

    void leavingAsksFirst()
    {
        PageRig rig;
        PartnerCardModel &card = openPartnerWith(rig, linkedReply(rig.todayKey()));
        // Answer 1 backs out of the alert. The single request counted below is the PUT from
        // openPartnerWith().
        rig.alerts.answers = {1};
        card.leave();
        QCOMPARE(rig.alerts.shown.first().title, u"Leave this partnership?"_s);
        QVERIFY(rig.server.requestsTo(partnerPath).size() == 1);
        // Answer 0 confirms, after which leave() sends a DELETE and refreshes. Both replies are
        // set first, and the empty ones lead to the not linked state.
        rig.server.on("DELETE", partnerPath, Reply::json(200, QJsonObject{}));
        rig.server.on("GET", partnerPath, Reply::json(200, QJsonObject{}));
        rig.alerts.answers = {0};
        card.leave();
        QTRY_COMPARE(card.state(), PartnerState::NotLinked);
    }

    void renders_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");

        QTest::newRow("not linked") << true << u"standard"_s << u"en"_s << u"unlinked"_s;
        QTest::newRow("invite made") << true << u"standard"_s << u"en"_s << u"invited"_s;
        QTest::newRow("waiting") << true << u"standard"_s << u"en"_s << u"waiting"_s;
        QTest::newRow("linked") << true << u"standard"_s << u"en"_s << u"linked"_s;
        QTest::newRow("linked, light") << false << u"standard"_s << u"en"_s << u"linked"_s;
        QTest::newRow("signed out") << true << u"standard"_s << u"en"_s << u"signedOut"_s;
        QTest::newRow("German, larger text, linked") << true << u"larger"_s << u"de"_s << u"linked"_s;
        QTest::newRow("German, larger text, invite made") << true << u"larger"_s << u"de"_s << u"invited"_s;
    }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(QString, state);

        // Made before the rig and the page, and held until the test ends, so the whole page is
        // built under this text size and language.
        const PageLook look(textSize, language);
        PageRig rig;
        // Stays empty for the unlinked, invited and signed out states.
        QJsonObject reply;
        if (state == u"linked"_s)
            reply = linkedReply(rig.todayKey());
        // An empty me object is enough to count as linked, and with no partner beside it the card
        // waits.
        if (state == u"waiting"_s)
            reply = QJsonObject{{u"me"_s, QJsonObject{}}};
        // GET and PUT give the same reply because a refresh of a linked user goes on to share the
        // days by PUT, and that reply is applied too. A different one would change the state under
        // test.
        rig.server.on("GET", partnerPath, Reply::json(200, reply));
        rig.server.on("PUT", partnerPath, Reply::json(200, reply));
        rig.server.on("PATCH", u"/api/partner/cheer"_s, Reply::json(200, QJsonObject{}));
        rig.server.on("GET", u"/api/teams"_s, Reply::json(200, QJsonObject{}));
        rig.server.on(
            "POST", u"/api/partner/invite"_s,
            Reply::json(200, QJsonObject{{u"code"_s, u"K3YC-0DE5"_s}, {u"link"_s, u"https://t.example/j/K3Y"_s}}));
        if (state == u"signedOut"_s)
            rig.signIn(false);
        rig.page->toggleRow(AccountabilityPageModel::Row::Partner);
        // The code is known only from the answer to invite(), so this state is reached through the
        // card and not through the partner reply.
        if (state == u"invited"_s) {
            rig.page->partnerCard()->setMyName(u"Alex"_s);
            rig.page->partnerCard()->invite();
            QTRY_VERIFY(!rig.page->partnerCard()->code().isEmpty());
        }

        QmlHarness harness;
        QQuickItem *page = showPage(harness, rig, dark, {760, 1100});
        QVERIFY2(page, qPrintable(harness.warningText()));
        // An invite that was made is shown in the same view as the unlinked state, so both take
        // the last branch.
        const QString shown = state == u"linked"_s      ? u"partnerView"_s
                              : state == u"waiting"_s   ? u"partnerWaiting"_s
                              : state == u"signedOut"_s ? u"partnerSignedOut"_s
                                                        : u"partnerUnlinked"_s;
        // The item may not exist yet on the first tries, so it is looked up anew each time and
        // tested for null before its visibility.
        QTRY_VERIFY(QmlHarness::visualItem(page, shown) && QmlHarness::visualItem(page, shown)->isVisible());
        if (state == u"linked"_s) {
            QTRY_VERIFY(rig.server.count(u"/api/partner/cheer"_s) > 0); // the cheering line was seen
            // The partner's name is shown as typed, never as markup, in the row's status too.
            QQuickItem *status = QmlHarness::visualItem(harness.item(u"partnerRow"_s), u"rowStatus"_s);
            // The 5 is the streak from linkedReply(). Only the start is compared, since what
            // follows may differ by language and the linked state is also drawn in German.
            QVERIFY(status->property("text").toString().startsWith(u"sam <b>%2</b> · 5"_s));
            QCOMPARE(status->property("textFormat").toInt(), int(Qt::PlainText));
        }
        QVERIFY(snapshot(harness, u"partnercard"_s));
        // Checked last, so warnings raised while the page was drawn for the snapshot count as
        // well.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestPartnerCard)
#include "tst_partnercard.moc"
