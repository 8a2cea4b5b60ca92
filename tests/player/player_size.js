// The player's weight on the wire: minified by terser, then gzipped, it
// must stay under 10 KB. Prints the size.
"use strict";
const fs = require("fs");
const zlib = require("zlib");
const { minify } = require("terser");

const [file, limitText] = process.argv.slice(2);
const limit = Number(limitText);
minify(fs.readFileSync(file, "utf8"), { compress: true, mangle: true }).then((r) => {
  const size = zlib.gzipSync(r.code, { level: 9 }).length;
  console.log(`quillon-player.js: ${r.code.length} bytes minified, ${size} gzipped (limit ${limit})`);
  process.exit(size < limit ? 0 : 1);
}, (e) => {
  console.error(e.message);
  process.exit(1);
});
