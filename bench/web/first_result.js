// The web page's first result, in headless Chromium: how long after the
// page is ready (the engine loaded, Done enabled) a visitor's first tag is
// shown. At that moment, before the page's own timers run, the probe picks
// the typewriter, types its worked example into the form, presses Done and
// reads the shown code; the time covers the form's building, the checks,
// the engine's first run and the code's showing. Also reported: when the
// page became ready after its navigation began (the module's download and
// compiling), and a later Done on the warm page.
//
//   node --experimental-websocket bench/web/first_result.js [quillon-web dir] [runs]
//   e.g. ... build-web/quillon-web 10
"use strict";
const { spawn } = require("child_process");
const fs = require("fs"), os = require("os"), path = require("path");

const dir = path.resolve(process.argv[2] || "build-web/quillon-web");
const runs = +(process.argv[3] || 10);
const sleep = ms => new Promise(r => setTimeout(r, ms));

// Runs in the page before its scripts: waits for Done to be enabled, then
// at once makes the first tag as a visitor would.
const probe = `(() => {
  const typeIn = () => {
    const started = performance.now();
    document.querySelector('#generators [data-generator="typewriter"]').click();
    const set = (key, value) => {
      const field = document.querySelector('.field[data-key="' + key + '"] input, .field[data-key="' + key + '"] textarea');
      field.value = value;
      field.dispatchEvent(new Event('input', { bubbles: true }));
      field.dispatchEvent(new Event('change', { bubbles: true }));
    };
    set('text', 'Welcome!'); set('width', '300'); set('height', '50');
    document.getElementById('done').click();
    const code = document.getElementById('code').textContent;
    return { ms: performance.now() - started, ok: code.startsWith('<APPLET') };
  };
  document.addEventListener('DOMContentLoaded', () => {
    const done = document.getElementById('done');
    new MutationObserver((changes, watcher) => {
      if (done.disabled) return;
      watcher.disconnect();
      const readyAt = performance.now();
      window.benchFirst = { readyAt, ...typeIn() };
    }).observe(done, { attributes: true, attributeFilter: ['disabled'] });
  });
  window.benchAgain = typeIn;
})();`;

async function connect(url) {
  const ws = new WebSocket(url);
  let id = 0;
  const pending = new Map();
  ws.onmessage = m => {
    const d = JSON.parse(m.data);
    if (d.id !== undefined && pending.has(d.id)) { pending.get(d.id)(d); pending.delete(d.id); }
  };
  await new Promise((ok, fail) => { ws.onopen = ok; ws.onerror = () => fail(new Error("cannot connect to " + url)); });
  return {
    send: (method, params = {}) =>
      new Promise(r => { pending.set(++id, r); ws.send(JSON.stringify({ id, method, params })); }),
    close: () => ws.close()
  };
}

async function waitFor(what, read) {
  for (let i = 0; i < 600; i++) {
    const v = await read();
    if (v) return v;
    await sleep(50);
  }
  throw new Error(what);
}

const median = list => [...list].sort((a, b) => a - b)[list.length >> 1];

(async () => {
  if (!fs.existsSync(path.join(dir, "quillon.wasm"))) throw new Error("no web edition in " + dir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillon-bench-"));
  const browser = spawn("chromium", ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--remote-debugging-port=0", "--user-data-dir=" + profile, "--allow-file-access-from-files", "about:blank"],
    { stdio: "ignore" });
  try {
    const port = await waitFor("chromium did not open its DevTools port", () => {
      try { return fs.readFileSync(path.join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]; } catch (e) { return null; }
    });
    const target = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).find(t => t.type === "page");
    const cdp = await connect(target.webSocketDebuggerUrl);
    const evaluate = async expression => {
      const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true });
      if (r.result.exceptionDetails) throw new Error(JSON.stringify(r.result.exceptionDetails));
      return r.result.result.value;
    };
    await cdp.send("Page.enable");
    await cdp.send("Page.addScriptToEvaluateOnNewDocument", { source: probe });
    const ready = [], first = [], again = [];
    for (let run = 0; run < runs; run++) {
      await cdp.send("Page.navigate", { url: "file://" + path.join(dir, "index.html") });
      const r = await waitFor("the page did not become ready", () => evaluate("window.benchFirst"));
      if (!r.ok) throw new Error("the first Done showed no tag");
      const warm = await evaluate("window.benchAgain()");
      ready.push(r.readyAt); first.push(r.ms); again.push(warm.ms);
    }
    cdp.close();
    const show = list => `median ${median(list).toFixed(1)} ms, worst ${Math.max(...list).toFixed(1)} ms`;
    console.log(`${runs} loads of ${dir}`);
    console.log(`page ready after navigation:   ${show(ready)}`);
    console.log(`first result after ready:      ${show(first)}`);
    console.log(`a later Done on the warm page: ${show(again)}`);
  } finally {
    await new Promise(r => { browser.once("exit", r); browser.kill(); });
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
})().catch(e => { console.error(e.message); process.exitCode = 1; });
