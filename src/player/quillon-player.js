/*! quillon-player.js | Copyright (c) 2026 The Quillon developers | MIT License | SPDX-License-Identifier: MIT */
/* quillon-player.js: plays the applet tags Quillon writes, on a canvas in each
 * applet's place. Include it once in a page:
 *   <script src="quillon-player.js"></script>
 * It needs no other library. Applets it does not know are left alone. */
(function (root) {
  "use strict";

  // ---- Reading the tags (pure, run by node in the tests) ----

  // The number a text starts with, as the windows read it ("12px" gives 12).
  function leadingNumber(text, fallback) {
    var m = /^\s*([+-]?(\d+\.?\d*|\.\d+))/.exec(text == null ? "" : String(text));
    return m ? parseFloat(m[1]) : fallback;
  }

  // "r,g,b" as Quillon writes it; a colour name or #hex typed by hand is
  // handed to the browser as it is. Anything else gives the fallback.
  function parseColor(text, fallback) {
    var s = String(text == null ? "" : text).trim();
    var m = /^(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})$/.exec(s);
    if (m) {
      return "rgb(" + [m[1], m[2], m[3]].map(function (v) { return Math.min(255, +v); }).join(",") + ")";
    }
    if (/^[a-z]+$/i.test(s) || /^#[0-9a-f]{3}([0-9a-f]{3})?$/i.test(s)) return s;
    return fallback;
  }

  // Java's font names in the browser's terms.
  function fontFamily(name) {
    var n = String(name || "").replace(/["\\;{}]/g, "").trim();
    if (/courier|mono/i.test(n)) return '"Courier New", Courier, monospace';
    if (/times|serif/i.test(n)) return '"Times New Roman", Times, serif';
    if (n === "" || /helvetica|arial|dialog|sans/i.test(n)) return "Arial, Helvetica, sans-serif";
    return '"' + n + '", Arial, sans-serif';
  }

  function fontOf(name, size, fallbackSize) {
    var px = leadingNumber(size, fallbackSize);
    if (!(px > 0)) px = fallbackSize;
    return px + "px " + fontFamily(name);
  }

  // The text's grapheme clusters, what a reader takes for one character: an
  // emoji with its joiners and modifiers, a letter with its accents. Code
  // points where the browser has no Intl.Segmenter.
  function clusters(text) {
    var s = String(text == null ? "" : text), I = typeof Intl === "object" && Intl.Segmenter;
    return I ? Array.from(new I(undefined, { granularity: "grapheme" }).segment(s), function (g) { return g.segment; })
      : Array.from(s);
  }

  function splitLines(text) {
    return String(text == null ? "" : text).split(/\r\n|\r|\n/);
  }

  // A value list: entries joined by "|".
  function splitList(value) {
    return value == null ? [] : String(value).split("|");
  }

  // An entry that stands for nothing: absent, empty or "null".
  function entry(list, i, forAll) {
    var v = list.length === 1 && forAll ? list[0] : list[i];
    return v == null || v === "" || v === "null" ? null : v;
  }

  var DEFAULT_TRANSITIONS = "shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)";
  var DIRECTIONS = {
    1: [-1, -1], 2: [0, -1], 3: [1, -1], 4: [1, 0], 5: [1, 1], 6: [0, 1], 7: [-1, 1], 8: [-1, 0]
  };

  // "slidein(3)" gives {name: "slidein", dir: "3"}; a bare name has dir "".
  function parseTransition(code) {
    var s = String(code == null ? "" : code).trim();
    var m = /^([A-Za-z]+)(?:\((.)\))?$/.exec(s);
    if (!m || s === "null") return { name: "", dir: "" };
    return { name: m[1].toLowerCase(), dir: m[2] || "" };
  }

  // The direction a transition moves in; random ones pick among those the
  // transition offers (scroll: the four edges, squish: north and south).
  function directionOf(t, random) {
    var choices = t.name === "scroll" ? "2468" : t.name === "squish" ? "26" : "12345678";
    var d = t.dir;
    if (choices.indexOf(d) < 0 || d === "") d = choices.charAt(Math.floor(random() * choices.length));
    return DIRECTIONS[d];
  }

  function readAnimator(p) {
    var frames = splitList(p.FRAMES);
    var pauses = splitList(p.PAUSES), sounds = splitList(p.SOUNDS), trans = splitList(p.TRANSITIONS);
    var urls = splitList(p.URLS), targets = splitList(p.TARGETS);
    var cycles = Math.floor(leadingNumber(p.CYCLES, 0));
    var list = splitList(p.TRANSITIONLIST || DEFAULT_TRANSITIONS).filter(function (c) {
      var n = parseTransition(c).name;
      return n !== "" && n !== "random";
    });
    return {
      frames: frames.map(function (file, i) {
        var pause = leadingNumber(entry(pauses, i, true), 100);
        if (pause !== -1 && pause !== -2 && pause < 0) pause = 0;
        return {
          file: file,
          pause: pause,
          transition: entry(trans, i, true),
          url: entry(urls, i, true),
          target: entry(targets, i, true),
          sound: entry(sounds, i, false)
        };
      }),
      cycles: cycles > 0 ? cycles : 0,
      background: parseColor(p.BGCOLORS, "rgb(255,255,255)"),
      randomList: list.length ? list : splitList(DEFAULT_TRANSITIONS)
    };
  }

  // After frame i: the frame that follows, the cycle it belongs to, and
  // whether the animation has played its cycles (it then stays on frame i).
  function nextFrame(i, count, cycle, cycles) {
    if (i + 1 < count) return { index: i + 1, cycle: cycle, done: false };
    if (cycles > 0 && cycle + 1 >= cycles) return { index: i, cycle: cycle, done: true };
    return { index: 0, cycle: cycle + 1, done: false };
  }

  // Where the old picture, the new picture and the background go at t (0 to 1)
  // of a transition: a list of {what, x, y, w, h} painted in order.
  function transitionOps(name, dir, t, w, h) {
    var dx = dir ? dir[0] : 0, dy = dir ? dir[1] : 0;
    var ax = (dx + 1) / 2 * w, ay = (dy + 1) / 2 * h;
    var u = 1 - t;
    switch (name) {
      case "slidein":
        return [op("old", 0, 0, w, h), op("new", dx * w * u, dy * h * u, w, h)];
      case "slideout":
        return [op("new", 0, 0, w, h), op("old", dx * w * t, dy * h * t, w, h)];
      case "scroll":
        return [op("old", -dx * w * t, -dy * h * t, w, h), op("new", dx * w * u, dy * h * u, w, h)];
      case "expand":
        return [op("old", 0, 0, w, h), op("new", ax * u, ay * u, w * t, h * t)];
      case "shrink":
        return [op("new", 0, 0, w, h), op("old", ax * t, ay * t, w * u, h * u)];
      case "squish": // the old picture is pressed against the edge by the new one
        return dy < 0 ? [op("old", 0, 0, w, h * u), op("new", 0, h * u, w, h * t)]
                      : [op("new", 0, 0, w, h * t), op("old", 0, h * t, w, h * u)];
      case "shutter": { // the border closes to the middle, then opens on the new picture
        var k = t < 0.5 ? t * 2 : (1 - t) * 2;
        var bw = Math.ceil(w / 2 * k), bh = Math.ceil(h / 2 * k);
        return [op(t < 0.5 ? "old" : "new", 0, 0, w, h),
          op("bg", 0, 0, w, bh), op("bg", 0, h - bh, w, bh), op("bg", 0, 0, bw, h), op("bg", w - bw, 0, bw, h)];
      }
      default:
        return [op("new", 0, 0, w, h)];
    }
  }

  function op(what, x, y, w, h) {
    return { what: what, x: x, y: y, w: w, h: h };
  }

  // Rectangles as [left, top, right, bottom]: `r` within the w x h box, and
  // the parts of `a` outside `b`, as at most four rectangles.
  function clip(r, w, h) {
    return [Math.max(0, r[0]), Math.max(0, r[1]), Math.min(w, r[2]), Math.min(h, r[3])];
  }

  function minus(a, b) {
    if (a[2] <= a[0] || a[3] <= a[1]) return [];
    if (b[2] <= b[0] || b[3] <= b[1] || b[0] >= a[2] || b[2] <= a[0] || b[1] >= a[3] || b[3] <= a[1]) return [a];
    var out = [], y0 = Math.max(a[1], b[1]), y1 = Math.min(a[3], b[3]);
    if (b[1] > a[1]) out.push([a[0], a[1], a[2], b[1]]);
    if (b[3] < a[3]) out.push([a[0], b[3], a[2], a[3]]);
    if (b[0] > a[0]) out.push([a[0], y0, b[0], y1]);
    if (b[2] < a[2]) out.push([b[2], y0, a[2], y1]);
    return out;
  }

  // How many characters of the text stand at `elapsed` ms: one per `speed`
  // ms, the whole text for `hold` ms, then again from the start; after
  // `cycles` passes (0: for ever) the whole text stays.
  function typedCount(elapsed, length, speed, cycles, hold) {
    var pass = length * speed + hold;
    var k = Math.floor(elapsed / pass);
    if (cycles > 0 && k >= cycles) return { count: length, done: true };
    var within = elapsed - k * pass;
    return { count: Math.min(length, speed > 0 ? Math.floor(within / speed) : length), done: false };
  }

  function pad2(n) { return (n < 10 ? "0" : "") + n; }

  // The clock's text: the TIME.DISPLAY pattern with its fields filled in.
  // `zone` is hours from GMT (null: the visitor's own time).
  function clockText(pattern, now, twentyFour, zone) {
    var d = now;
    var get = function (f) { return d["get" + f](); };
    if (zone != null) {
      d = new Date(now.getTime() + zone * 3600000);
      get = function (f) { return d["getUTC" + f](); };
    }
    var h = get("Hours");
    var hour = twentyFour ? pad2(h) : String(h % 12 === 0 ? 12 : h % 12);
    var fields = {
      hour: hour, minute: pad2(get("Minutes")), second: pad2(get("Seconds")),
      AMPM: h < 12 ? " AM" : " PM", month: String(get("Month") + 1), date: String(get("Date")),
      year: String(get("FullYear"))
    };
    return String(pattern).replace(/%(hour|minute|second|AMPM|month|date|year);/g, function (m, k) {
      return fields[k];
    });
  }

  // The image fade: 0 shows the first image, 1 the second. The first image
  // stands for `pause` ms, fades over `fade` ms, the second stands, fades back.
  function fadeLevel(elapsed, pause, fade) {
    var span = 2 * (pause + fade);
    var t = elapsed % span;
    if (t < pause) return 0;
    if (t < pause + fade) return (t - pause) / fade;
    if (t < 2 * pause + fade) return 1;
    return 1 - (t - 2 * pause - fade) / fade;
  }

  function fadeDuration(speed) {
    var s = Math.min(255, Math.max(1, leadingNumber(speed, 125)));
    return (256 - s) * 16;
  }

  // A Sun/NeXT .au sound: six big-endian words (".snd", data offset, data
  // size, encoding, sample rate, channels), then the samples. Browsers play
  // none of it, so the player decodes it for the Web Audio API. Gives
  // {rate, channels: [Float32Array per channel]}; throws on what it cannot read.
  function decodeAu(buffer) {
    var v = new DataView(buffer), n = v.byteLength;
    if (n < 24 || v.getUint32(0) !== 0x2e736e64) throw new Error("not an AU sound");
    var offset = v.getUint32(4), size = v.getUint32(8), encoding = v.getUint32(12);
    var rate = v.getUint32(16), count = v.getUint32(20);
    var bytes = { 1: 1, 2: 1, 3: 2 }[encoding];
    if (!bytes) throw new Error("AU encoding " + encoding + " is not played");
    if (offset < 24 || offset > n || !rate || !count || count > 32) throw new Error("a broken AU header");
    // 0xffffffff stands for "to the end"; a short file plays what it holds.
    var frames = Math.floor(Math.min(size, n - offset) / bytes / count);
    var channels = [];
    for (var c = 0; c < count; c++) channels.push(new Float32Array(frames));
    for (var i = 0, at = offset; i < frames; i++) {
      for (c = 0; c < count; c++, at += bytes) {
        channels[c][i] = encoding === 1 ? ulaw(v.getUint8(at)) / 32768
          : encoding === 2 ? v.getInt8(at) / 128 : v.getInt16(at) / 32768;
      }
    }
    return { rate: rate, channels: channels };
  }

  // G.711 mu-law expansion to a 16-bit sample: the byte is stored inverted;
  // sign, a 3-bit exponent and a 4-bit mantissa, with the bias of 0x84.
  function ulaw(b) {
    b = ~b & 0xff;
    var m = (((b & 0x0f) << 3) + 0x84 << ((b >> 4) & 7)) - 0x84;
    return b & 0x80 ? -m : m;
  }

  // ---- Scheduling: one loop for every player on the page ----

  var players = [];
  var timer = null, frameReq = null;
  var now = function () { return root.performance ? root.performance.now() : Date.now(); };

  // Each player's step(t) returns when it next wants to run: a time, or
  // Infinity while it waits for the visitor.
  function runAll() {
    timer = frameReq = null;
    var t = now(), next = Infinity;
    players.forEach(function (p) {
      if (p.due <= t + 1) {
        try {
          p.due = p.step(t);
        } catch (e) {
          p.due = Infinity;
          warn(p.name + ": " + e.message);
        }
      }
      next = Math.min(next, p.due);
    });
    schedule(next, t);
  }

  function schedule(next, t) {
    if (timer || frameReq || next === Infinity) return;
    if (next - t <= 20 && root.requestAnimationFrame) {
      // The display's frames; the timeout keeps time moving where there are none.
      var done = false;
      var fire = function () {
        if (done) return;
        done = true;
        root.cancelAnimationFrame(frameReq);
        clearTimeout(timer);
        runAll();
      };
      frameReq = root.requestAnimationFrame(fire);
      timer = setTimeout(fire, 50);
    } else {
      timer = setTimeout(runAll, Math.max(0, next - t));
    }
  }

  function wake(p) {
    p.due = 0;
    if (timer || frameReq) {
      clearTimeout(timer);
      if (frameReq) root.cancelAnimationFrame(frameReq);
      timer = frameReq = null;
    }
    timer = setTimeout(runAll, 0);
  }

  // ---- Page helpers ----

  var soundAllowed = false, audio = null, auSounds = {};

  function isAu(file) {
    return /\.au$/i.test(String(file).replace(/[?#].*$/, ""));
  }

  // An .au sound is fetched and decoded when its applet starts, to play at
  // once through Web Audio when asked; other sounds go to an audio element.
  function loadSound(file, who) {
    if (!file || !isAu(file) || auSounds[file]) return auSounds[file];
    var s = auSounds[file] = { sound: null, pending: false };
    var r = new root.XMLHttpRequest();
    r.open("GET", file);
    r.responseType = "arraybuffer";
    r.onload = function () { // a missing sound is as silent as an audio element's
      if (r.status >= 400 || !r.response) return;
      try {
        s.sound = decodeAu(r.response);
      } catch (e) { warn(who + ": cannot play " + file + ": " + e.message); }
      if (s.pending) playSound(file, who);
    };
    r.send();
    return s;
  }

  function playSound(file, who) {
    if (!file || !soundAllowed) return;
    if (!isAu(file)) {
      try {
        var a = new root.Audio(file);
        var p = a.play();
        if (p && p.catch) p.catch(function () {});
      } catch (e) { /* a sound the browser cannot play is skipped */ }
      return;
    }
    var Context = root.AudioContext || root.webkitAudioContext;
    var s = loadSound(file, who);
    if (!Context) return;
    // Asked for again while it loads: played once, when it has come.
    s.pending = !s.sound;
    if (!s.sound) return;
    try {
      audio = audio || new Context();
      if (audio.state === "suspended") audio.resume();
      var d = s.sound;
      if (!s.buffer) {
        s.buffer = audio.createBuffer(d.channels.length, Math.max(1, d.channels[0].length), d.rate);
        d.channels.forEach(function (samples, c) { s.buffer.getChannelData(c).set(samples); });
      }
      var src = audio.createBufferSource();
      src.buffer = s.buffer;
      src.connect(audio.destination);
      src.start();
    } catch (e) { warn(who + ": cannot play " + file + ": " + e.message); }
  }

  function warn(text) {
    if (root.console) root.console.warn("quillon-player: " + text);
  }

  // Schemes a link may follow: a script or data address would run in the page.
  var LINK_SCHEMES = { "http:": 1, "https:": 1, "mailto:": 1, "ftp:": 1 };

  // The address to follow, or null. The URL parser drops the blanks and
  // control characters a browser ignores, so "java\tscript:" shows as what it is.
  function linkAddress(url, base) {
    var absolute = true;
    try { new URL(url); } catch (e) { absolute = false; }
    try {
      var u = new URL(url, base);
      return !absolute || LINK_SCHEMES[u.protocol] === 1 ? u.href : null;
    } catch (e) { return null; }
  }

  function openLink(url, target, who) {
    if (!url) return;
    var href = linkAddress(url, root.document.baseURI);
    if (!href) { warn(who + ": refused the link " + JSON.stringify(String(url))); return; }
    var t = String(target || "").toLowerCase();
    if (t === "" || t === "_self") root.location.assign(href);
    else if (t === "_top") root.top.location.assign(href);
    else if (t === "_parent") root.parent.location.assign(href);
    // No handle on this page for the page opened.
    else root.open(href, t === "_blank" ? "_blank" : target, "noopener");
  }

  // An image that reports when it has loaded or failed; a failed one is
  // never drawn, so the box shows its background colour.
  function loadImage(file, onSettled) {
    var img = { ok: false, settled: !file, el: null };
    if (!file) return img;
    var el = new root.Image();
    el.onload = function () { img.ok = el.naturalWidth > 0; img.settled = true; if (onSettled) onSettled(); };
    el.onerror = function () { img.settled = true; if (onSettled) onSettled(); };
    img.el = el;
    el.src = file;
    return img;
  }

  function drawImage(ctx, img, x, y, w, h) {
    if (img && img.ok) {
      if (w === undefined) ctx.drawImage(img.el, x, y);
      else ctx.drawImage(img.el, x, y, w, h);
    }
  }

  function fill(ctx, color, w, h) {
    ctx.fillStyle = color;
    ctx.fillRect(0, 0, w, h);
  }

  // A canvas of w x h CSS pixels at `scale` device pixels each; its context
  // draws in CSS pixels.
  function sized(c, w, h, scale) {
    c.width = Math.round(w * scale);
    c.height = Math.round(h * scale);
    var ctx = c.getContext("2d", { alpha: false });
    ctx.scale(scale, scale);
    return ctx;
  }

  // Where each cluster of a line lies, [left, right] in CSS pixels from the
  // line's start, as the browser lays the whole line out: shaped, and in
  // right-to-left order where its script runs so.
  function clusterSpans(line, parts, font) {
    var doc = root.document, span = doc.createElement("span"), at = 0;
    span.style.cssText = "position:absolute;left:0;top:0;visibility:hidden;white-space:pre;direction:ltr;" +
      "letter-spacing:0;word-spacing:0;text-transform:none;font:" + font;
    span.textContent = line;
    (doc.body || doc.documentElement).appendChild(span);
    var range = doc.createRange(), left = span.getBoundingClientRect().left;
    var out = parts.map(function (c) {
      range.setStart(span.firstChild, at);
      range.setEnd(span.firstChild, at += c.length);
      var r = range.getBoundingClientRect();
      return [r.left - left, r.right - left];
    });
    span.parentNode.removeChild(span);
    return out;
  }

  function offscreen(w, h, scale) {
    var c = root.document.createElement("canvas");
    return { canvas: c, ctx: sized(c, w, h, scale) };
  }

  // ---- The applets ----

  function typewriter(ctx, p, w, h, env) {
    var lines = splitLines(p.TEXT), parts = lines.map(clusters), spans = [];
    // Each cluster is typed in turn, and each line break.
    var length = parts.reduce(function (n, l) { return n + l.length; }, lines.length - 1);
    var speed = leadingNumber(p.SPEED, 100);
    if (!(speed >= 0)) speed = 100;
    var cycles = Math.floor(leadingNumber(p.CYCLE, 0));
    var size = leadingNumber(p.FONTSIZE, 12) > 0 ? leadingNumber(p.FONTSIZE, 12) : 12;
    var font = fontOf(p.FONTNAME, p.FONTSIZE, 12);
    var color = parseColor(p.TEXTCOLOR, "#000");
    var bg = parseColor(p.BGCOLOR, "#fff");
    var image = loadImage(p.BACKGROUND, env.wake);
    var hold = Math.max(2000, 10 * speed);
    var start = null, shown = -1;
    var lineHeight = Math.round(size * 1.25);
    var top = Math.max(0, (h - lines.length * lineHeight) / 2);
    return function (t, rest) { // at rest: the whole text, standing
      if (!image.settled) return Infinity;
      if (start === null && !rest) start = t;
      var s = rest ? { count: length, done: true } : typedCount(t - start, length, speed, cycles, hold);
      if (s.count !== shown) {
        shown = s.count;
        fill(ctx, bg, w, h);
        drawImage(ctx, image, 0, 0);
        ctx.fillStyle = color;
        ctx.font = font;
        ctx.textBaseline = "top";
        ctx.direction = "ltr";
        var left = shown, k = env.scale;
        lines.forEach(function (line, i) {
          var typed = Math.min(left, parts[i].length);
          left -= parts[i].length + 1;
          if (typed <= 0) return;
          // The line is shaped whole, so that joined and right-to-left
          // scripts read right; only its typed clusters' places show.
          ctx.save();
          if (typed < parts[i].length) {
            spans[i] = spans[i] || clusterSpans(line, parts[i], font);
            ctx.beginPath();
            for (var j = 0; j < typed; j++) { // whole device pixels: no half-covered seams
              var x = Math.floor((5 + spans[i][j][0]) * k) / k;
              ctx.rect(x, 0, Math.ceil((5 + spans[i][j][1]) * k) / k - x, h);
            }
            ctx.clip();
          }
          ctx.fillText(line, 5, top + i * lineHeight + (lineHeight - size) / 2);
          ctx.restore();
        });
        env.playing();
      }
      if (s.done) return Infinity;
      var elapsed = t - start, pass = length * speed + hold;
      var within = elapsed % pass;
      var nextAt = shown < length ? (shown + 1) * speed : pass;
      return t + Math.max(1, nextAt - within);
    };
  }

  function swirly(ctx, p, w, h, env) {
    var lines = splitLines(p.TEXT), parts = lines.map(clusters), spans = [];
    var size = leadingNumber(p.SIZE, 24) > 0 ? leadingNumber(p.SIZE, 24) : 24;
    var font = fontOf(p.FONT, p.SIZE, 24);
    var bg = parseColor(p.BGCOLOR, "#fff");
    var x0 = leadingNumber(p.XLOC, 5);
    var y0 = leadingNumber(p.YLOC, h / 2);
    return function (t) {
      fill(ctx, bg, w, h);
      ctx.font = font;
      ctx.textBaseline = "alphabetic";
      ctx.direction = "ltr";
      var k = 0;
      lines.forEach(function (line, li) {
        spans[li] = spans[li] || clusterSpans(line, parts[li], font);
        // The line shaped whole, painted by a gradient with a band of each
        // cluster's colour over the cluster's place, left to right.
        var bands = spans[li].map(function (b, i) {
          return [b[0], b[1], "hsl(" + Math.round(((k + i) * 24 - t * 0.18) % 360 + 360) % 360 + ",90%,45%)"];
        }).sort(function (a, b) { return a[0] - b[0]; });
        k += parts[li].length;
        var from = bands.length ? bands[0][0] : 0;
        var width = bands.reduce(function (m, b) { return Math.max(m, b[1]); }, 0) - from;
        if (!(width > 0)) return;
        var g = ctx.createLinearGradient(x0 + from, 0, x0 + from + width, 0);
        bands.forEach(function (b) {
          g.addColorStop(Math.max(0, Math.min(1, (b[0] - from) / width)), b[2]);
          g.addColorStop(Math.max(0, Math.min(1, (b[1] - from) / width)), b[2]);
        });
        ctx.fillStyle = g;
        ctx.fillText(line, x0, y0 + li * size * 1.2);
      });
      env.playing();
      return t + 40;
    };
  }

  function clock(ctx, p, w, h, env) {
    var pattern = p["TIME.DISPLAY"] != null ? p["TIME.DISPLAY"] : "%hour;:%minute;  ";
    var twentyFour = String(p["24HOUR"] || "").toLowerCase() !== "no";
    var zone = p.TIMEZONE != null && p.TIMEZONE !== "" ? leadingNumber(p.TIMEZONE, null) : null;
    var font = fontOf(p.FONTNAME, p.FONTSIZE, 12);
    var bg = parseColor(p.BGCOLOR, "#fff");
    var shown = null;
    return function () {
      var d = new Date(), text = clockText(pattern, d, twentyFour, zone).trim();
      if (text !== shown) { // without seconds, most ticks show the same text
        shown = text;
        fill(ctx, bg, w, h);
        ctx.font = font;
        ctx.fillStyle = "#000";
        ctx.textBaseline = "middle";
        ctx.textAlign = "center";
        ctx.fillText(text, w / 2, h / 2);
        env.playing();
      }
      return now() + (1000 - d.getMilliseconds()) + 5;
    };
  }

  function button(ctx, p, w, h, env, canvas) {
    var texts = splitList(p.TEXT), files = splitList(p.IMAGE), sounds = splitList(p.SOUND);
    var images = [0, 1, 2].map(function (i) { return loadImage(entry(files, i, false), env.wake); });
    var font = fontOf(p.FONTNAME, p.FONTSIZE, 12);
    var bg = parseColor(p.BGCOLOR, "rgb(192,192,192)");
    var color = parseColor(p.TEXTCOLOR, "#000");
    var align = String(p.TEXTALIGN || "center").toLowerCase();
    var valign = String(p.VTEXTALIGN || "center").toLowerCase();
    var highlight = Math.max(0, Math.floor(leadingNumber(p.HIGHLIGHT, 0)));
    var state = 0, over = false, down = false, drawn = -1;
    sounds.forEach(function (f) { loadSound(f, env.name); });
    canvas.style.cursor = p.URL ? "pointer" : "default";
    canvas.addEventListener("mouseenter", function () {
      over = true;
      playSound(entry(sounds, 0, false), env.name);
      env.wake();
    });
    canvas.addEventListener("mouseleave", function () { over = down = false; env.wake(); });
    canvas.addEventListener("mousedown", function () { down = true; env.wake(); });
    canvas.addEventListener("mouseup", function () { down = false; env.wake(); });
    canvas.addEventListener("click", function () {
      playSound(entry(sounds, 1, false), env.name);
      openLink(p.URL, p.TARGET, env.name);
    });
    return function () {
      if (!images.every(function (i) { return i.settled; })) return Infinity;
      state = down ? 2 : over ? 1 : 0;
      if (state === drawn) return Infinity;
      drawn = state;
      fill(ctx, bg, w, h);
      var img = images[state].ok ? images[state] : images[0];
      if (img.ok) drawImage(ctx, img, (w - img.el.naturalWidth) / 2, (h - img.el.naturalHeight) / 2);
      var text = entry(texts, state, false) || entry(texts, 0, false) || "";
      ctx.font = font;
      ctx.fillStyle = color;
      ctx.textAlign = align === "left" || align === "right" ? align : "center";
      ctx.textBaseline = valign === "top" ? "top" : valign === "bottom" ? "bottom" : "middle";
      var m = 4 + highlight;
      var x = ctx.textAlign === "left" ? m : ctx.textAlign === "right" ? w - m : w / 2;
      var y = ctx.textBaseline === "top" ? m : ctx.textBaseline === "bottom" ? h - m : h / 2;
      ctx.fillText(text, x + (state === 2 ? 1 : 0), y + (state === 2 ? 1 : 0));
      for (var i = 0; i < highlight; i++) { // raised at rest, pressed in while clicked
        ctx.fillStyle = state === 2 ? "rgba(0,0,0,0.45)" : "rgba(255,255,255,0.7)";
        ctx.fillRect(i, i, w - 2 * i, 1);
        ctx.fillRect(i, i, 1, h - 2 * i);
        ctx.fillStyle = state === 2 ? "rgba(255,255,255,0.7)" : "rgba(0,0,0,0.45)";
        ctx.fillRect(i, h - 1 - i, w - 2 * i, 1);
        ctx.fillRect(w - 1 - i, i, 1, h - 2 * i);
      }
      env.playing();
      return Infinity;
    };
  }

  var TRANSITION_MS = 700;

  function animator(ctx, p, w, h, env, canvas) {
    var a = readAnimator(p);
    var n = a.frames.length;
    // Scaled in a transition without smoothing, as Java drew it: smoothing
    // cost the page more than all the rest of its drawing.
    ctx.imageSmoothingEnabled = false;
    var pictures = a.frames.map(function (f, i) {
      // Painted as soon as the image is there, not in the middle of a transition.
      return { img: loadImage(f.file, function () { picture(i); env.wake(); }), canvas: null };
    });
    function picture(i) { // the frame on the background, painted once
      var pic = pictures[i];
      if (!pic.canvas) {
        var o = offscreen(w, h, env.scale);
        pic.canvas = o.canvas;
        var c = o.ctx;
        fill(c, a.background, w, h);
        drawImage(c, pic.img, 0, 0);
        // Browsers draw a bitmap faster than a canvas, by about half.
        if (root.createImageBitmap) {
          root.createImageBitmap(o.canvas).then(function (b) { pic.canvas = b; }, function () {});
        }
      }
      return pic.canvas;
    }
    a.frames.forEach(function (f) { loadSound(f.sound, env.name); });
    var index = 0, cycle = 0, phase = "start", until = 0, trans = null, waiting = null;
    function advance() {
      waiting = null;
      var next = nextFrame(index, n, cycle, a.cycles);
      if (next.done) { phase = "done"; return; }
      var code = a.frames[index].transition;
      var tr = parseTransition(code);
      if (tr.name === "random" || code === "Random") {
        tr = parseTransition(a.randomList[Math.floor(Math.random() * a.randomList.length)]);
      }
      trans = { from: index, name: tr.name, dir: directionOf(tr, Math.random), start: null };
      index = next.index;
      cycle = next.cycle;
      phase = "transition";
    }
    canvas.addEventListener("click", function () {
      var f = a.frames[index];
      if (waiting === "click") { advance(); env.wake(); }
      if (f && f.url) openLink(f.url, f.target, env.name);
    });
    canvas.addEventListener("mousemove", function () {
      if (waiting === "pointer") { advance(); env.wake(); }
    });
    canvas.style.cursor = a.frames.some(function (f) { return f.url; }) ? "pointer" : "default";
    function show(t) {
      var f = a.frames[index];
      ctx.drawImage(picture(index), 0, 0, w, h);
      playSound(f.sound, env.name);
      env.playing();
      if (canvas.title !== (f.url || "")) canvas.title = f.url || ""; // a change costs the page a style pass
      if (f.pause === -1) { waiting = "click"; phase = "wait"; return Infinity; }
      if (f.pause === -2) { waiting = "pointer"; phase = "wait"; return Infinity; }
      phase = "pause";
      until = t + f.pause;
      return until;
    }
    return function (t) {
      if (n === 0) return Infinity;
      if (phase === "start") {
        if (!pictures[0].img.settled) return Infinity;
        return show(t);
      }
      if (phase === "pause") {
        if (t < until) return until;
        advance();
      }
      if (phase === "transition") {
        if (!pictures[index].img.settled) return Infinity;
        var duration = trans.name === "shutter" ? 2 * TRANSITION_MS : TRANSITION_MS;
        if (trans.start === null) trans.start = t;
        var k = (t - trans.start) / duration;
        if (trans.name === "" || trans.name === "overwrite" || k >= 1 ||
            ["slidein", "slideout", "scroll", "expand", "shrink", "squish", "shutter"].indexOf(trans.name) < 0) {
          return show(t);
        }
        var from = picture(trans.from), to = picture(index), s = env.scale;
        var ops = transitionOps(trans.name, trans.dir, Math.max(0, k), w, h);
        var pic = function (o) { return o.what === "old" ? from : to; };
        if (trans.name === "scroll" || trans.name === "squish") { // both pictures move
          ops.forEach(function (o) {
            if (o.w >= 1 && o.h >= 1) ctx.drawImage(pic(o), Math.round(o.x), Math.round(o.y), Math.ceil(o.w), Math.ceil(o.h));
          });
          return t;
        }
        // One picture stands under the moving one (or the shutter): drawn
        // whole at first, then only where it has been uncovered since.
        var base = ops[0], top = ops[1], shutter = trans.name === "shutter";
        var at = [Math.floor(top.x), Math.floor(top.y), Math.ceil(top.x + top.w), Math.ceil(top.y + top.h)];
        var area = shutter ? [ops[3].w, top.h, w - ops[3].w, h - top.h] // the shutter's opening
          : top.w >= 1 && top.h >= 1 ? clip(at, w, h) : [0, 0, 0, 0];
        var last = trans.last && trans.last.what === base.what ? trans.last.area : null;
        trans.last = { what: base.what, area: area };
        (!last ? [[0, 0, w, h]] : shutter ? minus(area, last) : minus(last, area)).forEach(function (r) {
          var rw = r[2] - r[0], rh = r[3] - r[1];
          ctx.drawImage(pic(base), r[0] * s, r[1] * s, rw * s, rh * s, r[0], r[1], rw, rh);
        });
        if (shutter) {
          ctx.fillStyle = a.background;
          minus(last || [0, 0, w, h], area).forEach(function (r) { ctx.fillRect(r[0], r[1], r[2] - r[0], r[3] - r[1]); });
        } else if (area[2] > area[0]) {
          ctx.drawImage(pic(top), at[0], at[1], at[2] - at[0], at[3] - at[1]);
        }
        return t;
      }
      return Infinity;
    };
  }

  function imageFade(ctx, p, w, h, env) {
    var one = loadImage(p.IMAGE1, env.wake), two = loadImage(p.IMAGE2, env.wake);
    var pause = Math.max(0, leadingNumber(p.PAUSE, 1500));
    var fade = fadeDuration(p.SPEED);
    var start = null;
    return function (t) {
      if (!one.settled || !two.settled) return Infinity;
      if (start === null) start = t;
      var level = fadeLevel(t - start, pause, fade);
      fill(ctx, "#fff", w, h);
      ctx.globalAlpha = 1 - level;
      drawImage(ctx, one, 0, 0, w, h);
      ctx.globalAlpha = level;
      drawImage(ctx, two, 0, 0, w, h);
      ctx.globalAlpha = 1;
      env.playing();
      // Asleep while an image stands; the moment a fade starts, level is
      // still 0 but the fade must run.
      var e = (t - start) % (2 * (pause + fade));
      if (e < pause) return t + pause - e;
      if (e >= pause + fade && e < 2 * pause + fade) return t + 2 * pause + fade - e;
      return t;
    };
  }

  // The cube: the image on all six faces, each face two triangles mapped by
  // the canvas's own transform, drawn far faces first.
  var CUBE_FACES = [[0, 1, 2, 3], [5, 4, 7, 6], [4, 0, 3, 7], [1, 5, 6, 2], [4, 5, 1, 0], [3, 2, 6, 7]];
  var CUBE_CORNERS = [[-1, -1, -1], [1, -1, -1], [1, 1, -1], [-1, 1, -1], [-1, -1, 1], [1, -1, 1], [1, 1, 1], [-1, 1, 1]];

  function imageCube(ctx, p, w, h, env) {
    var img = loadImage(p.IMAGE, env.wake);
    var bg = "rgb(" + ["BACKR", "BACKG", "BACKB"].map(function (k) {
      return Math.min(255, Math.max(0, Math.floor(leadingNumber(p[k], 192))));
    }).join(",") + ")";
    var camera = 2 + Math.max(70, Math.min(250, leadingNumber(p.DISTANCE, 70))) / 35;
    var speeds = ["ROTX", "ROTY", "ROTZ"].map(function (k) {
      return Math.max(0, leadingNumber(p[k], 10)) * 3 * Math.PI / 180 / 1000; // radians per ms
    });
    var focal = Math.min(w, h) * 1.1;
    var start = null;
    return function (t) {
      if (!img.settled) return Infinity;
      if (start === null) start = t;
      var e = t - start;
      var ax = speeds[0] * e, ay = speeds[1] * e, az = speeds[2] * e;
      var pts = CUBE_CORNERS.map(function (c) {
        var x = c[0], y = c[1], z = c[2], q;
        q = y * Math.cos(ax) - z * Math.sin(ax); z = y * Math.sin(ax) + z * Math.cos(ax); y = q;
        q = x * Math.cos(ay) + z * Math.sin(ay); z = -x * Math.sin(ay) + z * Math.cos(ay); x = q;
        q = x * Math.cos(az) - y * Math.sin(az); y = x * Math.sin(az) + y * Math.cos(az); x = q;
        var s = focal / (z + camera);
        return [w / 2 + x * s, h / 2 + y * s, z];
      });
      fill(ctx, bg, w, h);
      var faces = CUBE_FACES.map(function (f) {
        return { f: f, z: f.reduce(function (s, i) { return s + pts[i][2]; }, 0) };
      }).sort(function (a, b) { return b.z - a.z; });
      var iw = img.ok ? img.el.naturalWidth : 0, ih = img.ok ? img.el.naturalHeight : 0;
      faces.forEach(function (o) {
        var q = o.f.map(function (i) { return pts[i]; });
        var cross = (q[1][0] - q[0][0]) * (q[2][1] - q[0][1]) - (q[1][1] - q[0][1]) * (q[2][0] - q[0][0]);
        if (cross <= 0) return;
        if (!img.ok) {
          ctx.fillStyle = "rgba(128,128,128,0.8)";
          ctx.beginPath();
          q.forEach(function (v, i) { if (i) ctx.lineTo(v[0], v[1]); else ctx.moveTo(v[0], v[1]); });
          ctx.fill();
          return;
        }
        triangle(ctx, img.el, q[0], q[1], q[2], [0, 0], [iw, 0], [iw, ih]);
        triangle(ctx, img.el, q[0], q[2], q[3], [0, 0], [iw, ih], [0, ih]);
      });
      env.playing();
      return t;
    };
  }

  // Maps the image triangle (s0, s1, s2) onto the screen triangle (p0, p1, p2).
  function triangle(ctx, el, p0, p1, p2, s0, s1, s2) {
    var d = (s1[0] - s0[0]) * (s2[1] - s0[1]) - (s2[0] - s0[0]) * (s1[1] - s0[1]);
    if (!d) return;
    var a = ((p1[0] - p0[0]) * (s2[1] - s0[1]) - (p2[0] - p0[0]) * (s1[1] - s0[1])) / d;
    var b = ((p1[1] - p0[1]) * (s2[1] - s0[1]) - (p2[1] - p0[1]) * (s1[1] - s0[1])) / d;
    var c = ((p2[0] - p0[0]) * (s1[0] - s0[0]) - (p1[0] - p0[0]) * (s2[0] - s0[0])) / d;
    var e = ((p2[1] - p0[1]) * (s1[0] - s0[0]) - (p1[1] - p0[1]) * (s2[0] - s0[0])) / d;
    ctx.save();
    ctx.beginPath();
    // Widened a little around its centre so that neighbouring triangles leave no seam.
    var cx = (p0[0] + p1[0] + p2[0]) / 3, cy = (p0[1] + p1[1] + p2[1]) / 3;
    [p0, p1, p2].forEach(function (v, i) {
      var x = v[0] + (v[0] > cx ? 0.5 : -0.5), y = v[1] + (v[1] > cy ? 0.5 : -0.5);
      if (i) ctx.lineTo(x, y); else ctx.moveTo(x, y);
    });
    ctx.closePath();
    ctx.clip();
    ctx.transform(a, b, c, e, p0[0] - a * s0[0] - c * s0[1], p0[1] - b * s0[0] - e * s0[1]);
    ctx.drawImage(el, 0, 0);
    ctx.restore();
  }

  // Each row of the image shifted sideways on a wave that travels down it.
  function ripple(ctx, p, w, h, env) {
    var img = loadImage(p.IMAGE, env.wake);
    var period = Math.max(1, Math.min(50, leadingNumber(p.PERIOD, 20)));
    var frames = Math.max(1, Math.floor(leadingNumber(p.FRAMES, 15)));
    var wave = 4 + period * 2, height = 1 + period / 8;
    var shown = -1;
    return function (t) {
      if (!img.settled) return Infinity;
      var frame = Math.floor(t / 60) % frames;
      if (frame !== shown) {
        shown = frame;
        fill(ctx, "#fff", w, h);
        if (img.ok) {
          for (var y = 0; y < h; y++) {
            var dx = height * Math.sin(2 * Math.PI * (y / wave - frame / frames));
            ctx.drawImage(img.el, 0, y, w, 1, dx, y, w, 1);
          }
        }
        env.playing();
      }
      return (Math.floor(t / 60) + 1) * 60;
    };
  }

  // The image above, its reflection below, shimmering, with the applet's link.
  function lake(ctx, p, w, h, env, canvas) {
    var img = loadImage(p.IMAGE, env.wake);
    if (p.HREF) {
      canvas.style.cursor = "pointer";
      canvas.addEventListener("click", function () { openLink(p.HREF, p.TARGET, env.name); });
    }
    return function (t) {
      if (!img.settled) return Infinity;
      fill(ctx, "rgb(0,0,64)", w, h);
      if (img.ok) {
        var ih = Math.min(img.el.naturalHeight, Math.floor((h + 6) / 2));
        ctx.drawImage(img.el, 0, 0, w, ih);
        var below = h - ih;
        for (var y = 0; y < below; y++) {
          var src = ih - 1 - y - Math.round(1.5 * Math.sin(y / 3 - t / 150) * (y / below + 0.2));
          src = Math.max(0, Math.min(ih - 1, src));
          var dx = 2 * Math.sin(y / 5 + t / 200) * (y / below);
          var k = env.scale; // the source rows are device pixels
          ctx.drawImage(canvas, 0, src * k, w * k, k, dx, ih + y, w, 1);
        }
        ctx.fillStyle = "rgba(0,20,60,0.35)";
        ctx.fillRect(0, ih, w, below);
      }
      env.playing();
      return t + 33;
    };
  }

  var APPLETS = {
    zurodureze3: typewriter, colorswirl: swirly, clock1: clock, vozuvurida3: button,
    virozirovaz25: animator, anfade: imageFade, tmapcube: imageCube, ripple: ripple, lake: lake
  };

  var KIND_NAMES = {
    zurodureze3: "typed text", colorswirl: "swirling text", clock1: "clock", vozuvurida3: "button",
    virozirovaz25: "animation", anfade: "image fade", tmapcube: "turning cube", ripple: "rippling image", lake: "lake"
  };

  // What a screen reader calls the applet: its text, else the text of its
  // own content, else what kind of applet it is.
  function appletLabel(kind, p, fallback) {
    var words = function (t) { return String(t || "").replace(/\s+/g, " ").trim(); };
    var text = kind === "vozuvurida3" ? entry(splitList(p.TEXT), 0, false) : kind === "zurodureze3" || kind === "colorswirl" ? p.TEXT : "";
    return words(text) || words(fallback) || KIND_NAMES[kind];
  }

  // Whether the applet takes the visitor somewhere: a button's or the lake's
  // address, or any frame's of the animator.
  function isLink(kind, p) {
    if (kind === "vozuvurida3") return !!p.URL;
    if (kind === "lake") return !!p.HREF;
    return kind === "virozirovaz25" && readAnimator(p).frames.some(function (f) { return f.url; });
  }

  function kindOf(code) {
    var k = String(code || "").trim().toLowerCase().replace(/\.class$/, "");
    return Object.prototype.hasOwnProperty.call(APPLETS, k) ? k : null;
  }

  // ---- Starting the players ----

  // Well inside both browsers' canvas limits: Firefox stalls allocating a
  // 20000 x 20000 one. At most 64 MB a canvas; the animator keeps one a frame.
  var MAX_SIDE = 8192, MAX_AREA = 4096 * 4096;

  function fitsCanvas(w, h) {
    return w <= MAX_SIDE && h <= MAX_SIDE && w * h <= MAX_AREA;
  }

  function start(applet) {
    var kind = kindOf(applet.getAttribute("code"));
    var w = Math.floor(leadingNumber(applet.getAttribute("width"), 0));
    var h = Math.floor(leadingNumber(applet.getAttribute("height"), 0));
    if (!kind || !(w > 0) || !(h > 0) || applet.quillonPlayer) return;
    var name = "applet " + applet.getAttribute("code") + " " + w + "x" + h +
      (applet.getAttribute("name") ? " \"" + applet.getAttribute("name") + "\"" : "");
    if (!fitsCanvas(w, h)) {
      applet.quillonPlayer = {};
      warn(name + ": too large to play, its own content stays");
      return;
    }
    var params = {};
    Array.prototype.forEach.call(applet.getElementsByTagName("param"), function (el) {
      var name = (el.getAttribute("name") || "").toUpperCase();
      if (name && !(name in params)) params[name] = el.getAttribute("value");
    });
    var canvas = root.document.createElement("canvas");
    // Sharp on high-density screens, unless that backing store would be too large.
    var scale = root.devicePixelRatio > 0 ? root.devicePixelRatio : 1;
    if (!fitsCanvas(Math.round(w * scale), Math.round(h * scale))) scale = 1;
    var ctx = sized(canvas, w, h, scale);
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    canvas.className = "quillon-player";
    canvas.setAttribute("data-applet", kind);
    // An image with a name to screen readers; a linked applet is a link that
    // takes the focus and follows on Enter, as its click does.
    var link = isLink(kind, params);
    canvas.setAttribute("role", link ? "link" : "img");
    canvas.setAttribute("aria-label", appletLabel(kind, params, applet.textContent));
    if (link) {
      canvas.tabIndex = 0;
      canvas.addEventListener("keydown", function (e) {
        if (e.key === "Enter") { e.preventDefault(); canvas.click(); }
      });
    }
    canvas.style.display = "none";
    var align = String(applet.getAttribute("align") || "").toLowerCase().replace(/\(.*$/, "");
    if (align === "left" || align === "right") canvas.style.cssFloat = align;
    else if (align) canvas.style.verticalAlign = { absmiddle: "middle", absbottom: "bottom", texttop: "text-top" }[align] || align;
    applet.parentNode.insertBefore(canvas, applet);
    var player = { due: 0, step: null, name: name, canvas: canvas };
    // Where the visitor asks for reduced motion, effects stand still on their
    // first picture until a click or Enter plays them; that click does nothing else.
    var still = kind !== "clock1" && kind !== "vozuvurida3" && !!root.matchMedia &&
      root.matchMedia("(prefers-reduced-motion: reduce)").matches;
    var painted = false, rested = false, frozenAt = 0, shift = 0;
    if (still) {
      canvas.tabIndex = 0;
      var play = function (e) {
        if (!still) return;
        e.stopImmediatePropagation();
        e.preventDefault();
        still = false;
        shift = now() - frozenAt; // the effect goes on from the moment it stood at
        wake(player);
      };
      canvas.addEventListener("click", play);
      canvas.addEventListener("keydown", function (e) { if (e.key === "Enter") play(e); });
    }
    var env = {
      name: name,
      scale: scale,
      wake: function () { wake(player); },
      playing: function () { // the canvas replaces the fallback once it has something to show
        painted = true;
        if (canvas.style.display === "none") {
          canvas.style.display = "";
          applet.style.display = "none";
        }
      }
    };
    applet.quillonPlayer = player;
    // Opaque (see sized): every applet paints its whole box, and the page composites it faster.
    var run = APPLETS[kind](ctx, params, w, h, env, canvas);
    player.step = function (t) {
      if (!still) return run(t - shift, false) + shift;
      if (!rested) { // tried again until its images are there
        frozenAt = t;
        run(t, true);
        rested = painted;
      }
      return Infinity;
    };
    players.push(player);
    wake(player);
  }

  function startAll() {
    var css = root.document.createElement("style"); // a focus ring however the page styles its outlines
    css.textContent = "canvas.quillon-player:focus-visible{outline:2px solid #1a5fb4!important;outline-offset:2px}";
    (root.document.head || root.document.documentElement).appendChild(css);
    Array.prototype.forEach.call(root.document.getElementsByTagName("applet"), start);
  }

  // Applets added after the page loaded: players whose canvas left the page
  // stop, and the new applets start.
  function play() {
    players = players.filter(function (p) { return root.document.documentElement.contains(p.canvas); });
    Array.prototype.forEach.call(root.document.getElementsByTagName("applet"), start);
  }

  var api = {
    leadingNumber: leadingNumber, parseColor: parseColor, fontFamily: fontFamily, splitList: splitList,
    parseTransition: parseTransition, directionOf: directionOf, readAnimator: readAnimator,
    nextFrame: nextFrame, transitionOps: transitionOps, minus: minus, typedCount: typedCount, clockText: clockText,
    fadeLevel: fadeLevel, fadeDuration: fadeDuration, kindOf: kindOf, decodeAu: decodeAu, clusters: clusters,
    appletLabel: appletLabel, isLink: isLink,
    linkAddress: linkAddress, fitsCanvas: fitsCanvas, play: play
  };

  if (typeof module === "object" && module.exports) {
    module.exports = api;
  } else if (root.document) {
    root.quillonPlayer = api;
    var unlock = function () { soundAllowed = true; };
    root.document.addEventListener("pointerdown", unlock, true);
    root.document.addEventListener("keydown", unlock, true);
    if (root.document.readyState === "loading") root.document.addEventListener("DOMContentLoaded", startAll);
    else startAll();
  }
})(typeof window !== "undefined" ? window : this);
