// The player against its floor, in headless Chromium and headless Firefox ESR.
//
// For 20 and 100 applets of 320x240 it loads two pages made in the same run:
// quillon-gen's animators with the player (four real images, a 300 ms pause
// and a transition between frames), and the floor, the same number of
// canvases that each draw one of the images every frame and do nothing
// else. Over `seconds` it reads the animation frames' timestamps (frames
// per second) and the time spent in the page's own timer and frame
// callbacks (script per frame), as the page reports them, and the CPU time
// all the browser's processes took per frame, which a busy machine changes
// less than it changes the frame rate.
//
//   node --experimental-websocket bench/player/measure_fps.js build [seconds] [counts] [browsers]
//   e.g. ... build 5 20,100 chromium,firefox
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs"), os = require("os"), path = require("path"), zlib = require("zlib");

const build = process.argv[2] || "build";
const seconds = +(process.argv[3] || 5);
const counts = (process.argv[4] || "20,100").split(",").map(Number);
const browsers = (process.argv[5] || "chromium,firefox").split(",");
const gen = path.resolve(build, "src/cli/quillon-gen");
const sleep = ms => new Promise(r => setTimeout(r, ms));
const W = 320, H = 240, VIEW = { width: 1700, height: 1300 };

// A 320x240 PNG in one colour with a darker checkerboard.
function png(file, [r, g, b]) {
  const rows = [];
  for (let y = 0; y < H; y++) {
    const row = Buffer.alloc(1 + W * 3);
    for (let x = 0; x < W; x++) {
      const k = ((x >> 4) + (y >> 4)) % 2 ? 0.6 : 1;
      row.set([r * k, g * k, b * k], 1 + x * 3);
    }
    rows.push(row);
  }
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = buf => { let c = ~0; for (const v of buf) c = crcTable[(c ^ v) & 255] ^ (c >>> 8); return ~c >>> 0; };
  const chunk = (type, data) => {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, "ascii");
    data.copy(out, 8);
    out.writeUInt32BE(crc(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(W, 0); header.writeUInt32BE(H, 4); header[8] = 8; header[9] = 2;
  fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]));
}

const colours = [[220, 40, 40], [40, 160, 40], [40, 60, 220], [230, 200, 30]];

function playerPage(dir, count) {
  const transitions = ["slidein(r)", "scroll(r)", "expand(r)", "shrink(r)", "squish(r)", "shutter", "slideout(r)"];
  let body = "";
  for (let k = 0; k < count; k++) {
    const frames = colours.map((_, i) => ({ file: `f${(i + k) % 4}.png`, pause: "300",
      transition: transitions[(i + k) % transitions.length] }));
    body += execFileSync(gen, ["animation"], { input: JSON.stringify({ width: String(W), height: String(H),
      background_color: "255,255,255", frames }) }).toString();
  }
  const page = path.join(dir, `players${count}.html`);
  fs.writeFileSync(page, "<!DOCTYPE html>\r\n<html><body>\r\n" + body + '<script src="quillon-player.js"></script>\r\n</body></html>\r\n');
  return page;
}

// The floor: what any player of `count` canvases must at least do.
function floorPage(dir, count) {
  const page = path.join(dir, `floor${count}.html`);
  fs.writeFileSync(page, `<!DOCTYPE html>
<html><body><script>
const images = [0, 1, 2, 3].map(i => { const im = new Image(); im.src = "f" + i + ".png"; return im; });
const boxes = [];
for (let k = 0; k < ${count}; k++) {
  const c = document.createElement("canvas");
  c.width = ${W}; c.height = ${H};
  document.body.appendChild(c);
  boxes.push(c.getContext("2d", { alpha: false }));
}
let n = 0;
function frame() {
  n++;
  boxes.forEach((ctx, k) => ctx.drawImage(images[(k + n) % 4], 0, 0));
  requestAnimationFrame(frame);
}
window.addEventListener("load", () => requestAnimationFrame(frame));
</script></body></html>
`);
  return page;
}

// Before the page's scripts: the time spent in its timer and frame callbacks.
const timing = `(() => {
  const spent = window.benchScript = { ms: 0 };
  for (const name of ["requestAnimationFrame", "setTimeout"]) {
    const real = window[name];
    window[name] = function (fn, ...rest) {
      if (typeof fn !== "function" || fn.benchOwn) return real.call(window, fn, ...rest);
      return real.call(window, function (...a) {
        const t0 = performance.now();
        try { return fn.apply(this, a); } finally { spent.ms += performance.now() - t0; }
      }, ...rest);
    };
  }
})();`;

// Frames and script time over the measured span, once the page has run 2 s.
const measure = `new Promise(done => {
  const ts = [], script0 = benchScript.ms;
  function frame(t) {
    ts.push(t);
    if (t - ts[0] < ${seconds * 1000}) return requestAnimationFrame(frame);
    const gaps = ts.slice(1).map((v, i) => v - ts[i]).sort((a, b) => a - b);
    done(JSON.stringify({ canvases: document.querySelectorAll("canvas").length,
      frames: ts.length - 1, fps: (ts.length - 1) / ((t - ts[0]) / 1000), medianMs: gaps[gaps.length >> 1],
      scriptMs: (benchScript.ms - script0) / (ts.length - 1) }));
  }
  frame.benchOwn = true;
  requestAnimationFrame(frame);
})`;

// A WebSocket speaking JSON: send(message) gives the reply with its id.
async function connect(url, onEvent = () => {}) {
  const ws = new WebSocket(url);
  let id = 0;
  const pending = new Map();
  ws.onmessage = m => {
    const d = JSON.parse(m.data);
    if (d.id !== undefined && pending.has(d.id)) { pending.get(d.id)(d); pending.delete(d.id); } else onEvent(d);
  };
  await new Promise((ok, fail) => { ws.onopen = ok; ws.onerror = () => fail(new Error("cannot connect to " + url)); });
  return {
    send: (method, params = {}, extra = {}) =>
      new Promise(r => { pending.set(++id, r); ws.send(JSON.stringify({ id, method, params, ...extra })); }),
    close: () => ws.close()
  };
}

// CPU time in ms of a process and all its descendants, from /proc.
function cpuMs(root) {
  const parent = new Map(), ticks = new Map();
  for (const pid of fs.readdirSync("/proc").filter(d => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent.set(+pid, +f[1]);
      ticks.set(+pid, +f[11] + +f[12]);
    } catch (e) { /* gone meanwhile */ }
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p)) if (p === root) { sum += t; break; }
  }
  return sum * 1000 / 100; // USER_HZ
}

async function waitFor(what, read) {
  for (let i = 0; i < 300; i++) {
    const v = read();
    if (v) return v;
    await sleep(100);
  }
  throw new Error(what);
}

// Each returns { load(file), evaluate(expression) -> value, close() }.
const drivers = {
  async chromium(dir) {
    const profile = fs.mkdtempSync(path.join(dir, "chromium-"));
    const browser = spawn("chromium", ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--remote-debugging-port=0", "--user-data-dir=" + profile, "--allow-file-access-from-files",
      `--window-size=${VIEW.width},${VIEW.height}`, "about:blank"], { stdio: "ignore" });
    const port = await waitFor("chromium did not open its DevTools port", () => {
      try { return fs.readFileSync(path.join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]; } catch (e) { return null; }
    });
    const target = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).find(t => t.type === "page");
    const cdp = await connect(target.webSocketDebuggerUrl);
    await cdp.send("Page.enable");
    await cdp.send("Page.addScriptToEvaluateOnNewDocument", { source: timing });
    return {
      async load(file) { await cdp.send("Page.navigate", { url: "file://" + file }); },
      async evaluate(expression) {
        const r = await cdp.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
        if (r.result.exceptionDetails) throw new Error(JSON.stringify(r.result.exceptionDetails));
        return r.result.result.value;
      },
      pid: browser.pid,
      async close() { cdp.close(); browser.kill(); }
    };
  },
  async firefox(dir) {
    const profile = fs.mkdtempSync(path.join(dir, "firefox-"));
    fs.writeFileSync(path.join(profile, "user.js"), [
      ["app.update.disabledForTesting", true], ["browser.shell.checkDefaultBrowser", false],
      ["browser.startup.homepage_override.mstone", "ignore"], ["browser.aboutwelcome.enabled", false],
      ["datareporting.policy.dataSubmissionEnabled", false], ["toolkit.telemetry.enabled", false],
      ["network.proxy.type", 1], ["network.proxy.http", "127.0.0.1"], ["network.proxy.http_port", 9],
      ["security.fileuri.strict_origin_policy", false],
      // Microseconds for the script time, as Chromium gives.
      ["privacy.reduceTimerPrecision", false]
    ].map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});`).join("\n") + "\n");
    let errText = "";
    const browser = spawn("firefox-esr", ["--headless", "--no-remote", "--remote-debugging-port=0", "--profile", profile,
      `--window-size=${VIEW.width},${VIEW.height}`, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
    browser.stderr.on("data", d => { errText += d; });
    const url = await waitFor("firefox did not open its WebDriver BiDi port",
      () => (errText.match(/WebDriver BiDi listening on (ws:\/\/\S+)/) || [])[1]);
    const bidi = await connect(url + "/session");
    await bidi.send("session.new", { capabilities: {} });
    const context = (await bidi.send("browsingContext.getTree", { maxDepth: 0 })).result.contexts[0].context;
    await bidi.send("browsingContext.setViewport", { context, viewport: VIEW });
    await bidi.send("script.addPreloadScript", { functionDeclaration: "() => {" + timing + "}" });
    return {
      async load(file) { await bidi.send("browsingContext.navigate", { context, url: "file://" + file, wait: "complete" }); },
      async evaluate(expression) {
        const r = await bidi.send("script.evaluate", { expression, target: { context }, awaitPromise: true,
          resultOwnership: "none" });
        if (r.type === "error" || r.result.type === "exception") throw new Error(JSON.stringify(r));
        return r.result.result.value;
      },
      pid: browser.pid,
      async close() { await bidi.send("browser.close").catch(() => {}); bidi.close(); browser.kill(); }
    };
  }
};

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quillon-fps-"));
  try {
    colours.forEach((c, i) => png(path.join(dir, `f${i}.png`), c));
    execFileSync(gen, ["--player", dir]);
    const pages = counts.map(n => ({ n, player: playerPage(dir, n), floor: floorPage(dir, n) }));
    console.log(`${seconds} s each, ${VIEW.width}x${VIEW.height} window`);
    console.log("browser   applets  page    fps   script ms/frame  CPU ms/frame  canvases");
    for (const name of browsers) {
      const b = await drivers[name](dir);
      try {
        for (const p of pages) {
          for (const kind of ["floor", "player"]) {
            await b.load(p[kind]);
            await sleep(2000); // every image loaded, every player started
            const cpu0 = cpuMs(b.pid);
            const r = JSON.parse(await b.evaluate(measure));
            const cpu = (cpuMs(b.pid) - cpu0) / r.frames;
            console.log(`${name.padEnd(9)} ${String(p.n).padStart(7)}  ${kind.padEnd(6)} ${r.fps.toFixed(1).padStart(5)}` +
              `   ${r.scriptMs.toFixed(2).padStart(14)}  ${cpu.toFixed(1).padStart(12)}  ${String(r.canvases).padStart(8)}`);
          }
        }
      } finally {
        await b.close();
      }
    }
    const player = fs.readFileSync(path.join(dir, "quillon-player.js"));
    console.log(`quillon-player.js: ${player.length} bytes, ${zlib.gzipSync(player, { level: 9 }).length} gzipped`);
  } finally {
    await sleep(500);
    fs.rmSync(dir, { recursive: true, force: true });
  }
})().catch(e => { console.error(e.message); process.exit(1); });
