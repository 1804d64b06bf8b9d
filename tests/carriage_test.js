"use strict";
// The page's reading of its program (program.js's carriedBytes) against
// what the build writes (make_site.py's carried()): every byte value,
// alone, in runs and after the escape, and the module itself.
//
//     node carriage_test.js program.js CARRIED.json
// CARRIED.json: [[the bytes as base64, their text as the build carries it], ...]
const fs = require("fs");
const vm = require("vm");

const source = fs.readFileSync(process.argv[2], "utf8");
const context = vm.createContext({});
vm.runInContext(source.match(/^function carriedBytes\(.*?^}$/ms)[0], context);

let failed = 0;
const cases = JSON.parse(fs.readFileSync(process.argv[3], "utf8"));
for (const [name, base64, text] of cases) {
  const expected = Buffer.from(base64, "base64");
  Object.assign(context, { text, size: expected.length });
  const read = Buffer.from(vm.runInContext("carriedBytes(text, size)", context));
  if (!read.equals(expected)) {
    const at = [...read].findIndex((b, i) => b !== expected[i]);
    console.log(`${name}: expected byte ${expected[at]} at ${at}, read ${read[at]}`);
    ++failed;
  }
}
console.log(`${cases.length - failed} of ${cases.length} texts read back as the bytes carried`);
process.exit(failed ? 1 : 0);
