/*
 * Holds the built-in blocking data as two fixed tables and answers lookups on them. One table
 * lists distraction categories with the domains, host fragments and apps each covers; the other
 * lists traditions, whose guards name categories by id. Those ids link the tables, vice() and
 * find(), and they are plain text, so renaming one means changing it everywhere. Both tables are
 * built on first use, stay unchanged for the rest of the run and are handed out by reference.
 */
#include "BlockCatalog.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

// Compares case-sensitively and strips nothing, so the caller has to normalise the host first:
// "Reddit.com" would miss the social category's "reddit.com".
bool BlockCategory::matches(const QString &host) const
{
    // The whole domain must line up: with "x.com" listed, "x.com" and "m.x.com" match, while
    // "netflix.com" does not, although it ends in the same letters.
    for (const QString &domain : domains) {
        // A sub-domain needs the dot: "notreddit.com" is not below "reddit.com".
        if (host == domain || host.endsWith(u'.' + domain))
            return true;
    }
    // A fragment counts anywhere in the host, sub-domains included, so "casino.example.com" is
    // covered by "casino" without being listed. A short or common fragment would therefore take in
    // unrelated hosts too. Categories with an empty list match by domain alone.
    for (const QString &keyword : hostKeywords) {
        if (host.contains(keyword))
            return true;
    }
    return false;
}

// Picks the text by id alone. The eight ids of the catalogue each have a branch; a new category
// without one gets the general text at the end. Categories may share a name and differ in meaning:
// adult and hookup are both "Lust", gambling and trading both "Greed".
BlockCategory::Vice BlockCategory::vice() const
{
    if (id == u"adult"_s)
        return {u"Lust"_s, u"Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism."_s};
    if (id == u"hookup"_s)
        return {u"Lust"_s, u"Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the "
                           u"Abrahamic faiths."_s};
    if (id == u"social"_s)
        return {u"Envy \u00b7 Pride"_s, u"Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam."_s};
    if (id == u"gambling"_s)
        return {u"Greed"_s, u"Wanting more for nothing. Lobh in Sikhi; maysir in Islam."_s};
    if (id == u"trading"_s)
        return {u"Greed"_s, u"The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism."_s};
    if (id == u"video"_s)
        return {u"Sloth"_s, u"Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought."_s};
    if (id == u"alcohol"_s)
        return {u"Gluttony \u00b7 Intoxication"_s,
                u"Clouding the mind. Khamr in Islam; the fifth precept in Buddhism."_s};
    if (id == u"tobacco"_s)
        return {u"Gluttony \u00b7 Dependence"_s, u"A body ruled by craving. A kurehit in Sikhi."_s};
    return {u"Distraction"_s, u"What pulls you from who you're becoming."_s};
}

size_t qHash(const BlockCategory &category, size_t seed)
{
    // Mixes in the same eight fields that the defaulted operator== compares. Equal categories must
    // give equal hashes, or a QSet or QHash would hold duplicates and miss entries, so a value
    // that operator== ignores must not be added here.
    return qHashMulti(seed, category.id, category.title, category.detail, category.symbol, category.domains,
                      category.hostKeywords, category.appBundleIDs, category.appNames);
}

// The list is a function-local static: C++ builds it once, on the first call, even when several
// threads arrive together, and later calls return the same object.
const QList<BlockCategory> &BlockCatalog::all()
{
    // Entries are filled by position: id, title, detail, symbol, domains, host keywords, app entry
    // ids, app names. The last four are all string lists, so swapping two of them still compiles;
    // an empty {} keeps the place of a list with nothing in it. Order decides when a host fits two
    // active categories: "casinoxxx.com" contains both "xxx" and "casino", and adult stands before
    // gambling, so adult is reported. A domain or keyword with a capital letter would never match
    // a lower-case host.
    static const QList<BlockCategory> categories{
        {u"adult"_s,
         u"Adult content"_s,
         u"Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it."_s,
         u"eye.slash"_s,
         {u"pornhub.com"_s,   u"xvideos.com"_s,    u"xnxx.com"_s,      u"xhamster.com"_s,   u"redtube.com"_s,
          u"youporn.com"_s,   u"tube8.com"_s,      u"spankbang.com"_s, u"chaturbate.com"_s, u"stripchat.com"_s,
          u"bongacams.com"_s, u"livejasmin.com"_s, u"cam4.com"_s,      u"myfreecams.com"_s, u"onlyfans.com"_s,
          u"fansly.com"_s,    u"brazzers.com"_s,   u"eporner.com"_s,   u"motherless.com"_s, u"rule34.xxx"_s,
          u"e-hentai.org"_s,  u"nhentai.net"_s,    u"hqporner.com"_s,  u"beeg.com"_s,       u"txxx.com"_s,
          u"porntrex.com"_s,  u"camsoda.com"_s,    u"manyvids.com"_s,  u"clips4sale.com"_s, u"literotica.com"_s,
          u"iwara.tv"_s},
         {u"porn"_s, u"xxx"_s, u"hentai"_s, u"nsfw"_s},
         {},
         {}},
        {u"social"_s,
         u"Social media"_s,
         u"Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more."_s,
         u"bubble.left.and.bubble.right"_s,
         {u"instagram.com"_s, u"tiktok.com"_s, u"x.com"_s, u"twitter.com"_s, u"t.co"_s, u"facebook.com"_s, u"fb.com"_s,
          u"snapchat.com"_s, u"reddit.com"_s, u"redd.it"_s, u"threads.net"_s, u"pinterest.com"_s, u"tumblr.com"_s,
          u"bsky.app"_s},
         {},
         {u"dev.geopjr.Tuba.desktop"_s, u"org.kde.tokodon.desktop"_s, u"com.discordapp.Discord.desktop"_s},
         {u"Instagram"_s, u"TikTok"_s, u"Facebook"_s, u"Snapchat"_s, u"Reddit"_s}},
        {u"gambling"_s,
         u"Gambling & betting"_s,
         u"Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others."_s,
         u"suit.spade"_s,
         {u"bet365.com"_s,  u"draftkings.com"_s, u"fanduel.com"_s,    u"stake.com"_s,       u"stake.us"_s,
          u"betmgm.com"_s,  u"caesars.com"_s,    u"pokerstars.com"_s, u"williamhill.com"_s, u"paddypower.com"_s,
          u"betfair.com"_s, u"ladbrokes.com"_s,  u"coral.co.uk"_s,    u"skybet.com"_s,      u"unibet.com"_s,
          u"888.com"_s,     u"bovada.lv"_s,      u"betway.com"_s,     u"pointsbet.com"_s,   u"bwin.com"_s},
         {u"casino"_s, u"sportsbook"_s},
         {},
         {u"PokerStars"_s, u"DraftKings"_s, u"FanDuel"_s}},
        {u"video"_s,
         u"Video & streaming"_s,
         u"Endless video: YouTube, Twitch, Netflix, Kick and similar."_s,
         u"play.rectangle"_s,
         {u"youtube.com"_s, u"youtu.be"_s, u"twitch.tv"_s, u"netflix.com"_s, u"kick.com"_s, u"hulu.com"_s,
          u"disneyplus.com"_s, u"primevideo.com"_s, u"vimeo.com"_s, u"dailymotion.com"_s},
         {},
         {u"io.freetubeapp.FreeTube.desktop"_s},
         {u"YouTube"_s, u"Twitch"_s, u"Netflix"_s}},
        {u"trading"_s,
         u"Trading & crypto"_s,
         u"Exchanges, charts and coin feeds that pull you back to check prices."_s,
         u"chart.line.uptrend.xyaxis"_s,
         {u"binance.com"_s, u"coinbase.com"_s, u"kraken.com"_s, u"bybit.com"_s, u"okx.com"_s, u"kucoin.com"_s,
          u"crypto.com"_s, u"robinhood.com"_s, u"webull.com"_s, u"etoro.com"_s, u"tradingview.com"_s,
          u"coinmarketcap.com"_s, u"coingecko.com"_s, u"dexscreener.com"_s},
         {},
         {},
         {u"Binance"_s, u"Coinbase"_s, u"Kraken"_s, u"Exodus"_s, u"Ledger Live"_s, u"TradingView"_s, u"CoinGecko"_s}},
        {u"alcohol"_s,
         u"Alcohol"_s,
         u"Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar."_s,
         u"wineglass"_s,
         {u"drizly.com"_s, u"totalwine.com"_s, u"reservebar.com"_s, u"minibardelivery.com"_s, u"wine.com"_s,
          u"klwines.com"_s, u"caskers.com"_s, u"masterofmalt.com"_s, u"thewhiskyexchange.com"_s, u"majestic.co.uk"_s,
          u"laithwaites.co.uk"_s, u"vivino.com"_s, u"liquorland.com.au"_s, u"danmurphys.com.au"_s},
         {u"liquor"_s},
         {},
         {u"Drizly"_s, u"Minibar"_s}},
        {u"tobacco"_s,
         u"Tobacco & vaping"_s,
         u"Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others."_s,
         u"smoke"_s,
         {u"elementvape.com"_s, u"juul.com"_s, u"vaporfi.com"_s, u"smokingpipes.com"_s, u"vapewild.com"_s,
          u"eightvape.com"_s, u"directvapor.com"_s, u"myvaporstore.com"_s, u"vapesourcing.com"_s, u"vapordna.com"_s,
          u"haypp.com"_s, u"northerner.com"_s, u"cigarsinternational.com"_s},
         {u"vapeshop"_s, u"smokeshop"_s},
         {},
         {}},
        {u"hookup"_s,
         u"Hookup & affair sites"_s,
         u"Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar."_s,
         u"heart.slash"_s,
         {u"tinder.com"_s, u"grindr.com"_s, u"feeld.co"_s, u"ashleymadison.com"_s, u"adultfriendfinder.com"_s,
          u"bumble.com"_s, u"hinge.co"_s, u"okcupid.com"_s, u"pof.com"_s, u"match.com"_s, u"seeking.com"_s,
          u"victoriamilan.com"_s},
         {},
         {},
         {u"Tinder"_s, u"Grindr"_s, u"Feeld"_s}},
    };
    return categories;
}

// Walks the table in order and compares ids exactly. The pointer leads into the static list, so it
// stays valid while the program runs and the caller must not delete it. Test it for null before
// use: an unknown id is an ordinary result, not an error.
const BlockCategory *BlockCatalog::find(const QString &id)
{
    for (const BlockCategory &category : all()) {
        if (category.id == id)
            return &category;
    }
    return nullptr;
}

const QList<FaithGuard> &FaithGuard::all()
{
    static const QList<FaithGuard> traditions{
        {u"islam"_s,
         u"Islam"_s,
         u"\u262a\ufe0e"_s,
         u"Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir."_s,
         {{u"adult"_s, u"Lowering the gaze and guarding modesty (Qur'an 24:30\u201331)."_s},
          {u"alcohol"_s, u"Khamr, intoxicants (Qur'an 5:90)."_s},
          {u"gambling"_s, u"Maysir, games of chance (Qur'an 5:90)."_s},
          {u"hookup"_s, u"Zina and what leads to it (Qur'an 17:32)."_s}},
         std::nullopt},
        {u"christianity"_s,
         u"Christianity"_s,
         u"\u271d\ufe0e"_s,
         u"Guards many Christians keep, from purity of heart to a Sabbath rest."_s,
         {{u"adult"_s, u"Purity of heart and of the eyes (Matthew 5:8, 5:28)."_s},
          {u"hookup"_s, u"Faithfulness in marriage (Hebrews 13:4)."_s},
          {u"gambling"_s, u"Many denominations counsel against it: contentment over gain (1 Timothy 6:6\u201310)."_s}},
         FaithGuard::RestDay{u"Sabbath rest"_s, 24, u"A day off screens, for worship, family and rest."_s}},
        {u"judaism"_s,
         u"Judaism"_s,
         u"\u2721\ufe0e"_s,
         u"Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart."_s,
         {{u"adult"_s, u"Tzniut, modesty, and guarding the eyes (Numbers 15:39)."_s},
          {u"hookup"_s, u"Faithfulness and holiness in relationships (Exodus 20:13)."_s},
          {u"social"_s, u"Many step away from feeds on Shabbat and holy days."_s}},
         FaithGuard::RestDay{u"Shabbat"_s, 25,
                             u"Start it before candle lighting. It ends about 25 hours later, after nightfall."_s}},
        {u"sikhi"_s,
         u"Sikhi"_s,
         u"\u262c"_s,
         u"Guards from the Sikh Rehat Maryada, including two of the four kurehits."_s,
         {{u"tobacco"_s, u"Tobacco, one of the four kurehits (Sikh Rehat Maryada)."_s},
          {u"hookup"_s, u"Adultery, one of the four kurehits (Sikh Rehat Maryada)."_s},
          {u"alcohol"_s, u"Intoxicants are not to be taken (Sikh Rehat Maryada)."_s},
          {u"adult"_s, u"Lust (kaam), one of the five thieves."_s}},
         std::nullopt},
        {u"buddhism"_s,
         u"Buddhism"_s,
         u"\u2638\ufe0e"_s,
         u"Guards from the five precepts and the Buddha's advice to lay followers."_s,
         {{u"alcohol"_s, u"The fifth precept: refraining from intoxicants that cloud the mind."_s},
          {u"adult"_s, u"The third precept: refraining from sexual misconduct."_s},
          {u"gambling"_s, u"Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31)."_s},
          {u"social"_s, u"Right mindfulness: guarding the senses from endless craving."_s}},
         FaithGuard::RestDay{u"Uposatha day"_s, 24,
                             u"Observance days of the lunar calendar, often kept with fewer distractions."_s}},
        {u"hinduism"_s,
         u"Hinduism"_s,
         u"\u0950"_s,
         u"Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha)."_s,
         {{u"adult"_s, u"Brahmacharya, mastery of desire."_s},
          {u"alcohol"_s, u"Many traditions avoid intoxicants for clarity and purity (shaucha)."_s},
          {u"gambling"_s,
           u"Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34)."_s}},
         std::nullopt},
    };
    return traditions;
}
