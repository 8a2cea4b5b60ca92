// The web edition's weight as a visitor downloads it: the page, its
// script, the player and the module, under 600 KB, and under 250 KB
// gzipped (as a static host serves them compressed).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const dir = process.argv[2];
const limits = { bytes: +(process.argv[3] || 600000), gzipped: +(process.argv[4] || 250000) };
const files = ['index.html', 'quillon-page.js', 'live.html', 'quillon-player.js', 'quillon.js', 'quillon.wasm'];

let bytes = 0;
let gzipped = 0;
for (const name of files) {
  const data = fs.readFileSync(path.join(dir, name));
  const packed = zlib.gzipSync(data, { level: 9 }).length;
  console.log(`${name.padEnd(18)} ${String(data.length).padStart(7)} bytes, ${String(packed).padStart(7)} gzipped`);
  bytes += data.length;
  gzipped += packed;
}
console.log(`${'all'.padEnd(18)} ${String(bytes).padStart(7)} bytes, ${String(gzipped).padStart(7)} gzipped`);
let failed = false;
for (const [what, size] of [['bytes', bytes], ['gzipped', gzipped]]) {
  if (size >= limits[what]) {
    console.log(`FAIL ${what}: ${size} is not under ${limits[what]}`);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
