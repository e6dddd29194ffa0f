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
// The tab that changed is reported as it is, without asking again: a blocked page goes away sooner.
api.tabs.onUpdated.addListener((tabId, change, tab) => {
    if (tab.active && (change.url !== undefined || change.status === "loading")) send(tab);
});
api.tabs.onRemoved.addListener((tabId) => {
    started.delete(tabId);
    redirecting.delete(tabId);
});
if (api.webNavigation) {
    // When each navigation starts and commits, by the browser's clock, for the measure of a redirect.
    api.webNavigation.onBeforeNavigate.addListener((details) => {
        if (details.frameId === 0) started.set(details.tabId, { url: details.url, at: details.timeStamp });
    });
    api.webNavigation.onCommitted.addListener((details) => {
        if (details.frameId === 0) redirectCommitted(details.tabId, details.url, details.timeStamp);
    });
}
api.windows.onFocusChanged.addListener((windowId) => {
    windowFocused = windowId !== api.windows.WINDOW_ID_NONE;
    report();
});
api.runtime.onStartup.addListener(connect);
api.runtime.onInstalled.addListener(connect);
connect();
