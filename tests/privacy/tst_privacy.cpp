#include "AIConsent.h"
#include "Await.h"
#include "DeviceAuth.h"
#include "FakeClock.h"
#include "FakeDeviceAuthenticator.h"
#include "LocalData.h"
#include "LocalDataRegistry.h"
#include "Log.h"
#include "MemoryDefaults.h"
#include "MemoryKeychain.h"
#include "PolkitDeviceAuthenticator.h"
#include "PrivateBus.h"
#include "RecordingFileRevealer.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedSavePanel.h"
#include "TempHome.h"
#include "TestMain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QJsonArray>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Both types serve as columns of the data tables, which QTest stores and fetches by meta type.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(DeviceAuthenticator::Outcome)

namespace {

// The 421 milliseconds are there on purpose: exported times are expected in whole seconds, so this
// moment must come out as 2025-03-14T09:26:53Z with the fraction dropped.
const QDateTime exportMoment(QDate(2025, 3, 14), QTime(9, 26, 53, 421), Qt::UTC);

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates a missing file but not a missing folder, so the parent path has to exist
    // before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A stand-in for polkit's authority on a private bus: records each CheckAuthorization and answers as told.
class FakeAuthority : public QDBusVirtualObject
{
public:
    // The tests call CheckAuthorization directly, so there is no interface description to offer.
    QString introspect(const QString &) const override { return {}; }

    // Reads the call in the order of polkit's signature, keeps what it read in the public fields,
    // then sends one reply: an error if errorName is set, otherwise the result structure. The
    // fields hold the latest call only, while calls keeps counting.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // Returning false leaves the message unhandled, so other methods are neither counted nor
        // allowed to overwrite the recorded fields.
        if (message.member() != QLatin1String("CheckAuthorization"))
            return false;
        signature = message.signature();
        const QList<QVariant> arguments = message.arguments();
        // A structure arrives still marshalled, as a QDBusArgument. It has to be opened, read in
        // wire order (kind first, then the details map) and closed; another order would not match
        // (sa{sv}).
        const QDBusArgument subject = arguments.value(0).value<QDBusArgument>();
        subject.beginStructure();
        subject >> subjectKind >> subjectDetails;
        subject.endStructure();
        actionId = arguments.value(1).toString();
        // The a{ss} map is also delivered marshalled, and qdbus_cast unpacks it. The plain string
        // before it and the number after it convert straight from their variants.
        details = qdbus_cast<QMap<QString, QString>>(arguments.value(2));
        flags = arguments.value(3).toUInt();
        ++calls;

        // An error wins over authorized and challenge, which are not looked at in that case.
        if (!errorName.isEmpty()) {
            connection.send(message.createErrorReply(errorName, errorMessage));
            return true;
        }
        // The three values go out as one structure, (bba{ss}), not as three separate arguments.
        // Wrapping the QDBusArgument in a variant makes it the single argument of the reply.
        QDBusArgument result;
        result.beginStructure();
        result << authorized << challenge << QMap<QString, QString>();
        result.endStructure();
        connection.send(message.createReply(QVariant::fromValue(result)));
        return true;
    }

    // What to answer; a test sets these four before the client calls. Left alone they make a plain
    // refusal: not authorized, no challenge, no error.
    bool authorized = false;
    bool challenge = false;
    QString errorName;
    QString errorMessage;

    // What the last call carried, for the test to compare after the answer has arrived.
    int calls = 0;
    QString signature;
    QString subjectKind;
    QVariantMap subjectDetails;
    QString actionId;
    QMap<QString, QString> details;
    // Starts at a value that no test expects. The quiet check expects 0, so a default of 0 would
    // pass even if no call had been recorded.
    uint flags = 99;
};

} // namespace

// Each slot builds its own fakes, so no state passes from one test to the next and their order
// does not matter. A slot ending in _data fills the table for the slot of the same name, which
// then runs once for each row.
class PrivacyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- Consent ---

    void consentStates_data()
    {
        // An empty optional means the key is not stored at all. The answer is the index of the
        // pressed button: 0 shares, 1 is "Not now", -1 is an alert closed without a choice, which
        // counts as a refusal.
        QTest::addColumn<std::optional<bool>>("consent");
        QTest::addColumn<std::optional<bool>>("asked");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("asks");

        QTest::newRow("not asked, shares") << std::optional<bool>() << std::optional<bool>() << 0 << true << true;
        QTest::newRow("not asked, not now") << std::optional<bool>() << std::optional<bool>() << 1 << false << true;
        QTest::newRow("not asked, closed") << std::optional<bool>() << std::optional<bool>() << -1 << false << true;
        QTest::newRow("both false is not asked")
            << std::optional<bool>(false) << std::optional<bool>(false) << 0 << true << true;
        // In the rows that must not ask, the scripted answer is the opposite of the expected
        // result. Here 1 would decline while true is expected, so a question asked by mistake also
        // shows up as a wrong result.
        QTest::newRow("allowed") << std::optional<bool>(true) << std::optional<bool>() << 1 << true << false;
        QTest::newRow("allowed by settings after a decline")
            << std::optional<bool>(true) << std::optional<bool>(true) << 1 << true << false;
        // A stored false is a refusal only together with the asked flag. With both false, as in
        // the row above named for it, the question is still open and is asked.
        QTest::newRow("declined") << std::optional<bool>(false) << std::optional<bool>(true) << 0 << false << false;
        QTest::newRow("asked, consent absent")
            << std::optional<bool>() << std::optional<bool>(true) << 0 << false << false;
    }

    void consentStates()
    {
        QFETCH(std::optional<bool>, consent);
        QFETCH(std::optional<bool>, asked);
        QFETCH(int, answer);
        QFETCH(bool, expected);
        QFETCH(bool, asks);

        MemoryDefaults defaults;
        // Only a present value is written, so that absent and false reach ensure() as two
        // different states.
        if (consent)
            defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), *consent);
        if (asked)
            defaults.setBoolean(QStringLiteral("aiSharingConsentV2Asked"), *asked);
        ScriptedAlertPresenter alerts;
        alerts.answers = {answer};
        int activations = 0;
        // The callback counts how often the app is brought forward; it has to run once with the
        // question and not at all when the stored state already decides.
        AIConsent aiConsent(defaults, alerts, [&] { ++activations; });

        QCOMPARE(aiConsent.ensure(), expected);
        QCOMPARE(alerts.shown.size(), asks ? 1 : 0);
        QCOMPARE(activations, asks ? 1 : 0);
        // Both keys are written whatever the answer was. A refusal stores asked = true with
        // consent = false, the pair that the "declined" row reads back as a final no.
        if (asks) {
            QCOMPARE(defaults.boolean(QStringLiteral("aiSharingConsentV2Asked")), std::optional<bool>(true));
            QCOMPARE(defaults.boolean(QStringLiteral("aiSharingConsentV2")), std::optional<bool>(expected));
        }

        // Every later call answers from memory, whatever the user would answer now.
        alerts.answers = {answer == 0 ? 1 : 0};
        // The script now holds the opposite answer, so a second question would flip the result.
        // The alert count also has to stay where it was: 1 if the first call asked, otherwise 0.
        QCOMPARE(aiConsent.ensure(), expected);
        QCOMPARE(alerts.shown.size(), asks ? 1 : 0);
    }

    void consentQuestionTexts()
    {
        MemoryDefaults defaults;
        ScriptedAlertPresenter alerts;
        AIConsent aiConsent(defaults, alerts);
        // Nothing is stored, so this call has to ask. The result does not matter here, only the
        // alert it leaves behind; the activation callback is left out, as it is optional.
        aiConsent.ensure();

        QCOMPARE(alerts.shown.size(), 1);
        const Alert &alert = alerts.shown.first();
        QCOMPARE(alert.title, QStringLiteral("Share with your Vellmora?"));
        QCOMPARE(alert.buttons, (QStringList{QStringLiteral("Share and continue"), QStringLiteral("Not now")}));
        QVERIFY(alert.text.startsWith(QStringLiteral("When you ask, Ostrelle OS sends a screenshot")));
        QVERIFY(alert.text.endsWith(QStringLiteral("nothing is sent unless you ask.\n\n"
                                                   "You can turn this off any time in Settings → Privacy.")));
        QCOMPARE(alert.style, Alert::Style::Informational);
        QCOMPARE(AIConsent::refusalText(),
                 QStringLiteral("SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."));
    }

    // --- Device authentication ---

    void deviceAuth_data()
    {
        QTest::addColumn<std::optional<bool>>("required");
        QTest::addColumn<DeviceAuthenticator::Outcome>("outcome");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("unavailable");

        using O = DeviceAuthenticator::Outcome;
        // With the setting absent or off the authenticator is set to refuse, so the expected true
        // can only come from not asking it.
        QTest::newRow("setting absent") << std::optional<bool>() << O::Refused << true << false << false;
        QTest::newRow("setting off") << std::optional<bool>(false) << O::Refused << true << false << false;
        QTest::newRow("confirmed") << std::optional<bool>(true) << O::Confirmed << true << true << false;
        QTest::newRow("refused") << std::optional<bool>(true) << O::Refused << false << true << false;
        // A machine that cannot ask lets the action through instead of locking the owner out, and
        // raises the unavailable flag so that this does not go unnoticed.
        QTest::newRow("machine cannot ask") << std::optional<bool>(true) << O::Unavailable << true << true << true;
    }

    void deviceAuth()
    {
        QFETCH(std::optional<bool>, required);
        QFETCH(DeviceAuthenticator::Outcome, outcome);
        QFETCH(bool, expected);
        QFETCH(bool, asks);
        QFETCH(bool, unavailable);

        TempHome home;
        MemoryDefaults defaults;
        if (required)
            defaults.setBoolean(QStringLiteral("requireTouchIDToUnblock"), *required);
        FakeDeviceAuthenticator authenticator;
        authenticator.outcome = outcome;
        DeviceAuth deviceAuth(defaults, authenticator);
        QSignalSpy changed(&deviceAuth, &DeviceAuth::unavailableChanged);

        // confirm() answers asynchronously, so the checks below must wait for the result. The
        // reason has to reach the authenticator word for word, as it is the text for the prompt.
        QCOMPARE(await(deviceAuth.confirm(QStringLiteral("Unblock Mail"))), expected);
        QCOMPARE(authenticator.reasons, asks ? QStringList{QStringLiteral("Unblock Mail")} : QStringList());
        QCOMPARE(deviceAuth.isUnavailable(), unavailable);
        // The fresh object starts out as available, so only the row that turns it unavailable
        // gives a change signal and a line in the log.
        QCOMPARE(changed.size(), unavailable ? 1 : 0);
        QCOMPARE(home.logText().contains(QStringLiteral("device authentication unavailable")), unavailable);
    }

    // Switching the check off is an unblock of its own: it needs the owner, while switching it on does not.
    void switchingTheCheck_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<DeviceAuthenticator::Outcome>("outcome");
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("after");

        using O = DeviceAuthenticator::Outcome;
        // Only going from on to off prompts. In the rows without a prompt the authenticator would
        // refuse, so reaching the wanted state there proves that it was not consulted.
        QTest::newRow("off, owner confirms") << true << false << O::Confirmed << true << false;
        QTest::newRow("off, owner refuses") << true << false << O::Refused << true << true;
        // As with confirm(), a machine that cannot ask does not block the owner: the check can
        // still be switched off.
        QTest::newRow("off, machine cannot ask") << true << false << O::Unavailable << true << false;
        QTest::newRow("on needs no check") << false << true << O::Refused << false << true;
        QTest::newRow("off when already off") << false << false << O::Refused << false << false;
        QTest::newRow("on when already on") << true << true << O::Refused << false << true;
    }
    void switchingTheCheck()
    {
        QFETCH(bool, before);
        QFETCH(bool, asked);
        QFETCH(DeviceAuthenticator::Outcome, outcome);
        QFETCH(bool, prompted);
        QFETCH(bool, after);

        TempHome home;
        MemoryDefaults defaults;
        defaults.setBoolean(QStringLiteral("requireTouchIDToUnblock"), before);
        FakeDeviceAuthenticator authenticator;
        authenticator.outcome = outcome;
        DeviceAuth deviceAuth(defaults, authenticator);
        QSignalSpy changed(&deviceAuth, &DeviceAuth::requiredChanged);

        // The result tells whether the setting ended up as asked. Off refused by the owner: asked
        // is false, after is true, so false is expected; off when already off gives true.
        QCOMPARE(await(deviceAuth.setRequired(asked)), after == asked);
        QCOMPARE(authenticator.reasons.size(), prompted ? 1 : 0);
        QCOMPARE(defaults.boolean(QStringLiteral("requireTouchIDToUnblock")), std::optional<bool>(after));
        QCOMPARE(deviceAuth.isRequired(), after);
        // A refused switch announces the unchanged value, so the switch on screen goes back.
        QCOMPARE(changed.size(), before != after || (prompted && after == before) ? 1 : 0);
    }

    void deviceAuthAvailabilityFollowsTheMachine()
    {
        TempHome home;
        MemoryDefaults defaults;
        FakeDeviceAuthenticator authenticator;
        authenticator.outcome = DeviceAuthenticator::Outcome::Unavailable;
        DeviceAuth deviceAuth(defaults, authenticator);

        // The setting is not stored here, so the refresh has to work whether or not the owner
        // check is required.
        await(deviceAuth.refreshAvailability());
        QVERIFY(deviceAuth.isUnavailable());
        QVERIFY(authenticator.reasons.isEmpty()); // no prompt for a check

        // A refusing authenticator still counts as one that can ask. The flag must clear again, so
        // an earlier unavailable result is not kept for good.
        authenticator.outcome = DeviceAuthenticator::Outcome::Refused;
        await(deviceAuth.refreshAvailability());
        QVERIFY(!deviceAuth.isUnavailable());
    }

    void polkitAnswers_data()
    {
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("challenge");
        QTest::addColumn<QString>("errorName");
        QTest::addColumn<QString>("errorMessage");
        QTest::addColumn<DeviceAuthenticator::Outcome>("expected");

        using O = DeviceAuthenticator::Outcome;
        QTest::newRow("authenticated") << true << false << QString() << QString() << O::Confirmed;
        QTest::newRow("wrong password or dismissed") << false << false << QString() << QString() << O::Refused;
        // After a call that allowed interaction, a challenge still open means that nobody could
        // put the question to the user. That is Unavailable, whereas neither flag set means the
        // user was asked and failed or gave up.
        QTest::newRow("no agent to ask") << false << true << QString() << QString() << O::Unavailable;
        QTest::newRow("cancelled") << false << false << QStringLiteral("org.freedesktop.PolicyKit1.Error.Cancelled")
                                   << QStringLiteral("cancelled") << O::Refused;
        // This row and the next carry the same error name and differ only in the message, so the
        // name alone cannot decide: an unregistered action means the machine cannot ask, any other
        // failure is a refusal.
        QTest::newRow("action file not installed")
            << false << false << QStringLiteral("org.freedesktop.PolicyKit1.Error.Failed")
            << QStringLiteral("Action app.torvanel.vellmora-quibra.confirm-owner is not registered") << O::Unavailable;
        QTest::newRow("other failure") << false << false << QStringLiteral("org.freedesktop.PolicyKit1.Error.Failed")
                                       << QStringLiteral("Error getting session") << O::Refused;
    }

    void polkitAnswers()
    {
        QFETCH(bool, authorized);
        QFETCH(bool, challenge);
        QFETCH(QString, errorName);
        QFETCH(QString, errorMessage);
        QFETCH(DeviceAuthenticator::Outcome, expected);

        // Every row starts a bus of its own, with the authority set up before it is served, so the
        // first call already finds its answer.
        PolkitBus bus;
        QVERIFY2(bus.start(), "dbus-daemon did not start");
        FakeAuthority authority;
        authority.authorized = authorized;
        authority.challenge = challenge;
        authority.errorName = errorName;
        authority.errorMessage = errorMessage;
        QVERIFY(bus.serve(&authority));

        // Qt keeps connections by name and returns the existing one for a name in use. The name is
        // therefore released at the end of the test; otherwise the next row would get the
        // connection to this row's bus.
        QDBusConnection client = QDBusConnection::connectToBus(bus.address, QStringLiteral("privacy-client"));
        {
            // The inner block ends the authenticator's life before its connection is closed below.
            PolkitDeviceAuthenticator authenticator(client);
            QCOMPARE(await(authenticator.authenticate(QStringLiteral("Unblock Mail"))), expected);
        }
        QCOMPARE(authority.calls, 1);
        // The expected signature stands for the subject structure, the action id, the details map,
        // the flags and a cancellation id, in that order.
        QCOMPARE(authority.signature, QStringLiteral("(sa{sv})sa{ss}us"));
        QCOMPARE(authority.subjectKind, QStringLiteral("system-bus-name"));
        // The subject is the caller itself, named by the unique name the bus gave to this client
        // connection, so it can only be compared with the live value.
        QCOMPARE(authority.subjectDetails.value(QStringLiteral("name")).toString(), client.baseService());
        QCOMPARE(authority.actionId, QStringLiteral("app.torvanel.vellmora-quibra.confirm-owner"));
        QVERIFY(authority.details.isEmpty()); // polkit refuses details from unprivileged callers
        QCOMPARE(authority.flags, 1u);        // the agent may ask for the password
        QDBusConnection::disconnectFromBus(QStringLiteral("privacy-client"));
    }

    void polkitQuietCheck()
    {
        PolkitBus bus;
        QVERIFY2(bus.start(), "dbus-daemon did not start");
        QDBusConnection client = QDBusConnection::connectToBus(bus.address, QStringLiteral("privacy-client"));
        {
            // Nobody serves the authority on this bus.
            PolkitDeviceAuthenticator authenticator(client);
            // A missing service must give a definite answer to both calls, not an error passed on
            // or a wait without end.
            QVERIFY(!await(authenticator.canAuthenticate()));
            QCOMPARE(await(authenticator.authenticate(QStringLiteral("Unblock Mail"))),
                     DeviceAuthenticator::Outcome::Unavailable);
        }
        FakeAuthority authority;
        // Without interaction a challenge means that a password would be needed and could be asked
        // for, so the quiet check answers yes. The same flag after an interactive call means
        // Unavailable, as in the "no agent to ask" row.
        authority.challenge = true;
        QVERIFY(bus.serve(&authority));
        {
            // The service appeared after the first authenticator was gone; a new one on the same
            // connection must find it.
            PolkitDeviceAuthenticator authenticator(client);
            QVERIFY(await(authenticator.canAuthenticate()));
            QCOMPARE(authority.flags, 0u); // a check never prompts
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("privacy-client"));
    }

    // --- Export ---

    void exportValues_data()
    {
        QTest::addColumn<Defaults::Value>("stored");
        QTest::addColumn<QJsonValue>("expected");

        using T = Defaults::Type;
        QTest::newRow("text") << Defaults::Value{T::Text, QStringLiteral("today")}
                              << QJsonValue(QStringLiteral("today"));
        QTest::newRow("boolean") << Defaults::Value{T::Boolean, false} << QJsonValue(false);
        QTest::newRow("integer") << Defaults::Value{T::Integer, qint64(1234)} << QJsonValue(1234);
        QTest::newRow("real") << Defaults::Value{T::Double, 2.5} << QJsonValue(2.5);
        QTest::newRow("text list") << Defaults::Value{T::TextList,
                                                      QStringList{QStringLiteral("a"), QStringLiteral("b")}}
                                   << QJsonValue(QJsonArray{QStringLiteral("a"), QStringLiteral("b")});
        // Stored bytes that parse as a JSON object or array are exported as that JSON, nested and
        // readable, not as encoded text.
        QTest::newRow("JSON object data")
            << Defaults::Value{T::Data, QByteArray(R"({"2025-03-14":{"mood":3}})")}
            << QJsonValue(QJsonObject{{QStringLiteral("2025-03-14"), QJsonObject{{QStringLiteral("mood"), 3}}}});
        QTest::newRow("JSON array data") << Defaults::Value{T::Data, QByteArray("[1,\"two\"]")}
                                         << QJsonValue(QJsonArray{1, QStringLiteral("two")});
        // Other bytes become a base64 data address. The length 7 is given because the bytes begin
        // with a zero, where a plain C string would end. The first three, 00 ff 7b, encode to
        // AP97.
        QTest::newRow("data that is not JSON")
            << Defaults::Value{T::Data, QByteArray("\x00\xff{oops", 7)}
            << QJsonValue(QStringLiteral("data:application/octet-stream;base64,AP97b29wcw=="));
        // Empty bytes are not JSON either, so they give the bare prefix with nothing after it; the
        // key is still exported.
        QTest::newRow("empty data") << Defaults::Value{T::Data, QByteArray()}
                                    << QJsonValue(QStringLiteral("data:application/octet-stream;base64,"));
        // One day before the export moment, again with 421 milliseconds that must not appear in
        // the text.
        QTest::newRow("date") << Defaults::Value{T::Date, exportMoment.addDays(-1)}
                              << QJsonValue(QStringLiteral("2025-03-13T09:26:53Z"));
        QTest::newRow("dictionary") << Defaults::Value{T::Dictionary, QJsonObject{{QStringLiteral("k"), true}}}
                                    << QJsonValue(QJsonObject{{QStringLiteral("k"), true}});
    }

    void exportValues()
    {
        QFETCH(Defaults::Value, stored);
        QFETCH(QJsonValue, expected);

        MemoryDefaults defaults;
        // One listed key carries all the types in turn, so the form of the output has to follow
        // the stored value and not the key.
        defaults.set(QStringLiteral("todayDays"), stored);
        const QJsonObject object = LocalData::exportObject(defaults, exportMoment);
        QCOMPARE(object.value(QStringLiteral("todayDays")), expected);
        QCOMPARE(object.value(QStringLiteral("exportedAt")), QJsonValue(QStringLiteral("2025-03-14T09:26:53Z")));
    }

    void exportTakesOnlyTheListedKeysThatAreStored()
    {
        MemoryDefaults defaults;
        // With nothing stored, the export still holds its time stamp and no empty entries for the
        // listed keys.
        QCOMPARE(LocalData::exportObject(defaults, exportMoment),
                 (QJsonObject{{QStringLiteral("exportedAt"), QStringLiteral("2025-03-14T09:26:53Z")}}));

        defaults.setText(QStringLiteral("homePage"), QStringLiteral("chat"));
        defaults.setBoolean(QStringLiteral("voiceOn"), true);
        defaults.setText(QStringLiteral("partnerName"), QStringLiteral("Ada")); // not an exported record
        // The consent belongs to the settings that stay out of the export, like the name above it,
        // although it is stored.
        defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
        QCOMPARE(LocalData::exportObject(defaults, exportMoment).keys(),
                 (QStringList{QStringLiteral("exportedAt"), QStringLiteral("homePage"), QStringLiteral("voiceOn")}));
        // Pins the length of the list, so adding or dropping a key is noticed here. The cancelled
        // erase below counts on the same 16.
        QCOMPARE(LocalData::keys().size(), 16);
    }

    // A record registered beside the listed keys is exported with them, decoded, and erased with them.
    void registeredRecordsAreExportedAndErased()
    {
        TempHome home;
        Fixture f;
        // The record is registered after the fixture has built its LocalData, so the registry has
        // to be read at the time of the export, not once at construction.
        f.registry.addRecord(QStringLiteral("keptDaysV1"));
        f.defaults.setData(QStringLiteral("keptDaysV1"), QByteArray(R"(["2025-01-02"])"));
        f.defaults.setText(QStringLiteral("partnerName"), QStringLiteral("Ada"));
        const QString path = home.root() + QStringLiteral("/Ostrelle OS data.json");
        f.savePanel.answer = path;
        f.localData->exportData();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("exportedAt"), QStringLiteral("keptDaysV1")}));
        QCOMPARE(written.value(QStringLiteral("keptDaysV1")), QJsonValue(QJsonArray{QStringLiteral("2025-01-02")}));

        // Button 0 confirms the erase. The sign-out step passed on the next line is empty, as only
        // the stored record matters here.
        f.alerts.answers = {0};
        await(f.localData->eraseAndQuit([] {}));
        QVERIFY(!f.defaults.contains(QStringLiteral("keptDaysV1")));
    }

    void exportWritesTheFileAndShowsIt()
    {
        TempHome home;
        Fixture f;
        const QString path = home.root() + QStringLiteral("/out/Ostrelle OS data.json");
        // A file already at the chosen path must be replaced as a whole; any rest of the old text
        // would make the JSON below unreadable.
        writeFile(path, "an older export");
        f.savePanel.answer = path;
        f.defaults.setText(QStringLiteral("wisdomLastID"), QStringLiteral("w-7"));
        f.defaults.setData(QStringLiteral("essenceDusa"), QByteArray("\x01\x02", 2));
        f.defaults.setData(QStringLiteral("blockedApps"), QByteArray(R"(["mail"])"));

        f.localData->exportData();

        QCOMPARE(f.savePanel.requests.size(), 1);
        QCOMPARE(f.savePanel.requests.first().proposedName, QStringLiteral("Ostrelle OS data.json"));
        QCOMPARE(f.savePanel.requests.first().suffix, QStringLiteral("json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QJsonObject written = QJsonDocument::fromJson(bytes).object();
        // The expected object is built with the fixture's clock, which gives the same time as
        // during the export, so exportedAt matches too.
        QCOMPARE(written, LocalData::exportObject(f.defaults, f.clock.now()));
        QCOMPARE(written.value(QStringLiteral("essenceDusa")),
                 QJsonValue(QStringLiteral("data:application/octet-stream;base64,AQI=")));
        // Pretty-printed, keys in sorted order.
        QVERIFY(bytes.contains("\n    \"blockedApps\": [\n"));
        // indexOf gives -1 for a missing key. The check above proves that the first key is there,
        // and each following position must be greater, so the chain below proves presence as well
        // as order.
        const qsizetype blocked = bytes.indexOf("\"blockedApps\"");
        const qsizetype essence = bytes.indexOf("\"essenceDusa\"");
        const qsizetype exported = bytes.indexOf("\"exportedAt\"");
        const qsizetype wisdom = bytes.indexOf("\"wisdomLastID\"");
        QVERIFY(blocked < essence && essence < exported && exported < wisdom);
        QCOMPARE(f.revealer.revealed, QStringList{path});
        QVERIFY(f.alerts.shown.isEmpty());
    }

    void exportCancelledDoesNothing()
    {
        Fixture f;
        // The save panel has no answer set, which stands for a cancelled panel. Cancelling is a
        // choice and not a failure, so no alert may follow.
        f.localData->exportData();
        QCOMPARE(f.savePanel.requests.size(), 1);
        QVERIFY(f.revealer.revealed.isEmpty());
        QVERIFY(f.alerts.shown.isEmpty());
    }

    void exportThatCannotBeWrittenTellsTheUser_data()
    {
        QTest::addColumn<QString>("relativePath");
        // The export must not create missing folders on its own; it reports the failure instead.
        QTest::newRow("folder missing") << QStringLiteral("missing/folder/data.json");
        QTest::newRow("path is a folder") << QStringLiteral("taken");
    }

    void exportThatCannotBeWrittenTellsTheUser()
    {
        QFETCH(QString, relativePath);
        TempHome home;
        // Makes "taken" a folder with something inside. The last check of the test makes sure that
        // a failed export has not removed or replaced it.
        QVERIFY(QDir(home.root()).mkpath(QStringLiteral("taken/inside")));
        Fixture f;
        f.savePanel.answer = home.root() + QLatin1Char('/') + relativePath;

        f.localData->exportData();

        QCOMPARE(f.alerts.shown.size(), 1);
        QCOMPARE(f.alerts.shown.first().title, QStringLiteral("Couldn't export your data"));
        QVERIFY(f.revealer.revealed.isEmpty());
        QVERIFY(QFileInfo(home.root() + QStringLiteral("/taken/inside")).isDir());
    }

    // --- Erase ---

    void eraseClearsEverythingRegisteredThenQuits()
    {
        TempHome home;
        Fixture f;
        // Fills every listed key, none of which is registered one by one, so the erase has to
        // cover the list by itself as well as the registry.
        for (const QString &key : LocalData::keys())
            f.defaults.setText(key, QStringLiteral("value"));
        f.defaults.setText(QStringLiteral("partnerName"), QStringLiteral("Ada"));
        f.defaults.setData(QStringLiteral("habitsV1"), QByteArray("[]"));
        // This key is not registered; it only begins with one that is. It has to go too, or a
        // set-aside copy of the user's data would outlive the erase.
        f.defaults.setData(QStringLiteral("habitsV1.unreadable.20260101T000000Z"), QByteArray("{broken"));
        f.defaults.setText(QStringLiteral("appLanguage"), QStringLiteral("de"));
        f.defaults.setBoolean(QStringLiteral("aiSharingConsentV2"), true);
        f.keychain.items.insert({QStringLiteral("auth"), QStringLiteral("emailLinkVerifier")}, QStringLiteral("v"));
        f.keychain.items.insert({QStringLiteral("auth"), QStringLiteral("emailLinkSentAt")}, QStringLiteral("t"));
        // An item that nobody registered has to survive, as does the unrelated file below: the
        // erase removes what it was told about and not whole stores or folders.
        f.keychain.items.insert({QStringLiteral("other"), QStringLiteral("kept")}, QStringLiteral("k"));
        const QString pictures = home.root() + QStringLiteral("/data/vision");
        const QString notes = home.root() + QStringLiteral("/data/notes.json");
        const QString unrelated = home.root() + QStringLiteral("/data/unrelated.txt");
        writeFile(pictures + QStringLiteral("/a/one.png"), "png");
        writeFile(notes, "{}");
        writeFile(unrelated, "stay");
        Log::write(QStringLiteral("launched"));
        // Makes sure the log is really there first, so that its absence at the end says something.
        QVERIFY(QFile::exists(Log::url()));

        // homePage is also one of the listed keys; being named twice must do no harm.
        f.registry.addSettings({QStringLiteral("partnerName"), QStringLiteral("habitsV1"), QStringLiteral("homePage")});
        f.registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("emailLinkVerifier"));
        f.registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("emailLinkSentAt"));
        // Registered with a trailing slash and holding a subfolder, so the erase has to remove a
        // whole tree and not just a single file.
        f.registry.addFile(pictures + QLatin1Char('/'));
        f.registry.addFile(notes);
        // A registered file may never have been created; the erase has to pass over it and still
        // reach the end.
        f.registry.addFile(home.root() + QStringLiteral("/data/never-written.json"));
        f.alerts.answers = {0};

        await(f.localData->eraseAndQuit([&] { f.events << QStringLiteral("signOut"); }));

        QCOMPARE(f.alerts.shown.size(), 1);
        const Alert &alert = f.alerts.shown.first();
        QCOMPARE(alert.title, QStringLiteral("Erase everything on this computer?"));
        QCOMPARE(alert.buttons, (QStringList{QStringLiteral("Erase and quit"), QStringLiteral("Cancel")}));
        QCOMPARE(alert.style, Alert::Style::Critical);
        // The order matters: signing out comes after discard and forget, and quitting comes last,
        // since nothing after it could be relied on to run.
        QCOMPARE(f.events, (QStringList{QStringLiteral("discard"), QStringLiteral("forget"), QStringLiteral("signOut"),
                                        QStringLiteral("quit")}));
        // The consent and the language are neither listed nor registered, so they remain.
        QCOMPARE(f.defaults.keys(), (QStringList{QStringLiteral("aiSharingConsentV2"), QStringLiteral("appLanguage")}));
        QCOMPARE(f.keychain.items.keys(),
                 (QList<QPair<QString, QString>>{{QStringLiteral("other"), QStringLiteral("kept")}}));
        QVERIFY(!QFileInfo::exists(pictures));
        QVERIFY(!QFileInfo::exists(notes));
        QVERIFY(QFileInfo::exists(unrelated));
        QVERIFY(!QFile::exists(Log::url()));
    }

    void eraseGoesOnPastAKeychainFailure()
    {
        TempHome home;
        Fixture f;
        f.keychain.items.insert({QStringLiteral("auth"), QStringLiteral("one")}, QStringLiteral("1"));
        f.keychain.items.insert({QStringLiteral("auth"), QStringLiteral("two")}, QStringLiteral("2"));
        f.registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("one"));
        f.registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("two"));
        // The failure hits one keychain call only. Items are removed in the order they were
        // registered, so it falls on "one" and the removal of "two" runs normally.
        f.keychain.failNext = QStringLiteral("locked collection");
        f.alerts.answers = {0};

        // An empty function is accepted as the sign-out step; the erase then goes on to quit
        // without it.
        await(f.localData->eraseAndQuit({}));

        QCOMPARE(f.keychain.items.size(), 1); // the failed one stays, the next is removed
        QVERIFY(f.keychain.items.contains({QStringLiteral("auth"), QStringLiteral("one")}));
        QCOMPARE(f.events.last(), QStringLiteral("quit"));
    }

    void eraseCancelledOrRefusedChangesNothing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("lockedFromCheck"); // the isLocked() call from which the lock runs; -1 never
        QTest::addColumn<QStringList>("titles");

        const QString erase = QStringLiteral("Erase everything on this computer?");
        const QString refused = QStringLiteral("Can't erase while your blocks are locked");
        QTest::newRow("cancel") << 1 << -1 << QStringList{erase};
        QTest::newRow("alert closed") << -1 << -1 << QStringList{erase};
        // Both locked rows answer 0, which would confirm the erase, so only the lock can have
        // stopped it.
        QTest::newRow("locked") << 0 << 0 << QStringList{refused};
        QTest::newRow("locked while asking") << 0 << 1 << QStringList{erase, refused};
    }

    void eraseCancelledOrRefusedChangesNothing()
    {
        QFETCH(int, answer);
        QFETCH(int, lockedFromCheck);
        QFETCH(QStringList, titles);

        TempHome home;
        Fixture f;
        int checks = 0;
        // Counts the calls and reports locked from the given one on. With 1, the first call
        // compares 0 >= 1 and is false, the second 1 >= 1 and is true: the lock starts while the
        // question is open. With -1 the comparison is skipped and the answer stays false.
        f.hooks.isLocked = [&] { return lockedFromCheck >= 0 && checks++ >= lockedFromCheck; };
        // Hands the changed hook to a new LocalData; the fakes and what they hold stay as they
        // are.
        f.rebuild();
        for (const QString &key : LocalData::keys())
            f.defaults.setBoolean(key, true);
        f.keychain.items.insert({QStringLiteral("auth"), QStringLiteral("one")}, QStringLiteral("1"));
        f.registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("one"));
        Log::write(QStringLiteral("launched"));
        f.alerts.answers = {answer};
        bool signedOut = false;

        await(f.localData->eraseAndQuit([&] { signedOut = true; }));

        QStringList shown;
        for (const Alert &alert : std::as_const(f.alerts.shown))
            shown << alert.title;
        // The titles show how far the erase got. Locked from the start gives the refusal alone,
        // while a lock that begins during the question gives the question and then the refusal, so
        // the lock is checked on both sides of it.
        QCOMPARE(shown, titles);
        QVERIFY(f.events.isEmpty());
        QVERIFY(!signedOut);
        // One value was stored for each listed key, and all 16 must still be there.
        QCOMPARE(f.defaults.keys().size(), 16);
        QCOMPARE(f.keychain.items.size(), 1);
        QVERIFY(QFile::exists(Log::url()));
    }

    void registryKeepsEachEntryOnce()
    {
        LocalDataRegistry registry;
        // A repeated key is dropped and the first one keeps its place, so the order of
        // registration is preserved.
        registry.addSettings({QStringLiteral("habitsV1"), QStringLiteral("habitLogV1"), QStringLiteral("habitsV1")});
        // An empty key is ignored and adds no entry.
        registry.addSetting(QString());
        registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("a"));
        registry.addKeychainItem(QStringLiteral("auth"), QStringLiteral("a"));
        registry.addFile(QStringLiteral("/data/vision/"));
        // Paths are compared in cleaned form: the trailing slash above and the double slash here
        // both come down to /data/vision, so one entry is left.
        registry.addFile(QStringLiteral("/data//vision"));
        QCOMPARE(registry.settings(), (QStringList{QStringLiteral("habitsV1"), QStringLiteral("habitLogV1")}));
        QCOMPARE(registry.keychainItems().size(), 1);
        QCOMPARE(registry.files(), QStringList{QStringLiteral("/data/vision")});
    }

private:
    // A private message bus for the polkit stand-in; stopped when the test ends.
    struct PolkitBus : PrivateBus
    {
        // Takes polkit's well-known name and puts the authority at its object path; false if
        // either step fails. The connection stays open under its name after the local handle is
        // gone, so the authority goes on answering until the destructor closes it. The authority
        // is not owned and has to outlive its calls.
        bool serve(FakeAuthority *authority)
        {
            QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("privacy-authority"));
            return server.registerService(QStringLiteral("org.freedesktop.PolicyKit1")) &&
                   server.registerVirtualObject(QStringLiteral("/org/freedesktop/PolicyKit1/Authority"), authority);
        }

        // Runs before the base class is destroyed and frees the connection name, so the next
        // PolkitBus connects to its own bus and not to this one.
        ~PolkitBus() { QDBusConnection::disconnectFromBus(QStringLiteral("privacy-authority")); }
    };

    // LocalData with fakes around it; hooks record what they were asked to do.
    struct Fixture
    {
        // The fakes are declared ahead of localData, which works on them. Members are destroyed in
        // reverse order, so localData goes first and never outlives them.
        MemoryDefaults defaults;
        MemoryKeychain keychain;
        ScriptedAlertPresenter alerts;
        ScriptedSavePanel savePanel;
        RecordingFileRevealer revealer;
        FakeClock clock{exportMoment};
        LocalDataRegistry registry;
        QStringList events;
        // The hooks are given by position, with the lock check first; it reports unlocked unless a
        // test replaces it. The other three write to events through this, so a Fixture has to stay
        // where it was built.
        LocalData::Hooks hooks{
            [] { return false; },
            [this] { events << QStringLiteral("discard"); },
            [this] { events << QStringLiteral("forget"); },
            [this] { events << QStringLiteral("quit"); },
        };
        std::unique_ptr<LocalData> localData;

        Fixture() { rebuild(); }
        // Replaces LocalData after a test has changed a hook. Stored values, registry entries and
        // recorded events are kept, so it can be called at any point before the action under test.
        void rebuild()
        {
            localData =
                std::make_unique<LocalData>(defaults, keychain, alerts, savePanel, revealer, clock, registry, hooks);
        }
    };
};

VQ_TEST_GUILESS_MAIN(PrivacyTest)
#include "tst_privacy.moc"
