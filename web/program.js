"use strict";
// The program: the WebAssembly module in the page (deflated, as base64, and
// its size), instantiated with the dialog's operations as the imports it
// names ("page", listed in page_interface.h with the entry points), and
// nothing else. While the range message waits, the program's stack is put
// aside (Asyncify) and the page goes on; at OK the same entry point is
// called again, which takes the stack up where it was.
function startProgram({ textContent: base64, dataset }, dialog) {
  const packed = Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64) : decoded(base64);
  const moduleSize = Number(dataset.size);
  const bytes = packed.length === moduleSize ? packed : inflated(packed, moduleSize); // carried as it is, or deflated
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
    // to_chars writes it: the engine's own (core/to_chars_text.cpp).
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

  // Where the browser cannot decode base64 into bytes itself.
  function decoded(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }
}

// Deflate's raw format (RFC 1951) inflated into size bytes, here rather than
// by the browser's DecompressionStream, which answers only in a later task:
// the program starts in the task of the event that needs it, and an
// address's table is on the page before it is first drawn.
function inflated(input, size) {
  const out = new Uint8Array(size);
  let written = 0;
  let at = 0; // the next input byte to be read into the bits ahead
  let ahead = 0; // the bits read ahead, the next lowest
  let count = 0; // how many there are
  // Past the input's end the bits are zeros, which only a bad stream reads.
  const need = (n) => {
    for (; count < n; count += 8) {
      ahead |= (input[at++] | 0) << count;
    }
  };
  const bits = (n) => {
    need(n);
    const value = ahead & ((1 << n) - 1);
    ahead >>>= n;
    count -= n;
    return value;
  };
  // A prefix code from its symbols' code lengths, as a table from the next
  // bits as they are read (as many as the longest code) to the symbol, with
  // its code's length above bit 16: one look-up a symbol. The codes are
  // canonical: each length's follow the shorter ones', in symbol order.
  const code = (lengths) => {
    const longest = Math.max(...lengths);
    const table = new Int32Array(1 << longest);
    const first = new Int32Array(longest + 2); // each length's first code
    for (const length of lengths) {
      ++first[length + 1];
    }
    first[1] = 0;
    for (let length = 1; length <= longest; ++length) {
      first[length + 1] = (first[length] + first[length + 1]) << 1;
    }
    lengths.forEach((length, symbol) => {
      if (length) {
        const next = first[length]++;
        let read = 0; // the code's first bit is read first
        for (let i = 0; i < length; ++i) {
          read |= ((next >> i) & 1) << (length - 1 - i);
        }
        for (const entry = symbol | (length << 16); read < table.length; read += 1 << length) {
          table[read] = entry;
        }
      }
    });
    return { table, longest };
  };
  const symbol = ({ table, longest }) => {
    need(longest);
    const entry = table[ahead & (table.length - 1)];
    ahead >>>= entry >>> 16;
    count -= entry >>> 16;
    return entry & 0xffff;
  };
  // The lengths' and distances' least values and extra bits: none for the
  // first few, then one more every four lengths (shift 2) or two distances.
  const ranges = (count, shift, least) => {
    const extra = [];
    const base = [];
    for (let i = 0; i < count; ++i) {
      extra.push(Math.max(0, (i >> shift) - 1));
      base.push(least);
      least += 1 << extra[i];
    }
    return { extra, base };
  };
  const lengthRange = ranges(28, 2, 3);
  lengthRange.extra.push(0);
  lengthRange.base.push(258);
  const distanceRange = ranges(30, 1, 1);
  const beyond = (range, symbol) => range.base[symbol] + bits(range.extra[symbol]);
  for (let last = 0; !last;) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      // stored: from the next byte, its length, the length's complement, the bytes
      bits(count & 7);
      const length = bits(16);
      bits(16);
      at -= count >> 3; // the whole bytes read ahead are the block's
      ahead = count = 0;
      out.set(input.subarray(at, at + length), written);
      written += length;
      at += length;
      continue;
    }
    let literalCode;
    let distanceCode;
    if (type === 1) {
      literalCode = code(
        [...Array(288)].map((_, i) => (i < 144 || i >= 280 ? 8 : i < 256 ? 9 : 7)),
      );
      distanceCode = code(Array(30).fill(5));
    } else {
      const literals = bits(5) + 257;
      const total = literals + bits(5) + 1;
      const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
      const codeLengths = Array(19).fill(0);
      for (let i = 0, n = bits(4) + 4; i < n; ++i) {
        codeLengths[order[i]] = bits(3);
      }
      const lengthCode = code(codeLengths);
      const all = [];
      while (all.length < total) {
        const s = symbol(lengthCode);
        if (s < 16) {
          all.push(s);
        } else if (s === 16) {
          all.push(...Array(3 + bits(2)).fill(all.at(-1)));
        } else {
          all.push(...Array(s === 17 ? 3 + bits(3) : 11 + bits(7)).fill(0));
        }
      }
      literalCode = code(all.slice(0, literals));
      distanceCode = code(all.slice(literals));
    }
    // The symbols' loop, the look-up written out: it runs for every byte
    // or match, mostly before the engine has compiled it.
    const { table: literals, longest } = literalCode;
    const mask = literals.length - 1;
    for (;;) {
      for (; count < longest; count += 8) {
        ahead |= (input[at++] | 0) << count;
      }
      const entry = literals[ahead & mask];
      ahead >>>= entry >>> 16;
      count -= entry >>> 16;
      const s = entry & 0xffff;
      if (s < 256) {
        out[written++] = s;
        continue;
      }
      if (s === 256) {
        break;
      }
      const length = beyond(lengthRange, s - 257);
      const from = written - beyond(distanceRange, symbol(distanceCode));
      if (from + length <= written) {
        out.copyWithin(written, from, from + length);
        written += length;
      } else {
        for (let i = 0; i < length; ++i) {
          out[written++] = out[from + i]; // the match repeats what it writes
        }
      }
    }
  }
  return out;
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
