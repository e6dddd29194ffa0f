// Tells the Ostrelle OS app which page the tab in front shows, and sends that tab where the app asks.
// The app's host program is started by the browser; while it cannot be reached we try again, less often.
// The app also gives us its rules: the browser sends a page on a blocked host away before it loads, with no
// trip to the app on the way; the app still hears of the visit, and its own check stays for everything else.
"use strict";

const api = globalThis.browser ?? globalThis.chrome;
const HOST = "app.torvanel.vellmora_quibra";
// The one address the app sends pages to. A redirect or rule list naming another (a script, a file, another site)
// is dropped: whoever holds the app's end must not steer the browser.
const SEND_AWAY_TARGET = "about:blank";

let port = null;
let retryDelay = 1000;
let retryTimer = null;

function connect() {
    retryTimer = null;
    if (port) return;
    try {
        port = api.runtime.connectNative(HOST);
    } catch (error) {
        port = null;
        scheduleRetry();
        return;
    }
    port.onMessage.addListener(obey);
    port.onDisconnect.addListener(() => {
        port = null;
        // Without the app no one hears of the pages the rules would send away.
        installing = installing.then(() => install({ target: "", domains: [], keywords: [] }));
        scheduleRetry();
    });
    api.windows
        .getLastFocused()
        .then((window) => {
            windowFocused = window.focused !== false;
        })
        .catch(() => {})
        .finally(report);
}

function scheduleRetry() {
    if (retryTimer !== null) return;
    retryTimer = setTimeout(connect, retryDelay);
    retryDelay = Math.min(retryDelay * 2, 60000);
}

let windowFocused = true;
let shownTab = null; // the id of the tab last reported
let shownUrl = null; // and the address it was reported with

async function frontTab() {
    const [tab] = await api.tabs.query({ active: true, lastFocusedWindow: true });
    return tab;
}

// A navigation that has started shows its new address as pending; that is the page the user asked for.
// sentAway: the browser is sending that page away by our rules.
function send(tab, sentAway = false) {
    if (!port) {
        connect();
        return;
    }
    shownTab = tab && tab.id !== undefined ? tab.id : null;
    const url = tab ? tab.pendingUrl || tab.url || "" : "";
    shownUrl = url;
    const message = { type: "page", url, focused: windowFocused };
    if (sentAway) message.sentAway = true;
    try {
        port.postMessage(message);
        retryDelay = 1000;
    } catch (error) {
        port = null;
        scheduleRetry();
    }
}

async function report() {
    send(await frontTab());
}

// Each tab's latest navigation in the main frame: its address, when it started by the browser's clock, whether the
// app heard of it and whether it has committed. Until it commits, the commit of another address is old news (the
// page before, told late or committing as this one began) unless the browser says it is this one's redirect.
const started = new Map();
// Each tab the app sent away: where to, and when the navigation it replaced started.
const redirecting = new Map();
// Each tab sent from the address the app heard of to the one it asked for (or the rules chose): until the tab's
// next navigation, word of the page it left is not news to the app, nor, until it arrives, any address on the way.
const leaving = new Map();

// Whether a commit in the main frame tells of a page the tab has already moved on from.
function staleCommit(details) {
    const latest = started.get(details.tabId);
    if (!latest) return false;
    if (details.timeStamp < latest.at) return true;
    if (latest.committed || details.url === latest.url) return false;
    const way = leaving.get(details.tabId);
    if (way && details.url === way.to) return false;
    const qualifiers = details.transitionQualifiers;
    if (!Array.isArray(qualifiers)) return false;
    return !qualifiers.includes("server_redirect") && !qualifiers.includes("client_redirect");
}

// A new address in the tab in front that the app has not heard of yet.
function moved(tabId, url) {
    const way = leaving.get(tabId);
    if (way && url === way.to) way.arrived = true;
    else if (way && (way.from.includes(url) || !way.arrived)) return;
    if (tabId === shownTab && url && url !== shownUrl) send({ id: tabId, pendingUrl: url });
}

// The rules in force, as the browser was last given them, to know which navigations it sends away.
let rules = { target: null, domains: [], keywords: [] };
let installing = Promise.resolve();

// A host containing the word, in a page's address as the browser writes it (host in lower case, international
// names in their "xn--" form): after the scheme and any user name, before the port or the path.
function hostContaining(word) {
    return "^https?://(?:[^/?#@]*@)?[^/?#:@]*" + word + "[^/?#:@]*(?:[:/?#]|$)";
}

// Rule ids: the domains, hosts with international names (left to the app for keywords: the app reads them in
// their own letters), then one rule per keyword. A higher priority wins.
function ruleList(given) {
    const list = [];
    const sendAway = { type: "redirect", redirect: { url: given.target } };
    if (given.domains.length > 0)
        list.push({
            id: 1,
            priority: 3,
            action: sendAway,
            condition: { requestDomains: given.domains, resourceTypes: ["main_frame"] },
        });
    if (given.keywords.length > 0)
        list.push({
            id: 2,
            priority: 2,
            action: { type: "allow" },
            condition: { regexFilter: hostContaining("xn--"), resourceTypes: ["main_frame"] },
        });
    given.keywords.forEach((word, index) =>
        list.push({
            id: 3 + index,
            priority: 1,
            action: sendAway,
            condition: { regexFilter: hostContaining(word), resourceTypes: ["main_frame"] },
        }),
    );
    return list;
}

async function install(given) {
    const net = api.declarativeNetRequest;
    if (!net) return;
    const list = ruleList(given);
    rules = { target: null, domains: [], keywords: [] };
    try {
        const old = await net.getSessionRules();
        await net.updateSessionRules({ removeRuleIds: old.map((rule) => rule.id), addRules: list });
        rules = { target: given.target, domains: given.domains, keywords: given.keywords };
    } catch (error) {
        // The app's own check still sends blocked pages away.
        console.warn("rules not installed:", error?.message ?? error);
        return;
    }
    try {
        port?.postMessage({ type: "rulesInstalled", count: list.length });
    } catch (error) {
        // The next report finds the port gone.
    }
}

function isRules(message) {
    const texts = (list) => Array.isArray(list) && list.every((entry) => typeof entry === "string");
    return message.target === SEND_AWAY_TARGET && texts(message.domains) && texts(message.keywords);
}

// True when the browser sends this navigation away by the rules in force.
function sentAwayByRules(url) {
    if (!rules.target) return false;
    let host;
    try {
        const parsed = new URL(url);
        if (parsed.protocol !== "http:" && parsed.protocol !== "https:") return false;
        host = parsed.hostname;
    } catch (error) {
        return false;
    }
    if (rules.domains.some((domain) => host === domain || host.endsWith("." + domain))) return true;
    if (new RegExp(hostContaining("xn--")).test(url)) return false;
    return rules.keywords.some((word) => new RegExp(hostContaining(word)).test(url));
}

async function obey(message) {
    if (!message) return;
    const target = message.type === "rules" ? message.target : message.url;
    if ((message.type === "rules" || message.type === "redirect") && target !== SEND_AWAY_TARGET) {
        console.warn("redirect target refused");
        return;
    }
    if (message.type === "rules" && isRules(message)) {
        installing = installing.then(() => install(message));
        return;
    }
    if (message.type !== "redirect") return;
    const id = shownTab !== null ? shownTab : (await frontTab())?.id;
    if (id === undefined || id === null) return;
    // A tab the rules already sent there stays: loading the same page again would only flash. Not while a
    // navigation away from it has started (Firefox shows no pending address; the last report does).
    const tab = await api.tabs.get(id).catch(() => null);
    if (tab && tab.url === message.url && !tab.pendingUrl && shownUrl === message.url) return;
    // Already on its way there (the app asked twice, or the rules sent it): it is neither sent again nor timed anew.
    const way = leaving.get(id);
    if (way && way.to === message.url && !way.arrived) return;
    // Timed from the start of the navigation the app heard of, once: a later request in the same tab is not
    // an answer to it. The tab may have shown the page before meanwhile, its commit told late; both are left.
    const replaced = started.get(id);
    started.delete(id);
    if (replaced && replaced.heard) redirecting.set(id, { url: message.url, since: replaced.at });
    else redirecting.delete(id);
    leaving.set(id, { from: [shownUrl, replaced?.url], to: message.url, arrived: false });
    await api.tabs.update(id, { url: message.url });
}

// The app hears how long the tab took from the start of the navigation it replaced to the redirect's commit.
function redirectCommitted(tabId, url, at) {
    const redirect = redirecting.get(tabId);
    if (!redirect || redirect.url !== url) return;
    redirecting.delete(tabId);
    if (!port) return;
    try {
        port.postMessage({ type: "timing", ms: Math.max(0, at - redirect.since) });
    } catch (error) {
        // The next report finds the port gone.
    }
}

api.tabs.onActivated.addListener(() => report());
api.tabs.onRemoved.addListener((tabId) => {
    started.delete(tabId);
    redirecting.delete(tabId);
    leaving.delete(tabId);
});
if (api.webNavigation) {
    // The tab in front is reported as soon as a navigation starts in it, before the tab shows the new address:
    // no wait for the tab's own update lies on the way to a redirect. Later changes of its address (a redirect
    // by the server, a change within the page) are reported when they differ from what the app heard.
    api.webNavigation.onBeforeNavigate.addListener((details) => {
        if (details.frameId !== 0) return;
        const heard = details.tabId === shownTab && Boolean(details.url);
        started.set(details.tabId, { url: details.url, at: details.timeStamp, heard, committed: false });
        const way = leaving.get(details.tabId);
        if (way && details.url !== way.to) leaving.delete(details.tabId);
        // The rules send this page away before it loads: timed like a redirect the app asked for. The tab is
        // sent there at once too: the browser commits a page it is asked for sooner than one at the end of a
        // redirect, and the rule still keeps the blocked page from loading meanwhile.
        const sentAway = sentAwayByRules(details.url);
        if (sentAway) {
            redirecting.set(details.tabId, { url: rules.target, since: details.timeStamp });
            leaving.set(details.tabId, { from: [details.url], to: rules.target, arrived: false });
            api.tabs.update(details.tabId, { url: rules.target }).catch(() => {});
        }
        if (heard) send({ id: details.tabId, pendingUrl: details.url }, sentAway);
    });
    // The browser's own word of where a tab is, each with its time: the tab's address as its updates show it may
    // still be that of a page it has left, or fall back for a moment to one it is leaving, and is not followed.
    api.webNavigation.onCommitted.addListener((details) => {
        if (details.frameId !== 0) return;
        if (!staleCommit(details)) {
            const latest = started.get(details.tabId);
            if (latest) latest.committed = true;
            moved(details.tabId, details.url);
        }
        redirectCommitted(details.tabId, details.url, details.timeStamp);
    });
    for (const event of [api.webNavigation.onHistoryStateUpdated, api.webNavigation.onReferenceFragmentUpdated]) {
        event.addListener((details) => {
            if (details.frameId === 0) moved(details.tabId, details.url);
        });
    }
} else {
    // The tab that changed is reported as it is, without asking again: a blocked page goes away sooner.
    api.tabs.onUpdated.addListener((tabId, change, tab) => {
        if (tab.active && (change.url !== undefined || change.status === "loading")) send(tab);
    });
}
api.windows.onFocusChanged.addListener((windowId) => {
    windowFocused = windowId !== api.windows.WINDOW_ID_NONE;
    report();
});
api.runtime.onStartup.addListener(connect);
api.runtime.onInstalled.addListener(connect);
connect();
