#include "SettingsRig.h"

#include "AIConsent.h"
#include "Vellmoras.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList labels(const QVariantList &options)
{
    QStringList list;
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        list.append(map.value(u"divider"_s).toBool() ? u"—"_s : map.value(u"label"_s).toString());
    }
    return list;
}

QVariantMap optionWithValue(const QVariantList &options, const QString &value)
{
    for (const QVariant &option : options) {
        const QVariantMap map = option.toMap();
        if (!map.value(u"divider"_s).toBool() && map.value(u"value"_s).toString() == value)
            return map;
    }
    return {};
}

} // namespace

class TestSettingSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharingSwitchIsTheConsent()
    {
        SettingsRig rig;
        QVERIFY(!rig.privacy.aiSharing());
        rig.privacy.setAiSharing(true);
        QCOMPARE(rig.defaults.boolean(AIConsent::consentKey), std::optional<bool>(true));
        rig.privacy.setAiSharing(false);
        QCOMPARE(rig.defaults.boolean(AIConsent::consentKey), std::optional<bool>(false));
        QVERIFY(!rig.privacy.aiSharing());
    }

    void privacyChoices_data()
    {
        QTest::addColumn<QString>("practice"); // null: nothing stored
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("practiceLabel");
        QTest::addColumn<QString>("journalLabel");

        QTest::newRow("nothing stored") << QString() << QString() << u"Always"_s << u"Ask each conversation"_s;
        QTest::newRow("never, always") << u"never"_s << u"always"_s << u"Never"_s << u"Always"_s;
        QTest::newRow("unknown values") << u"sometimes"_s << u"weekly"_s << u"Always"_s << u"Ask each conversation"_s;
        QTest::newRow("journal never") << u"always"_s << u"never"_s << u"Always"_s << u"Never"_s;
    }
    void privacyChoices()
    {
        QFETCH(QString, practice);
        QFETCH(QString, journal);
        QFETCH(QString, practiceLabel);
        QFETCH(QString, journalLabel);

        SettingsRig rig;
        if (!practice.isNull())
            rig.privacy.choosePractice(practice);
        if (!journal.isNull())
            rig.privacy.chooseJournal(journal);
        QCOMPARE(rig.privacy.practiceLabel(), practiceLabel);
        QCOMPARE(rig.privacy.journalLabel(), journalLabel);
        QCOMPARE(labels(rig.privacy.journalOptions()),
                 (QStringList{u"Ask each conversation"_s, u"Always"_s, u"Never"_s}));
    }

    void eraseWaitsForTheLockExportDoesNot()
    {
        SettingsRig rig;
        QSignalSpy changed(&rig.privacy, &PrivacySettings::changed);
        rig.model.setLockedUntil(rig.clock.now().addSecs(3600));
        QVERIFY(!changed.isEmpty());
        QVERIFY(!rig.privacy.eraseEnabled());
        rig.privacy.eraseAll();
        rig.privacy.exportData();
        QCOMPARE(rig.privacyCalls, QStringList{u"export"_s});
        rig.model.setLockedUntil(std::nullopt);
        QVERIFY(rig.privacy.eraseEnabled());
        rig.privacy.eraseAll();
        QCOMPARE(rig.privacyCalls, (QStringList{u"export"_s, u"erase"_s}));
    }

    void soundsChimeOnlyWhenTurnedOn()
    {
        SettingsRig rig;
        QVERIFY(rig.day.soundsOn()); // absent counts as on
        rig.day.setSoundsOn(false);
        QCOMPARE(rig.chimes, 0);
        QCOMPARE(rig.defaults.boolean(u"soundsOn"_s), std::optional<bool>(false));
        rig.day.setSoundsOn(true);
        QCOMPARE(rig.chimes, 1);
        QVERIFY(rig.day.soundsOn());
    }

    void eveningTimeMovesPanelAndReminder_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("stored"); // -1: refused, the default stays

        QTest::newRow("21:30") << 21 << 30 << 1290;
        QTest::newRow("midnight") << 0 << 0 << 0;
        QTest::newRow("hour out of range") << 24 << 0 << -1;
        QTest::newRow("minute out of range") << 20 << 60 << -1;
    }
    void eveningTimeMovesPanelAndReminder()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, stored);

        SettingsRig rig;
        rig.settings.setNotification(u"evening"_s, true);
        rig.day.setEveningTime(hour, minute);
        if (stored < 0) {
            QCOMPARE(rig.rhythm.eveningMinutes(), 1320);
            QVERIFY(!rig.defaults.contains(u"eveningMinutes"_s));
            return;
        }
        QCOMPARE(rig.defaults.integer(u"eveningMinutes"_s), std::optional<qint64>(stored));
        QCOMPARE(rig.rhythm.eveningMinutes(), stored);
        QCOMPARE(rig.day.eveningHour() * 60 + rig.day.eveningMinute(), stored);
        QCOMPARE(rig.notifications.minutes(MacNotifications::Kind::Evening), stored);
        // The reminder is planned for the new time.
        QCOMPARE(rig.notifications.nextFire().toLocalTime().time(), QTime(hour, minute));
    }

    void dawnReminderTime()
    {
        SettingsRig rig;
        rig.settings.setNotification(u"dawn"_s, true);
        rig.day.setDawnTime(6, 45);
        QCOMPARE(rig.day.dawnHour(), 6);
        QCOMPARE(rig.day.dawnMinute(), 45);
        QCOMPARE(rig.notifications.minutes(MacNotifications::Kind::Dawn), 405);
    }

    void closingTheDayNeedsAnIntention()
    {
        SettingsRig rig;
        rig.day.closeDayNow();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
        QVERIFY(!rig.day.canCloseDay());
        rig.intention = true;
        QVERIFY(rig.day.canCloseDay());
        rig.day.openMorningNow();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);
    }

    // The level lock: a persona shows its level and cannot be chosen until the user's Journey reaches it.
    void personaLevelLock_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("unlocked");

        // Level = whole square root of points / 12: 9 at 972 points, 10 at 1200.
        QTest::newRow("level 9") << 972.0 << false;
        QTest::newRow("level 10") << 1200.0 << true;
    }
    void personaLevelLock()
    {
        QFETCH(double, points);
        QFETCH(bool, unlocked);

        SettingsRig rig;
        rig.essencePoints = points;
        const auto locked = std::find_if(Vellmoras::personas().cbegin(), Vellmoras::personas().cend(),
                                         [](const Vellmoras::Persona &p) { return p.minLevel == 10; });
        QVERIFY(locked != Vellmoras::personas().cend());
        const QVariantMap entry = optionWithValue(rig.persona.personaOptions(), locked->id);
        QCOMPARE(entry.value(u"enabled"_s).toBool(), unlocked);
        QCOMPARE(entry.value(u"label"_s).toString(),
                 unlocked ? locked->name + u" · "_s + locked->note : locked->name + u" · unlocks at level 10"_s);
        rig.persona.choosePersona(locked->id);
        QCOMPARE(rig.persona.persona(), unlocked ? locked->id : QString());
        QCOMPARE(rig.persona.personaLabel(), unlocked ? locked->name : u"Lumi's own"_s);
    }

    void personaLabels_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("persona");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("styleLabel");
        QTest::addColumn<QString>("depthLabel");
        QTest::addColumn<QString>("personaLabel");

        QTest::newRow("defaults") << QString() << QString() << QString() << QString() << u"Lumi"_s
                                  << u"Match how I talk"_s << u"As it fits"_s << u"Lumi's own"_s;
        QTest::newRow("chosen") << u"Sol"_s << u"heart"_s << u"deep"_s << u"elder"_s << u"Sol"_s << u"Heart first"_s
                                << u"Deep and thoughtful"_s << u"Elder"_s;
        QTest::newRow("blank nickname, unknown values")
            << u"  "_s << u"loud"_s << u"endless"_s << u"pirate"_s << u"Lumi"_s << u"Match how I talk"_s
            << u"As it fits"_s << u"Lumi's own"_s;
        QTest::newRow("spaces kept") << u" Sol "_s << u"head"_s << u"brief"_s << QString() << u" Sol "_s
                                     << u"Head first"_s << u"Short and direct"_s << u"Lumi's own"_s;
    }
    void personaLabels()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, style);
        QFETCH(QString, depth);
        QFETCH(QString, persona);
        QFETCH(QString, name);
        QFETCH(QString, styleLabel);
        QFETCH(QString, depthLabel);
        QFETCH(QString, personaLabel);

        SettingsRig rig;
        rig.persona.setNickname(nickname);
        if (!style.isNull())
            rig.defaults.setText(PersonaSettings::styleKey, style);
        if (!depth.isNull())
            rig.defaults.setText(PersonaSettings::depthKey, depth);
        if (!persona.isNull())
            rig.defaults.setText(PersonaSettings::personaKey, persona);
        QCOMPARE(rig.persona.name(), name);
        QCOMPARE(rig.persona.styleTitle(), u"How "_s + name + u" talks"_s);
        QCOMPARE(rig.persona.styleLabel(), styleLabel);
        QCOMPARE(rig.persona.depthLabel(), depthLabel);
        QCOMPARE(rig.persona.personaLabel(), personaLabel);
        QVERIFY(rig.persona.footnote().contains(name + u" answers your chats"_s));
    }

    void voiceChoice()
    {
        SettingsRig rig;
        QCOMPARE(rig.persona.voiceLabel(), u"Lumi's own · "_s + Vellmoras::voiceName(u"marin"_s));
        QCOMPARE(labels(rig.persona.voiceOptions()).size(), 12); // the figure's own, a divider, ten voices
        rig.persona.chooseVoice(u"cedar"_s);
        QCOMPARE(rig.defaults.text(u"vellmoraVoice"_s), std::optional<QString>(u"cedar"_s));
        QCOMPARE(rig.persona.voiceLabel(), Vellmoras::voiceName(u"cedar"_s));
        rig.persona.chooseVoice(QString()); // the figure's own voice removes the choice
        QVERIFY(!rig.defaults.contains(u"vellmoraVoice"_s));
        rig.defaults.setText(u"vellmoraVoice"_s, u"robot"_s);
        rig.model.setGuideVoice(u"robot"_s);
        QCOMPARE(rig.persona.voiceLabel(), u"robot"_s);
    }

    void voicePreviewOnlyWhenSignedIn()
    {
        SettingsRig rig;
        QVERIFY(!rig.persona.hearEnabled());
        rig.persona.hear();
        QVERIFY(rig.speech.said.isEmpty());
        rig.model.setSignedIn(true);
        QCOMPARE(rig.persona.hearLabel(), u"Hear Lumi"_s);
        rig.persona.hear();
        QCOMPARE(rig.speech.said, QStringList{u"Hi, I'm Lumi. I'm here whenever you need me."_s});
    }

    void floatingButtonFollowsTheSwitch()
    {
        SettingsRig rig;
        QVERIFY(rig.persona.floatingButton()); // absent counts as on
        rig.persona.setFloatingButton(true);
        QVERIFY(rig.voiceButton.hasPanel());
        rig.persona.setFloatingButton(false);
        QCOMPARE(rig.defaults.boolean(VoiceButtonController::settingKey), std::optional<bool>(false));
        QVERIFY(!rig.voiceButton.hasPanel());
        // A conversation tucked into the button keeps it on screen.
        rig.persona.setFloatingButton(true);
        rig.voiceButton.setLive(VoiceButtonController::Live::Tucked);
        rig.persona.setFloatingButton(false);
        QVERIFY(rig.voiceButton.hasPanel());
    }

    void about_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("line");

        QTest::newRow("both") << u"1.4.2"_s << u"88"_s << u"Version 1.4.2 (88)"_s;
        QTest::newRow("none") << QString() << QString() << u"Version dev (0)"_s;
    }
    void about()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, line);

        SettingsRig rig;
        QList<QUrl> opened;
        AboutSettings about({rig.model, version, build, [&opened](QUrl url) { opened.append(url); }});
        QCOMPARE(about.versionLine(), line);
        QVERIFY(!about.serverOK());
        QCOMPARE(about.serverText(), u"Can't reach Torvanel"_s);
        rig.model.setServerOK(true);
        QCOMPARE(about.serverText(), u"Connected"_s);
        about.contactSupport();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), u"mailto"_s);
        QVERIFY(opened.first()
                    .query(QUrl::FullyDecoded)
                    .contains(u"Ostrelle OS "_s + (version.isEmpty() ? u"dev"_s : version)));
    }

    void aboutLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");

        QTest::newRow("privacy") << u"privacy"_s << u"https://torvanel.app/privacy"_s;
        QTest::newRow("terms") << u"terms"_s << u"https://torvanel.app/terms"_s;
        QTest::newRow("support") << u"support"_s << u"https://torvanel.app/support"_s;
        QTest::newRow("account") << u"account"_s << u"https://torvanel.app/account"_s;
        QTest::newRow("site") << u"site"_s << u"https://torvanel.app"_s;
        QTest::newRow("unknown") << u"blog"_s << QString();
    }
    void aboutLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);

        SettingsRig rig;
        rig.about.openLink(name);
        QCOMPARE(rig.opened, url.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(url)});
    }

    void columnTitlesInCapitals()
    {
        SettingsRig rig;
        const QVariantList columns = rig.about.columns();
        QCOMPARE(columns.size(), 3);
        QCOMPARE(columns[0].toMap().value(u"title"_s).toString(), u"HUMAN SELF (OUTER WORLD)"_s);
        QCOMPARE(columns[2].toMap().value(u"glyph"_s).toString(), u"\u221e"_s);
    }
};

QTEST_GUILESS_MAIN(TestSettingSections)
#include "tst_settingsections.moc"
