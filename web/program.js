"use strict";
// The program: the WebAssembly module in the page (a character a byte, and
// its size), instantiated with the dialog's operations as the imports it
// names ("page", listed in page_interface.h with the entry points), and
// nothing else. While the range message waits, the program's stack is put
// aside (Asyncify) and the page goes on; at OK the same entry point is
// called again, which takes the stack up where it was.
function startProgram({ textContent, dataset }, dialog) {
  const bytes = carriedBytes(textContent, Number(dataset.size));
  let memory = null;
  let savedStack = 0;
  let answered = null;
  let resuming = false;
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  const string = (at) => decoder.decode(memory.subarray(at, memory.indexOf(0, at)));
  const page = {
    set_texts: (ids, count, texts, size) => {
      const each = decoder.decode(memory.subarray(texts, texts + size)).split("\0");
      new Int32Array(memory.buffer, ids, count).forEach((id, i) => dialog.setText(id, each[i]));
    },
    // At most size - 1 bytes, whole characters only, and a zero after them.
    read_text: (id, text, size) => {
      const room = memory.subarray(text, text + size - 1);
      memory[text + encoder.encodeInto(dialog.readText(id), room).written] = 0;
    },
    is_checked: (id) => (dialog.isChecked(id) ? 1 : 0),
    set_checked: (id, checked) => dialog.setChecked(id, checked !== 0),
    set_slider_range: (id, minimum, maximum) => dialog.slider(id).setRange(minimum, maximum),
    set_slider_position: (id, position) => dialog.slider(id).setPosition(position),
    slider_value: (id, which) => {
      const slider = dialog.slider(id);
      return [slider.minimum, slider.maximum, slider.position][which];
    },
    is_control: (id) => (dialog.isControl(id) ? 1 : 0),
    show_message: (text, caption) => {
      if (resuming) {
        // back where the stack was put aside: OK was pressed
        resuming = false;
        exports.asyncify_stop_rewind();
        return;
      }
      answered = dialog.showMessage(string(text), string(caption));
      exports.asyncify_start_unwind(savedStack);
    },
    keep_entry: (id) => dialog.keepEntry(id),
    write_address: (text) => dialog.writeAddress(string(text)),
    show_samples: (shown) => dialog.showSamples(shown !== 0),
    set_samples: (id, text) => dialog.setSamples(id, string(text)),
    copy_text: (part, ends) => dialog.copyText(string(part), ends & 1, ends & 2),
    show_room: (part, ends) => dialog.showRoom(string(part), ends & 1, ends & 2),
    // A double's shortest decimal that reads back, "-d.ddde-XX", as
    // to_chars writes it: the engine's own (core/numbers/to_chars_text.cpp).
    shortest_text: (value, text, size) => {
      const room = memory.subarray(text, text + size - 1);
      memory[text + encoder.encodeInto(value.toExponential(), room).written] = 0;
    },
  };
  const exports = new WebAssembly.Instance(new WebAssembly.Module(bytes), { page }).exports;
  memory = new Uint8Array(exports.memory.buffer);
  exports._initialize();
  savedStack = exports.saved_stack();
  // A text passed to an entry point goes into the program's page_text as
  // UTF-8, what fits, and the entry point is given its whole length, or the
  // room's size when it is longer.
  const pageText = exports.page_text();
  const size = new DataView(memory.buffer).getInt32(pageText, true);
  const argument = (value) => {
    if (typeof value !== "string") {
      return value;
    }
    const room = memory.subarray(pageText + 4, pageText + 4 + size);
    const { read, written } = encoder.encodeInto(value, room);
    return read < value.length ? size : written;
  };
  // An entry point called while the stack is put aside (the address changed
  // by hand while the range message waits) runs beside it: the program only
  // notes the change then.
  const call = (name, ...args) => {
    exports[name](...args.map(argument));
    if (answered) {
      exports.asyncify_stop_unwind();
      const waiting = answered;
      answered = null;
      waiting.then(() => {
        resuming = true;
        exports.asyncify_start_rewind(savedStack);
        call(name, ...args);
      });
    }
  };
  return { call };
}

// The module's bytes from the characters the build wrote (make_site.py's
// carried()): each the byte of its code, but for those the page's text
// cannot hold, which come as DEL and then the byte with bit 6 flipped.
function carriedBytes(text, size) {
  const bytes = new Uint8Array(size);
  for (let i = 0, n = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    bytes[n++] = c === 0x7f ? text.charCodeAt(++i) ^ 0x40 : c;
  }
  return bytes;
}

// The page shows the start state as it loads (its build wrote in what the
// program writes at start), so with no fragment in the address the program
// is compiled and started only when first needed, by the first event that
// calls it, which it then handles; an address's table is shown at once.
let program = null;
const startOnce = (fragment) => {
  if (!program) {
    program = startProgram(document.getElementById("program"), pageDialog.operations);
    program.call("init", 1, fragment);
    document.documentElement.dataset.programAt = performance.now(); // for the tests
  }
  return program;
};
pageDialog.connect((...args) => startOnce("").call(...args));
const fragment = pageDialog.fragment();
if (fragment !== "") {
  startOnce(fragment);
  pageDialog.opened();
}
document.documentElement.dataset.ready = "true";
document.documentElement.dataset.readyAt = performance.now(); // for the benchmark
