// The extension's script in Node.js against a fake browser with one tab in front: what the app's end of the host
// asks of it, and what it does. Only the blank page is ever a place the tab or the browser's rules send a page to.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import vm from "node:vm";

const script = readFileSync(new URL("../../extension/background.js", import.meta.url), "utf8");

function event() {
    const listeners = [];
    return { listeners, addListener: (listener) => listeners.push(listener) };
}

// Lets every promise the script started settle.
const settle = () => new Promise((resolve) => setImmediate(resolve));

// Runs the script, connects it to the host, hands it the messages and reports what the browser was asked to do.
async function obeying(messages) {
    const port = { onMessage: event(), onDisconnect: event(), postMessage() {} };
    const updated = [];
    const rules = [];
    const warnings = [];
    const chrome = {
        runtime: { connectNative: () => port, onStartup: event(), onInstalled: event() },
        tabs: {
            query: async () => [{ id: 7, url: "https://bank.example/" }],
            get: async (id) => ({ id, url: "https://bank.example/" }),
            update: async (id, change) => updated.push(change.url),
            onActivated: event(),
            onRemoved: event(),
            onUpdated: event(),
        },
        windows: { getLastFocused: async () => ({ focused: true }), onFocusChanged: event(), WINDOW_ID_NONE: -1 },
        declarativeNetRequest: {
            getSessionRules: async () => [],
            updateSessionRules: async (change) => rules.push(...change.addRules),
        },
        webNavigation: {
            onBeforeNavigate: event(),
            onCommitted: event(),
            onHistoryStateUpdated: event(),
            onReferenceFragmentUpdated: event(),
        },
    };
    const console = { warn: (...parts) => warnings.push(parts.join(" ")) };
    vm.runInContext(script, vm.createContext({ chrome, console, setTimeout, clearTimeout, URL }));
    await settle();
    for (const message of messages) await port.onMessage.listeners[0](message);
    for (let i = 0; i < 5; ++i) await settle();
    return { updated, targets: rules.map((rule) => rule.action.redirect?.url).filter(Boolean), warnings };
}

const redirect = (url) => ({ type: "redirect", url });
const ruleList = (target) => ({ type: "rules", target, domains: ["bank.example"], keywords: ["casino"] });

test("a redirect to the blank page is obeyed", async () => {
    const done = await obeying([redirect("about:blank")]);
    assert.deepEqual(done.updated, ["about:blank"]);
    assert.deepEqual(done.warnings, []);
});

test("rules that send pages to the blank page are installed", async () => {
    const done = await obeying([ruleList("about:blank")]);
    assert.deepEqual(done.targets, ["about:blank", "about:blank"]);
    assert.deepEqual(done.warnings, []);
});

for (const target of [
    "javascript:alert(document.cookie)",
    "file:///etc/passwd",
    "https://bank-example.attacker.example/login",
    "about:blank#elsewhere",
    "",
]) {
    test(`a redirect to ${JSON.stringify(target)} is dropped and logged`, async () => {
        const done = await obeying([redirect(target)]);
        assert.deepEqual(done.updated, []);
        assert.deepEqual(done.warnings, ["redirect target refused"]);
    });

    test(`rules that send pages to ${JSON.stringify(target)} are dropped and logged`, async () => {
        const done = await obeying([ruleList(target)]);
        assert.deepEqual(done.targets, []);
        assert.deepEqual(done.warnings, ["redirect target refused"]);
    });
}

// Runs the script with one tab (7) in front and the host connected: browse() hands it the browser's events in order,
// and posted lists what the app heard; updated, where the tab was sent.
async function browsing() {
    const port = { onMessage: event(), onDisconnect: event(), posted: [], postMessage: (m) => port.posted.push(m) };
    const tab = { id: 7, url: "https://start.example/", pendingUrl: undefined };
    const updated = [];
    const chrome = {
        runtime: { connectNative: () => port, onStartup: event(), onInstalled: event() },
        tabs: {
            query: async () => [tab],
            get: async () => ({ ...tab }),
            update: async (id, change) => updated.push(change.url),
            onActivated: event(),
            onRemoved: event(),
            onUpdated: event(),
        },
        windows: { getLastFocused: async () => ({ focused: true }), onFocusChanged: event(), WINDOW_ID_NONE: -1 },
        declarativeNetRequest: { getSessionRules: async () => [], updateSessionRules: async () => {} },
        webNavigation: {
            onBeforeNavigate: event(),
            onCommitted: event(),
            onHistoryStateUpdated: event(),
            onReferenceFragmentUpdated: event(),
        },
    };
    vm.runInContext(script, vm.createContext({ chrome, console: { warn() {} }, setTimeout, clearTimeout, URL }));
    for (let i = 0; i < 5; ++i) await settle();
    const nav = chrome.webNavigation;
    const details = (url, timeStamp, transitionQualifiers = []) => ({
        tabId: 7,
        frameId: 0,
        url,
        timeStamp,
        transitionQualifiers,
    });
    return {
        updated,
        pages: () => port.posted.filter((m) => m.type === "page").map((m) => m.url),
        timings: () => port.posted.filter((m) => m.type === "timing").map((m) => m.ms),
        start: (url, at) => nav.onBeforeNavigate.listeners[0](details(url, at)),
        commit: (url, at, qualifiers) => nav.onCommitted.listeners[0](details(url, at, qualifiers)),
        ask: async (message) => {
            await port.onMessage.listeners[0](message);
            for (let i = 0; i < 5; ++i) await settle();
        },
    };
}

test("a commit heard after the tab's next navigation began is not reported", async () => {
    const tab = await browsing();
    tab.start("https://one.example/", 100);
    tab.start("https://two.example/", 200);
    tab.commit("https://one.example/", 150); // told late: the tab already left it
    tab.commit("https://two.example/", 250);
    assert.deepEqual(tab.pages(), ["https://start.example/", "https://one.example/", "https://two.example/"]);
});

test("a tab the app sent away is sent and timed once, and word of the page it left is no news", async () => {
    const tab = await browsing();
    tab.start("https://blocked.example/", 100);
    await tab.ask(redirect("about:blank"));
    await tab.ask(redirect("about:blank")); // the app asked again before the tab arrived
    tab.start("about:blank", 130);
    tab.commit("https://start.example/", 90); // the page it was on, told late
    tab.commit("about:blank", 160);
    tab.commit("https://blocked.example/", 120); // the page it left, told late
    assert.deepEqual(tab.updated, ["about:blank"]);
    assert.deepEqual(tab.timings(), [60]);
    assert.deepEqual(tab.pages(), ["https://start.example/", "https://blocked.example/", "about:blank"]);
});

test("the page before, committing as the next navigation began, is not reported over it", async () => {
    const tab = await browsing();
    tab.start("https://one.example/", 100);
    tab.start("https://blocked.example/", 200);
    tab.commit("https://one.example/", 210); // its commit was already under way
    await tab.ask(redirect("about:blank"));
    tab.commit("about:blank", 260);
    assert.deepEqual(tab.timings(), [60]);
    assert.deepEqual(tab.pages(), [
        "https://start.example/",
        "https://one.example/",
        "https://blocked.example/",
        "about:blank",
    ]);
});

test("a server's redirect is reported where it leads", async () => {
    const tab = await browsing();
    tab.start("https://short.example/", 100);
    tab.commit("https://long.example/page", 150, ["server_redirect"]);
    assert.deepEqual(tab.pages(), ["https://start.example/", "https://short.example/", "https://long.example/page"]);
});

test("a page that loads before the app's redirect arrives is not heard of twice", async () => {
    const tab = await browsing();
    tab.start("https://blocked.example/", 100);
    tab.commit("https://blocked.example/", 150);
    await tab.ask(redirect("about:blank"));
    tab.commit("about:blank", 200);
    assert.deepEqual(tab.pages(), ["https://start.example/", "https://blocked.example/", "about:blank"]);
    assert.deepEqual(tab.timings(), [100]);
});
