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

async function obey(message) {
    if (!message || message.type !== "redirect" || typeof message.url !== "string") return;
    const id = shownTab !== null ? shownTab : (await frontTab())?.id;
    if (id !== undefined && id !== null) await api.tabs.update(id, { url: message.url });
}

api.tabs.onActivated.addListener(() => report());
// The tab that changed is reported as it is, without asking again: a blocked page goes away sooner.
api.tabs.onUpdated.addListener((tabId, change, tab) => {
    if (tab.active && (change.url !== undefined || change.status === "loading")) send(tab);
});
api.windows.onFocusChanged.addListener((windowId) => {
    windowFocused = windowId !== api.windows.WINDOW_ID_NONE;
    report();
});
api.runtime.onStartup.addListener(connect);
api.runtime.onInstalled.addListener(connect);
connect();
