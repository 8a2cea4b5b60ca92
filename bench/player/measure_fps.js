// Frame rate of a page with 20 animators of 320x240 in headless Chromium:
// requestAnimationFrame timestamps over 5 s, read through the DevTools
// protocol (a --dump-dom run draws no frames). Goal: 55 fps or more.
//
//   node --experimental-websocket bench/player/measure_fps.js build [seconds] [players]
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs"), os = require("os"), path = require("path"), zlib = require("zlib");

const build = process.argv[2] || "build";
const seconds = +(process.argv[3] || 5);
const count = +(process.argv[4] || 20);
const gen = path.resolve(build, "src/cli/quillon-gen");
const sleep = ms => new Promise(r => setTimeout(r, ms));

// A 320x240 PNG in one colour with darker stripes.
function png(file, [r, g, b]) {
  const w = 320, h = 240, rows = [];
  for (let y = 0; y < h; y++) {
    const row = Buffer.alloc(1 + w * 3);
    for (let x = 0; x < w; x++) {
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
  header.writeUInt32BE(w, 0); header.writeUInt32BE(h, 4); header[8] = 8; header[9] = 2;
  fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]));
}

function makePage(dir) {
  const colours = [[220, 40, 40], [40, 160, 40], [40, 60, 220], [230, 200, 30]];
  colours.forEach((c, i) => png(path.join(dir, `f${i}.png`), c));
  const transitions = ["slidein(r)", "scroll(r)", "expand(r)", "shrink(r)", "squish(r)", "shutter", "slideout(r)"];
  execFileSync(gen, ["--player", dir]);
  let body = "";
  for (let k = 0; k < count; k++) {
    const frames = colours.map((_, i) => ({ file: `f${(i + k) % 4}.png`, pause: "300",
      transition: transitions[(i + k) % transitions.length] }));
    body += execFileSync(gen, ["animation"], { input: JSON.stringify({ width: "320", height: "240",
      background_color: "255,255,255", frames }) }).toString();
  }
  const page = path.join(dir, "players.html");
  fs.writeFileSync(page, "<!DOCTYPE html>\r\n<html><body>\r\n" + body + '<script src="quillon-player.js"></script>\r\n</body></html>\r\n');
  return page;
}

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quillon-fps-"));
  const profile = path.join(dir, "profile");
  const page = makePage(dir);
  const browser = spawn("chromium", ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--remote-debugging-port=0", "--user-data-dir=" + profile, "--window-size=1700,1300", "about:blank"],
    { stdio: "ignore" });
  try {
    let port;
    for (let i = 0; i < 150 && !port; i++) {
      await sleep(100);
      try { port = fs.readFileSync(path.join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]; } catch (e) {}
    }
    if (!port) throw new Error("chromium did not open its DevTools port");
    const target = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).find(t => t.type === "page");
    const ws = new WebSocket(target.webSocketDebuggerUrl);
    let id = 0;
    const pending = new Map();
    ws.onmessage = m => {
      const d = JSON.parse(m.data);
      if (pending.has(d.id)) { pending.get(d.id)(d); pending.delete(d.id); }
    };
    await new Promise(r => (ws.onopen = r));
    const send = (method, params = {}) =>
      new Promise(r => { pending.set(++id, r); ws.send(JSON.stringify({ id, method, params })); });
    await send("Page.navigate", { url: "file://" + page });
    await sleep(2000); // loaded, every player started
    const reply = await send("Runtime.evaluate", { awaitPromise: true, returnByValue: true, expression: `
      new Promise(done => {
        const ts = [];
        function frame(t) {
          ts.push(t);
          if (t - ts[0] < ${seconds * 1000}) return requestAnimationFrame(frame);
          const gaps = ts.slice(1).map((v, i) => v - ts[i]).sort((a, b) => a - b);
          const median = gaps[gaps.length >> 1];
          done({ players: document.querySelectorAll("canvas.quillon-player").length,
                 fps: (ts.length - 1) / ((t - ts[0]) / 1000), medianMs: median, longestMs: gaps[gaps.length - 1],
                 dropped: gaps.filter(g => g > median * 1.5).length });
        }
        requestAnimationFrame(frame);
      })` });
    const r = reply.result.result.value;
    const size = fs.statSync(path.join(dir, "quillon-player.js")).size;
    console.log(`${r.players} animators 320x240 over ${seconds} s: ${r.fps.toFixed(1)} fps, ` +
      `median frame ${r.medianMs.toFixed(1)} ms, longest ${r.longestMs.toFixed(1)} ms, ${r.dropped} dropped`);
    console.log(`quillon-player.js: ${size} bytes (${(size / 1024).toFixed(1)} KB)`);
    ws.close();
  } finally {
    browser.kill();
    await sleep(300);
    fs.rmSync(dir, { recursive: true, force: true });
  }
})().catch(e => { console.error(e.message); process.exit(1); });
