// Tells the Ostrelle OS app which page the tab in front shows, and sends that tab where the app asks.
// The app's host program is started by the browser; while it cannot be reached we try again, less often.
"use strict";

const api = globalThis.browser ?? globalThis.chrome;
const HOST = "app.torvanel.vellmora_quibra";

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
function send(tab) {
    if (!port) {
        connect();
        return;
    }
    shownTab = tab && tab.id !== undefined ? tab.id : null;
    const url = tab ? tab.pendingUrl || tab.url || "" : "";
    shownUrl = url;
    try {
        port.postMessage({ type: "page", url, focused: windowFocused });
        retryDelay = 1000;
    } catch (error) {
        port = null;
        scheduleRetry();
    }
}

async function report() {
    send(await frontTab());
}

// Each tab's latest navigation in the main frame: its address and when it started, by the browser's clock.
const started = new Map();
// Each tab the app sent away: where to, and when the navigation it replaced started.
const redirecting = new Map();
// Each tab on its way from the address the app heard of to the one it asked for: the page it leaves may still
// commit before the new one, and that is not news to the app.
const leaving = new Map();

// A new address in the tab in front that the app has not heard of yet.
function moved(tabId, url) {
    const way = leaving.get(tabId);
    if (way && url === way.to) leaving.delete(tabId);
    else if (way && url === way.from) return;
    if (tabId === shownTab && url && url !== shownUrl) send({ id: tabId, pendingUrl: url });
}

async function obey(message) {
    if (!message || message.type !== "redirect" || typeof message.url !== "string") return;
    const id = shownTab !== null ? shownTab : (await frontTab())?.id;
    if (id === undefined || id === null) return;
    // Timed from the start of the navigation the app heard of, once: a later request in the same tab is not
    // an answer to it.
    const replaced = started.get(id);
    started.delete(id);
    if (replaced && replaced.url === shownUrl) redirecting.set(id, { url: message.url, since: replaced.at });
    else redirecting.delete(id);
    leaving.set(id, { from: shownUrl, to: message.url });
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
        started.set(details.tabId, { url: details.url, at: details.timeStamp });
        const way = leaving.get(details.tabId);
        if (way && details.url !== way.to) leaving.delete(details.tabId);
        if (details.tabId === shownTab && details.url) send({ id: details.tabId, pendingUrl: details.url });
    });
    api.webNavigation.onCommitted.addListener((details) => {
        if (details.frameId !== 0) return;
        moved(details.tabId, details.url);
        redirectCommitted(details.tabId, details.url, details.timeStamp);
    });
    for (const event of [api.webNavigation.onHistoryStateUpdated, api.webNavigation.onReferenceFragmentUpdated]) {
        event.addListener((details) => {
            if (details.frameId === 0) moved(details.tabId, details.url);
        });
    }
    api.tabs.onUpdated.addListener((tabId, change, tab) => {
        if (tab.active && change.url !== undefined) moved(tabId, change.url);
    });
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
