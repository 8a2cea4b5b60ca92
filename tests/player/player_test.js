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
