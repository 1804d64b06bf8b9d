"use strict";
// Runs the program under node as a page with no fragment starts it, and
// prints what it writes into the controls as JSON: make_site.py writes that
// into the page, so that the page shows the start state as the program
// writes it before the program runs (program.js starts it when first needed).
//
//     node start_state.js PROGRAM.wasm
const fs = require("fs");

const program = new WebAssembly.Module(fs.readFileSync(process.argv[2]));
const shown = { texts: {}, pressed: {}, sliders: {}, samples: false };
let memory = null;
const decoder = new TextDecoder();
const slider = (id) => (shown.sliders[id] ??= { minimum: 0, maximum: 100, position: 0 });
const start = {
  set_texts: (ids, count, texts, size) => {
    const each = decoder.decode(memory.subarray(texts, texts + size)).split("\0");
    new Int32Array(memory.buffer, ids, count).forEach((id, i) => (shown.texts[id] = each[i]));
  },
  is_checked: (id) => (shown.pressed[id] ? 1 : 0),
  set_checked: (id, checked) => {
    shown.pressed[id] = checked !== 0;
  },
  set_slider_range: (id, minimum, maximum) => Object.assign(slider(id), { minimum, maximum }),
  set_slider_position: (id, position) => {
    slider(id).position = position;
  },
  show_samples: (samples) => {
    shown.samples = samples !== 0;
  },
  // No room at the start: its list stays as the page has it, hidden.
  show_room: (part) => {
    if (memory[part] !== 0) {
      throw new Error("start_state.js: the start listed a room");
    }
  },
};
// The start calls nothing else of the page's.
const page = {};
for (const { name } of WebAssembly.Module.imports(program)) {
  page[name] =
    start[name] ??
    (() => {
      throw new Error(`start_state.js: the start called the page's ${name}`);
    });
}
const entries = new WebAssembly.Instance(program, { page }).exports;
memory = new Uint8Array(entries.memory.buffer);
entries._initialize();
entries.init(0, 0); // not shown yet, and no fragment
for (const [id, { minimum, maximum, position }] of Object.entries(shown.sliders)) {
  if (position < minimum || position > maximum) {
    throw new Error(`start_state.js: slider ${id} at ${position}, outside ${minimum}-${maximum}`);
  }
}
process.stdout.write(JSON.stringify(shown) + "\n");
