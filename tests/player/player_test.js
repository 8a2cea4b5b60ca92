// The player's pure parts: reading the tags, the frame schedule, the
// transitions' geometry, the typing and the clock. Run by node.
"use strict";
const assert = require("assert");
const player = require(process.argv[2]);

const tests = [];
const test = (name, fn) => tests.push([name, fn]);

test("leading numbers and colours are read as the windows write them", () => {
  for (const [text, expected] of [[" 30", 30], ["37.5", 37.5], ["-5", -5], ["12px", 12], ["abc", null], ["", null]])
    assert.strictEqual(player.leadingNumber(text, null), expected, JSON.stringify(text));
  for (const [text, expected] of [["0,0,255", "rgb(0,0,255)"], ["255, 255, 255", "rgb(255,255,255)"],
    ["300,0,0", "rgb(255,0,0)"], ["Blue", "Blue"], ["#00ff00", "#00ff00"], ["1,2", "fb"], ["", "fb"],
    ["red;x", "fb"], [null, "fb"]])
    assert.strictEqual(player.parseColor(text, "fb"), expected, JSON.stringify(text));
});

test("only Quillon's applet classes are known", () => {
  for (const [code, kind] of [["Zurodureze3.class", "zurodureze3"], ["VirozirOVAZ25", "virozirovaz25"],
    ["ColorSwirl.class", "colorswirl"], ["Clock1.class", "clock1"], ["VozuvuRIDA3.class", "vozuvurida3"],
    ["AnFade.class", "anfade"], ["TmapCube.class", "tmapcube"], ["ripple.class", "ripple"],
    ["Lake.class", "lake"], ["Other.class", null], ["", null], [null, null], ["constructor", null]])
    assert.strictEqual(player.kindOf(code), kind, String(code));
});

test("the editor's worked example: one entry per frame, null for none", () => {
  const a = player.readAnimator({
    FRAMES: "sun1.gif|sun2.gif", PAUSES: "100|-1", SOUNDS: "null|chime.au",
    TRANSITIONS: "null|slidein(3)", URLS: "null|next.html", CYCLES: "0", BGCOLORS: "255,255,255"
  });
  assert.deepStrictEqual(a.frames, [
    { file: "sun1.gif", pause: 100, transition: null, url: null, target: null, sound: null },
    { file: "sun2.gif", pause: -1, transition: "slidein(3)", url: "next.html", target: null, sound: "chime.au" }
  ]);
  assert.strictEqual(a.cycles, 0);
  assert.strictEqual(a.background, "rgb(255,255,255)");
});

test("one value serves every frame, except a sound, which is the first frame's", () => {
  const a = player.readAnimator({
    FRAMES: "a1.gif|a2.gif|a3.gif", PAUSES: "250", SOUNDS: "chime.au", TRANSITIONS: "overwrite",
    URLS: "next.html", TARGETS: "_Blank"
  });
  assert.deepStrictEqual(a.frames.map(f => [f.pause, f.transition, f.url, f.target, f.sound]), [
    [250, "overwrite", "next.html", "_Blank", "chime.au"],
    [250, "overwrite", "next.html", "_Blank", null],
    [250, "overwrite", "next.html", "_Blank", null]]);
  assert.strictEqual(a.background, "rgb(255,255,255)");
});

test("the billboard's lists: empty entries are no link and no target", () => {
  const a = player.readAnimator({
    TARGETS: "|_Blank|_Top", FRAMES: "sun.gif|moon.gif|star.jpg", PAUSES: "2000",
    TRANSITIONS: "scroll(8)|scroll(2)|scroll(6)", URLS: "|moon.html|star.html", CYCLES: "0"
  });
  assert.deepStrictEqual(a.frames.map(f => [f.url, f.target, f.transition, f.pause]), [
    [null, null, "scroll(8)", 2000], ["moon.html", "_Blank", "scroll(2)", 2000], ["star.html", "_Top", "scroll(6)", 2000]]);
});

test("pauses: empty or not a number is 100, -1 and -2 wait, other negatives do not wait", () => {
  const a = player.readAnimator({ FRAMES: "a|b|c|d|e", PAUSES: "|abc|-2|-7|1500" });
  assert.deepStrictEqual(a.frames.map(f => f.pause), [100, 100, -2, 0, 1500]);
});

test("the random transition picks from TRANSITIONLIST, never random itself", () => {
  assert.deepStrictEqual(player.readAnimator({ FRAMES: "a", TRANSITIONLIST: "shutter|random(r)|scroll(4)" }).randomList,
    ["shutter", "scroll(4)"]);
  assert.strictEqual(player.readAnimator({ FRAMES: "a" }).randomList.length, 7);
});

test("transition codes and their directions", () => {
  assert.deepStrictEqual(player.parseTransition("slidein(3)"), { name: "slidein", dir: "3" });
  assert.deepStrictEqual(player.parseTransition("shutter"), { name: "shutter", dir: "" });
  assert.deepStrictEqual(player.parseTransition("null"), { name: "", dir: "" });
  assert.deepStrictEqual(player.parseTransition("bad code"), { name: "", dir: "" });
  const never = () => 0.99;
  assert.deepStrictEqual(player.directionOf({ name: "scroll", dir: "8" }, never), [-1, 0]);
  // Random and impossible directions stay among those the transition offers.
  assert.deepStrictEqual(player.directionOf({ name: "scroll", dir: "r" }, never), [-1, 0]);
  assert.deepStrictEqual(player.directionOf({ name: "squish", dir: "r" }, () => 0), [0, -1]);
  assert.deepStrictEqual(player.directionOf({ name: "squish", dir: "4" }, never), [0, 1]);
  assert.deepStrictEqual(player.directionOf({ name: "expand", dir: "1" }, never), [-1, -1]);
});

test("frame schedule: cycles end on the last frame, 0 plays for ever", () => {
  const run = (count, cycles, steps) => {
    let s = { index: 0, cycle: 0, done: false };
    const seen = [0];
    for (let k = 0; k < steps && !s.done; k++) {
      s = player.nextFrame(s.index, count, s.cycle, cycles);
      if (!s.done) seen.push(s.index);
    }
    return [seen.join(""), s.done];
  };
  assert.deepStrictEqual(run(3, 2, 20), ["012012", true]);
  assert.deepStrictEqual(run(3, 0, 8), ["012012012", false]);
  assert.deepStrictEqual(run(1, 1, 5), ["0", true]);
});

test("transition geometry at the start, the middle and the end", () => {
  const w = 200, h = 100;
  const at = (name, dir, t) => player.transitionOps(name, dir, t, w, h).map(o => [o.what, o.x, o.y, o.w, o.h]);
  // Scrolling in from the west edge: the new picture comes from the left, pushing the old one right.
  assert.deepStrictEqual(at("scroll", [-1, 0], 0.5), [["old", 100, -0, 200, 100], ["new", -100, 0, 200, 100]]);
  assert.deepStrictEqual(at("scroll", [-1, 0], 1), [["old", 200, -0, 200, 100], ["new", -0, 0, 200, 100]]);
  assert.deepStrictEqual(at("slidein", [1, -1], 0.75), [["old", 0, 0, 200, 100], ["new", 50, -25, 200, 100]]);
  assert.deepStrictEqual(at("slideout", [0, 1], 0.5), [["new", 0, 0, 200, 100], ["old", 0, 50, 200, 100]]);
  // Expanding from the south-east corner grows towards the north-west.
  assert.deepStrictEqual(at("expand", [1, 1], 0.25), [["old", 0, 0, 200, 100], ["new", 150, 75, 50, 25]]);
  assert.deepStrictEqual(at("shrink", [0, -1], 0.5), [["new", 0, 0, 200, 100], ["old", 50, 0, 100, 50]]);
  assert.deepStrictEqual(at("squish", [0, -1], 0.25), [["old", 0, 0, 200, 75], ["new", 0, 75, 200, 25]]);
  assert.deepStrictEqual(at("squish", [0, 1], 0.25), [["new", 0, 0, 200, 25], ["old", 0, 25, 200, 75]]);
  // The shutter is closed at the middle and open on the new picture at the end.
  const closed = at("shutter", null, 0.5);
  assert.deepStrictEqual(closed[1], ["bg", 0, 0, 200, 50]);
  assert.deepStrictEqual(closed[3], ["bg", 0, 0, 100, 100]);
  assert.deepStrictEqual(at("shutter", null, 1)[0], ["new", 0, 0, 200, 100]);
  assert.deepStrictEqual(at("shutter", null, 1)[1], ["bg", 0, 0, 200, 0]);
  assert.deepStrictEqual(at("overwrite", null, 0), [["new", 0, 0, 200, 100]]);
});

test("typing: one character per SPEED ms, the whole text held, then again", () => {
  const c = (ms, cycles) => player.typedCount(ms, 8, 100, cycles, 2000);
  assert.deepStrictEqual([0, 99, 100, 350, 800, 2799, 2800, 2950].map(ms => c(ms, 0).count), [0, 0, 1, 3, 8, 8, 0, 1]);
  assert.deepStrictEqual(c(2950, 1), { count: 8, done: true });
  assert.deepStrictEqual(c(2950, 2), { count: 1, done: false });
  assert.strictEqual(player.typedCount(5, 4, 0, 0, 2000).count, 4);
});

test("clock text: the window's patterns, 12 and 24 hours, a given time zone", () => {
  const local = new Date(2024, 0, 5, 15, 4, 9);
  assert.strictEqual(player.clockText("%hour;:%minute;:%second;%AMPM;  EST", local, false, null), "3:04:09 PM  EST");
  assert.strictEqual(player.clockText("%month;/%date;/%year;    %hour;:%minute;  ", local, true, null), "1/5/2024    15:04  ");
  const utc = new Date(Date.UTC(2024, 0, 5, 3, 30, 0));
  assert.strictEqual(player.clockText("%hour;:%minute;%AMPM;", utc, false, -5), "10:30 PM");
  assert.strictEqual(player.clockText("%date; %hour;:%minute;", utc, true, 5.5), "5 09:00");
  assert.strictEqual(player.clockText("%hour;", new Date(Date.UTC(2024, 0, 5, 0, 0)), false, 0), "12");
});

test("image fade: first image, fade, second image, fade back", () => {
  const at = ms => player.fadeLevel(ms, 2000, 1000);
  assert.deepStrictEqual([0, 1999, 2500, 3000, 4999, 5500, 6000].map(at), [0, 0, 0.5, 1, 1, 0.5, 0]);
  assert.ok(player.fadeDuration("255") < player.fadeDuration("125"));
  assert.ok(player.fadeDuration("125") < player.fadeDuration("1"));
  assert.strictEqual(player.fadeDuration("abc"), player.fadeDuration("125"));
});

test("links: relative, http, https, mailto and ftp are followed; script and data addresses are not", () => {
  const base = "http://example.org/site/page.html";
  for (const [url, expected] of [
    ["next.html", "http://example.org/site/next.html"], ["../up.html#top", "http://example.org/up.html#top"],
    ["//other.org/a", "http://other.org/a"], ["http://example.com/", "http://example.com/"],
    ["HTTPS://Example.com/x", "https://example.com/x"], ["mailto:me@example.com", "mailto:me@example.com"],
    ["ftp://files.example.com/f.zip", "ftp://files.example.com/f.zip"],
    ["javascript:alert(1)", null], ["JavaScript:alert(1)", null], [" javascript:alert(1)", null],
    ["java\tscript:alert(1)", null], ["\x01\x1f javascript:alert(1)", null], ["java\nscript:x", null],
    ["data:text/html,<b>x</b>", null], ["DATA:text/html,x", null], ["vbscript:msgbox(1)", null],
    ["VBScript:x", null], ["file:///etc/passwd", null]])
    assert.strictEqual(player.linkAddress(url, base), expected, JSON.stringify(url));
  // A page opened from disk: its relative links are files beside it.
  assert.strictEqual(player.linkAddress("next.html", "file:///tmp/page.html"), "file:///tmp/next.html");
});

test("canvas size: a side up to 8192, an area up to 4096 x 4096", () => {
  for (const [w, h, fits] of [[1, 1, true], [8192, 2048, true], [8193, 1, false], [1, 8193, false],
    [4096, 4096, true], [4096, 4097, false], [8192, 2049, false], [20000, 20000, false]])
    assert.strictEqual(player.fitsCanvas(w, h), fits, w + "x" + h);
});

test("text is typed and coloured by grapheme cluster, code points without Intl.Segmenter", () => {
  const table = [ // text, clusters, code points where they differ
    ["Hi!", ["H", "i", "!"]],
    ["e\u0301te\u0300", ["e\u0301", "t", "e\u0300"], ["e", "\u0301", "t", "e", "\u0300"]],
    ["a\u{1F600}b", ["a", "\u{1F600}", "b"]],
    ["\u{1F469}\u{1F3FD}\u200D\u{1F4BB}!", ["\u{1F469}\u{1F3FD}\u200D\u{1F4BB}", "!"],
      ["\u{1F469}", "\u{1F3FD}", "\u200D", "\u{1F4BB}", "!"]],
    ["\u{1F1EB}\u{1F1F7}\u{1F1EF}\u{1F1F5}", ["\u{1F1EB}\u{1F1F7}", "\u{1F1EF}\u{1F1F5}"],
      ["\u{1F1EB}", "\u{1F1F7}", "\u{1F1EF}", "\u{1F1F5}"]],
    ["\u0645\u0631\u062D\u0628\u0627", ["\u0645", "\u0631", "\u062D", "\u0628", "\u0627"]],
    ["\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", ["\u05E9\u05B8\u05C1", "\u05DC", "\u05D5\u05B9", "\u05DD"],
      ["\u05E9", "\u05B8", "\u05C1", "\u05DC", "\u05D5", "\u05B9", "\u05DD"]],
    ["ok \u0644\u0627 \u{1F44B}\u{1F3FF}", ["o", "k", " ", "\u0644", "\u0627", " ", "\u{1F44B}\u{1F3FF}"],
      ["o", "k", " ", "\u0644", "\u0627", " ", "\u{1F44B}", "\u{1F3FF}"]],
    ["", []], [null, []]];
  for (const [text, expected] of table)
    assert.deepStrictEqual(player.clusters(text), expected, JSON.stringify(text));
  const segmenter = Intl.Segmenter;
  delete Intl.Segmenter;
  try {
    for (const [text, joined, points] of table)
      assert.deepStrictEqual(player.clusters(text), points || joined, "without Intl.Segmenter: " + JSON.stringify(text));
  } finally {
    Intl.Segmenter = segmenter;
  }
});

test("names for screen readers, and which applets are links", () => {
  for (const [kind, params, fallback, name, link] of [
    ["zurodureze3", { TEXT: "Hello\n  world" }, "old text", "Hello world", false],
    ["colorswirl", { TEXT: "" }, " Swirl\n here ", "Swirl here", false],
    ["vozuvurida3", { TEXT: "Home|Go home|Going", URL: "index.html" }, "", "Home", true],
    ["vozuvurida3", { TEXT: "null|x" }, "", "button", false],
    ["lake", { HREF: "x.html" }, "A lake", "A lake", true],
    ["lake", {}, "", "lake", false],
    ["virozirovaz25", { FRAMES: "a.gif|b.gif", URLS: "null|b.html" }, "", "animation", true],
    ["virozirovaz25", { FRAMES: "a.gif|b.gif", URLS: "|null" }, "Our logo", "Our logo", false],
    ["clock1", {}, "", "clock", false], ["anfade", {}, "", "image fade", false]]) {
    assert.strictEqual(player.appletLabel(kind, params, fallback), name, kind + " " + JSON.stringify(params));
    assert.strictEqual(player.isLink(kind, params), link, kind + " " + JSON.stringify(params));
  }
});

// An AU file: the six header words, then the data bytes.
const au = (words, data) => {
  const b = Buffer.alloc(Math.max(4 * words.length, words[1] + data.length));
  words.forEach((w, i) => b.writeUInt32BE(w, 4 * i));
  Buffer.from(data).copy(b, words[1]);
  return b.buffer.slice(b.byteOffset, b.byteOffset + b.length);
};
const SND = 0x2e736e64;

test("AU sounds: mu-law, 8-bit and 16-bit linear, in 16-bit steps per channel", () => {
  const samples = bytes => {
    const d = player.decodeAu(bytes);
    return [d.rate, d.channels.map(c => Array.from(c, x => Math.round(x * 32768) || 0))];
  };
  for (const [name, words, data, expected] of [
    ["mu-law", [SND, 24, 6, 1, 8000, 1], [0xff, 0x00, 0x80, 0x7f, 0xfe, 0x70], [8000, [[0, -32124, 32124, 0, 8, -120]]]],
    ["mu-law with notes after the header", [SND, 32, 2, 1, 8000, 1, 0x41424344, 0], [0x8f, 0x0f], [8000, [[16764, -16764]]]],
    ["8-bit linear", [SND, 24, 4, 2, 11025, 1], [0x00, 0x7f, 0x80, 0xff], [11025, [[0, 32512, -32768, -256]]]],
    ["16-bit big-endian, two channels", [SND, 24, 8, 3, 22050, 2], [0x00, 0x01, 0x80, 0x00, 0x7f, 0xff, 0xff, 0xff],
      [22050, [[1, 32767], [-32768, -1]]]],
    ["size 0xffffffff: to the end", [SND, 24, 0xffffffff, 3, 8000, 1], [0x12, 0x34, 0xff, 0xfe], [8000, [[0x1234, -2]]]],
    ["size beyond the end, an odd byte over", [SND, 24, 100, 3, 8000, 1], [0x00, 0x10, 0x00], [8000, [[16]]]],
    ["size shorter than the data", [SND, 24, 1, 2, 8000, 1], [0x40, 0x40], [8000, [[16384]]]],
    ["no samples", [SND, 24, 0, 1, 8000, 1], [], [8000, [[]]]]])
    assert.deepStrictEqual(samples(au(words, data)), expected, name);
});

test("AU sounds the player cannot read are refused", () => {
  const header = [SND, 24, 4, 1, 8000, 1];
  for (const [name, bytes, message] of [
    ["shorter than a header", au(header, []).slice(0, 23), /not an AU/],
    ["another magic", au([0x2e736e65, 24, 4, 1, 8000, 1], [1, 2, 3, 4]), /not an AU/],
    ["a WAV file", new TextEncoder().encode("RIFF....WAVEfmt ....................").buffer, /not an AU/],
    ["32-bit linear", au([SND, 24, 4, 5, 8000, 1], [1, 2, 3, 4]), /encoding 5/],
    ["A-law", au([SND, 24, 4, 27, 8000, 1], [1, 2, 3, 4]), /encoding 27/],
    ["data offset inside the header", au([SND, 16, 4, 1, 8000, 1, 0], [1]), /broken/],
    ["no channels", au([SND, 24, 4, 1, 8000, 0], [1, 2]), /broken/],
    ["no sample rate", au([SND, 24, 4, 1, 0, 1], [1, 2]), /broken/]])
    assert.throws(() => player.decodeAu(bytes), message, name);
  const past = new DataView(au([SND, 24, 4, 1, 8000, 1], []));
  past.setUint32(4, 40);
  assert.throws(() => player.decodeAu(past.buffer), /broken/, "data offset past the end");
});

test("a rectangle less another: its parts outside, as at most four rectangles", () => {
  const table = [ // a, b, parts
    [[0, 0, 10, 10], [20, 0, 30, 10], [[0, 0, 10, 10]]],   // apart
    [[0, 0, 10, 10], [-1, -1, 11, 11], []],                // covered
    [[0, 0, 10, 10], [5, 0, 15, 10], [[0, 0, 5, 10]]],     // a strip is left
    [[0, 0, 10, 10], [2, 3, 8, 7], [[0, 0, 10, 3], [0, 7, 10, 10], [0, 3, 2, 7], [8, 3, 10, 7]]],
    [[0, 0, 0, 10], [2, 3, 8, 7], []],                     // nothing less anything
    [[0, 0, 10, 10], [5, 5, 5, 9], [[0, 0, 10, 10]]]       // less nothing
  ];
  for (const [a, b, parts] of table) assert.deepStrictEqual(player.minus(a, b), parts, JSON.stringify([a, b]));
  // Any two: every point of a is in exactly one part or in b, and no part reaches outside a.
  let seed = 7;
  const r = () => (seed = (seed * 1103515245 + 12345) % 2147483648) % 12;
  const inside = (p, x, y) => x >= p[0] && x < p[2] && y >= p[1] && y < p[3];
  for (let n = 0; n < 500; n++) {
    const a = [r(), r(), r(), r()], b = [r(), r(), r(), r()], parts = player.minus(a, b);
    const bHas = (x, y) => b[2] > b[0] && b[3] > b[1] && inside(b, x, y);
    for (let x = 0; x < 12; x++) for (let y = 0; y < 12; y++) {
      const times = parts.filter(p => inside(p, x, y)).length;
      assert.strictEqual(times, inside(a, x, y) && !bHas(x, y) ? 1 : 0, JSON.stringify([a, b, x, y]));
    }
  }
});

let failed = 0;
for (const [name, fn] of tests) {
  try {
    fn();
    console.log("ok   " + name);
  } catch (e) {
    failed++;
    console.log("FAIL " + name + "\n" + e.message);
  }
}
process.exit(failed ? 1 : 0);
