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
