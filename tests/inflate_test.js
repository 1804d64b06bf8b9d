"use strict";
// The page's inflater (program.js) against what zlib writes: stored, fixed
// and dynamic blocks, at every level and strategy, of the program itself
// and of data that needs the longest matches and distances, and none.
//
//     node inflate_test.js program.js PROGRAM.wasm
const fs = require("fs");
const vm = require("vm");
const zlib = require("zlib");

// The inflater alone, in a context of its own, where a stream it loops on
// fails in time.
const source = fs.readFileSync(process.argv[2], "utf8");
const context = vm.createContext({});
vm.runInContext(source.match(/^function inflated\(.*?^}$/ms)[0], context);
const inflated = (packed, size) => {
  Object.assign(context, { packed, size });
  return Buffer.from(vm.runInContext("inflated(packed, size)", context, { timeout: 2000 }));
};

let seed = 20270103;
const noise = (size) =>
  Buffer.from(
    Array.from({ length: size }, () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0) >>> 24),
  );
const farApart = noise(30000);
const data = {
  "the program": fs.readFileSync(process.argv[3]),
  nothing: Buffer.alloc(0),
  "one byte": Buffer.from("a"),
  "a run of one byte": Buffer.alloc(100000, 7),
  "noise, which no match shortens": noise(70000),
  "noise twice, 30000 bytes apart": Buffer.concat([farApart, farApart]),
  text: Buffer.from("air at 68 F (20 C), 343.2 m/s; ".repeat(500), "utf8"),
};
const { Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED } = zlib.constants;
const strategies = { Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED };

let failed = 0;
let passed = 0;
for (const [what, bytes] of Object.entries(data)) {
  for (const level of [0, 1, 6, 9]) {
    for (const [name, strategy] of Object.entries(strategies)) {
      const packed = new Uint8Array(zlib.deflateRawSync(bytes, { level, strategy }));
      let wrong;
      try {
        const back = inflated(packed, bytes.length);
        wrong = back.equals(bytes)
          ? ""
          : `byte ${back.findIndex((b, i) => b !== bytes[i])} differs`;
      } catch (error) {
        wrong = error.message;
      }
      if (wrong) {
        ++failed;
        console.log(`FAILED: ${what}, level ${level}, ${name}: ${wrong}`);
      } else {
        ++passed;
      }
    }
  }
}
console.log(`${passed} streams inflated back, ${failed} not`);
process.exit(failed ? 1 : 0);
