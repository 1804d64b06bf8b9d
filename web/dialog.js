"use strict";
// The dialog on the page, in parts that each go one way: the controls, read
// from the template's markup; the events that go in, turned into the
// controller's command and scroll calls as the dialog manager and the
// common controls do on the desktop; and the operations that come out,
// which web_surface.cpp calls through program.js. dialogPage puts them
// together; the page's last script connects it to the program.

// Tab, also as WebKitGTK reports it with Shift held: GTK's ISO_Left_Tab has
// no key name there ("Unidentified"), only the code of the Tab key.
const isTab = (event) =>
  event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");

// The address's fragment, without its "#": the program reads no other.
const addressFragment = () => location.hash.slice(1);

// The installed app is started at "?app" (its manifest's start address):
// there it keeps the setting it was last left at, on this device only, and
// opens it again when started without one.
const kKeptSetting = "wavelength-setting";
const keptSetting = {
  inApp: location.search === "?app",
  read() {
    try {
      return (this.inApp && localStorage.getItem(kKeptSetting)) || "";
    } catch {
      return ""; // storage turned off
    }
  },
  write(text) {
    try {
      if (this.inApp) {
        localStorage.setItem(kKeptSetting, text);
      }
    } catch {}
  },
};

// The controls by identifier, found afresh each time as the desktop's are,
// and the template's orders, read from the markup (which is in template
// order). Beneath the dialog, in the same window, the page's own: the
// room's air, and a room's modes.
function dialogControls(document) {
  const dialog = document.getElementById("dialog");
  const air = document.getElementById("air");
  const room = document.getElementById("room");
  const idOf = (element) => Number(element.getAttribute("data-control"));
  // Every control is in the markup from the start: looked up once, when
  // first wanted (an attribute's selector walks the whole page each time).
  let byId = null;
  let firstGroup = null;
  let boxes = null;
  const control = (id) => {
    if (!byId) {
      byId = new Map();
      for (const element of document.querySelectorAll("[data-control]")) {
        if (!byId.has(idOf(element))) {
          byId.set(idOf(element), element); // the first, as a selector finds
        }
      }
    }
    return byId.get(id) ?? null;
  };
  const stops = (root) =>
    [...root.querySelectorAll("[data-control]")].filter((element) => element.tabIndex === 0);
  return {
    dialog,
    air,
    room,
    window: dialog.closest(".window"),
    message: document.getElementById("message"),
    ok: document.getElementById("message-ok"),
    idOf,
    control,
    // The keyboard's round: the slider, the frequency boxes, the toggles
    // (the dialog's round); after them each of the air and the room that
    // is open, its summary, its controls and the room's current mode, and
    // the buttons that carry the setting along.
    tabStops: () => [
      ...stops(dialog),
      ...[air, room].flatMap((panel) =>
        panel.open
          ? [
              panel.querySelector("summary"),
              ...stops(panel),
              ...panel.querySelectorAll(".modes button[tabindex='0']"),
            ]
          : [],
      ),
      ...(air.open || room.open
        ? [...document.querySelectorAll(".action")].filter((action) => !action.hidden)
        : []),
    ],
    // The template's first group, in which the arrow keys move from a
    // toggle: the controls before its first static text, which starts the
    // next group (the tab stops and row N's read-only boxes). This and the
    // boxes below are worked out when first wanted, not as the page loads.
    get firstGroup() {
      if (!firstGroup) {
        const all = [...dialog.querySelectorAll("[data-control]")].map(idOf);
        firstGroup = all.slice(0, all.indexOf(-1));
      }
      return firstGroup;
    },
    // Row k's label, frequency box, lengths and, where shown, their samples.
    rowElements: (k) => [
      document.getElementById(`row-${k}`),
      ...dialog.querySelectorAll(`[aria-labelledby^="row-${k} "]`),
    ],
    // Every box a value is typed into: the frequency boxes, the air's and
    // the room's.
    boxElements: () => document.querySelectorAll("#dialog input.entry, .air input"),
    get boxes() {
      boxes ??= [...this.boxElements()].map(idOf);
      return boxes;
    },
  };
}

// Moves the focus as the dialog manager does; entering a box selects it.
function focusElement(target) {
  target.focus();
  if (target instanceof HTMLInputElement) {
    target.select();
  }
}
const focusControl = (controls, id) => focusElement(controls.control(id));

// Scrolls the page as little as it takes to bring the elements into sight
// between what a phone's screen keeps over the page (the headings at its
// top, the dock at its foot: the root's scroll padding), their top first
// where they do not all fit.
function bringIntoSight(elements) {
  const style = getComputedStyle(document.documentElement);
  const top = parseFloat(style.scrollPaddingTop) || 0;
  const bottom = innerHeight - (parseFloat(style.scrollPaddingBottom) || 0);
  const boxes = elements
    .filter((element) => element && element.getClientRects().length > 0) // not hidden
    .map((element) => element.getBoundingClientRect());
  const from = Math.min(...boxes.map((box) => box.top));
  const to = Math.max(...boxes.map((box) => box.bottom));
  const by = from < top || to - from > bottom - top ? from - top : Math.max(0, to - bottom);
  if (boxes.length > 0 && by !== 0) {
    scrollBy(0, by > 0 ? Math.ceil(by) : Math.floor(by)); // whole pixels, the side it needs
  }
}

// The events that go in. note: where the focus went when a box was left,
// for the range message, and the box whose value it refuses (dialogOperations).
function dialogEvents(controls, note, call) {
  const { dialog, air, message, idOf, tabStops } = controls;
  const neighbour = (list, id, backwards) => {
    const at = list.indexOf(id);
    return list[(at + (backwards ? list.length - 1 : 1)) % list.length];
  };
  // Tab goes to the next stop after the focus in the page's order, and
  // round to the first: from a read-only box, which comes after the
  // template's last stop, to the slider, or back to the last toggle.
  const after = (element, backwards) => {
    const stops = tabStops();
    const at = stops.indexOf(element);
    if (at >= 0) {
      return stops[(at + (backwards ? stops.length - 1 : 1)) % stops.length];
    }
    const later = stops.filter(
      (stop) => element.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_FOLLOWING,
    );
    const earlier = stops.filter((stop) => !later.includes(stop));
    return backwards ? earlier.at(-1) || stops.at(-1) : later[0] || stops[0];
  };
  controls.window.addEventListener("keydown", (event) => {
    const id = idOf(event.target);
    if (isTab(event) && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      focusElement(after(event.target, event.shiftKey));
    } else if (event.target.matches(".toggle") && dialog.contains(event.target)) {
      const backwards = event.key === "ArrowLeft" || event.key === "ArrowUp";
      if (backwards || event.key === "ArrowRight" || event.key === "ArrowDown") {
        event.preventDefault();
        focusControl(controls, neighbour(controls.firstGroup, id, backwards));
      } else if (event.key === "Enter") {
        event.preventDefault(); // Enter is the dialog's OK, which does nothing
      }
    } else if (event.key === "Enter" && event.target.matches(".air input")) {
      // A value typed and entered (a keypad's Go), as if the box were left:
      // a message comes back to it. The key is spent here, or its press
      // would answer the message it brings at once, on OK.
      event.preventDefault();
      note.leaving = event.target;
      note.receiving = null;
      call("command", id, kCodes.enKillFocus);
    }
  });
  // Alt+A opens the air, Alt+R the room, in the box of its first value.
  const panels = { KeyA: air, KeyR: controls.room };
  document.addEventListener("keydown", (event) => {
    const panel = panels[event.code];
    if (panel && event.altKey && !event.ctrlKey && !event.metaKey && message.hidden) {
      event.preventDefault();
      panel.open = true;
      focusElement(panel.querySelector("input"));
    }
  });
  // Docked at the foot of a phone's screen, the air opens with the page at
  // its top, so that row N stays in view above it while it is set.
  air.addEventListener("toggle", () => {
    if (air.open && getComputedStyle(air).position === "fixed") {
      scrollTo(0, 0);
    }
  });
  // A press on the dialog's face, a label or a heading takes no focus.
  const onControl = (event) => event.target.closest("input, button, [role=slider]");
  dialog.addEventListener("mousedown", (event) => {
    if (!onControl(event)) {
      event.preventDefault();
    }
  });
  // A tap there, though, ends the typing: the box is left, which submits
  // it, and the keypad goes away (and stays away after a range message).
  document.addEventListener("click", (event) => {
    if (
      event.pointerType === "touch" &&
      message.hidden &&
      !onControl(event) &&
      document.activeElement.matches(".window input")
    ) {
      note.tappedAway = true;
      document.activeElement.blur();
      note.tappedAway = false;
    }
  });

  // An address changed by hand: the program shows its setting, once the
  // range message, if it is up, has been answered.
  addEventListener("hashchange", () => call("address", addressFragment()));

  for (const box of controls.boxElements()) {
    const id = idOf(box);
    // A finger cannot put the caret where it means to: a tap that brings
    // the focus into a box selects its text, so that typing replaces it.
    // The mouse places the caret, as on the desktop.
    let selectOnTap = false;
    box.addEventListener("pointerdown", (event) => {
      selectOnTap = event.pointerType !== "mouse" && document.activeElement !== box;
    });
    box.addEventListener("click", () => {
      if (selectOnTap) {
        box.select();
      }
      selectOnTap = false;
    });
    box.addEventListener("focusout", (event) => {
      if (!message.hidden) {
        return;
      }
      note.leaving = event.target;
      note.receiving = controls.window.contains(event.relatedTarget) ? event.relatedTarget : null;
      call("command", id, kCodes.enKillFocus);
    });
  }
  for (const toggle of controls.window.querySelectorAll(".toggle")) {
    // A button pressed by the mouse or a finger takes the focus, as the
    // dialog's do, also where the browser gives a clicked button none.
    toggle.addEventListener("mousedown", (event) => {
      if (event.button === 0) {
        toggle.focus();
        // The box it left may have raised the message: OK keeps the focus,
        // which the press would else take from it for the toggle, inert now.
        if (!message.hidden) {
          event.preventDefault();
          controls.ok.focus();
        }
      }
    });
    toggle.addEventListener("click", () => {
      // An auto-check button flips itself before it reports the click.
      const pressed = toggle.getAttribute("aria-pressed") !== "true";
      toggle.setAttribute("aria-pressed", String(pressed));
      call("command", idOf(toggle), kCodes.bnClicked);
    });
  }
}

// The operations that come out: what web_surface.cpp asks of the page.
// call: the program's, for the box that delivers its loss of focus while
// the range message is up.
function dialogOperations(controls, trackbars, note, call, actions) {
  const { dialog, message, ok, idOf, control } = controls;
  // Each length box's delay in samples, made the first time one is written:
  // under its box, named by its row and its column's samples heading.
  const samplesCell = (id) => {
    if (!dialog.querySelector(".samples")) {
      const headings = {};
      for (const heading of dialog.querySelectorAll("[data-of]")) {
        headings[heading.dataset.of] = heading.id;
      }
      for (const box of dialog.querySelectorAll("input.length")) {
        const [row, column] = box.getAttribute("aria-labelledby").split(" ");
        const cell = document.createElement("output");
        cell.className = "samples";
        cell.dataset.samplesOf = box.dataset.control;
        cell.setAttribute("aria-labelledby", `${row} ${headings[column]}`);
        cell.setAttribute("aria-live", "off");
        dialog.append(cell);
      }
    }
    return dialog.querySelector(`[data-samples-of="${id}"]`);
  };
  let copying = ""; // a copy's parts so far
  // The range message, modal: while it is up the dialog is inert, and the
  // box that was receiving the focus when a box was left delivers its own
  // loss of focus, as on the desktop.
  let answer = null;
  ok.addEventListener("mousedown", (event) => event.preventDefault()); // see below
  ok.addEventListener("click", () => answer && answer());
  // While it is up its keys are OK's, wherever a press left the focus.
  document.addEventListener(
    "keydown",
    (event) => {
      if (message.hidden) {
        return;
      }
      if (isTab(event)) {
        event.preventDefault(); // OK is the box's only control
        ok.focus();
      } else if (event.key === "Escape" || event.key === "Enter") {
        event.preventDefault();
        answer && answer();
      }
    },
    true,
  );
  document.addEventListener("focusin", (event) => {
    if (!message.hidden && event.target !== ok) {
      ok.focus();
    }
  });
  ok.addEventListener("focusout", (event) => {
    if (!message.hidden && !event.relatedTarget) {
      setTimeout(() => message.hidden || ok.focus()); // to nothing, as a press beside it
    }
  });
  const showMessage = (text, caption) => {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message-caption").textContent = caption;
    // A box whose value the message refuses takes the focus back, to be
    // mended; else the focus goes where it was going.
    const returnTo = note.mending || (note.tappedAway ? null : note.receiving || note.leaving);
    const submitting =
      note.receiving && controls.boxes.includes(idOf(note.receiving)) ? note.receiving : null;
    note.receiving = note.mending = null;
    message.hidden = false;
    controls.window.inert = true;
    ok.focus();
    if (submitting) {
      call("command", idOf(submitting), kCodes.enKillFocus);
    }
    return new Promise((resolve) => {
      answer = () => {
        answer = null;
        message.hidden = true;
        controls.window.inert = false;
        // Focusing a box from OK's click leaves the selection in the
        // message's text unless OK's mousedown did not take it (above).
        if (returnTo) {
          focusElement(returnTo);
        }
        resolve(); // the program goes on
      };
    });
  };

  return {
    setText: (id, text) => {
      const target = control(id);
      if (target.value !== text) {
        target.value = text;
      }
      // Wider than its box (an air's at 10000 m/s, a long unit's): set
      // closer, and where that is not enough, closer by what it still
      // lacks. Only a text as long as the dialog's longest can be, so no
      // other is measured.
      if (target.matches(".length")) {
        if (target.hasAttribute("data-long")) {
          target.removeAttribute("data-long");
          target.style.removeProperty("--closer");
        }
        if (text.length >= kLongestDialogLength && target.scrollWidth > target.clientWidth) {
          target.setAttribute("data-long", "");
          const lacks = target.scrollWidth - target.clientWidth;
          if (lacks > 0) {
            target.style.setProperty("--closer", `${lacks / text.length}px`);
          }
        }
      }
    },
    readText: (id) => control(id).value, // cut to the buffer by the caller
    isChecked: (id) => control(id).getAttribute("aria-pressed") === "true",
    setChecked: (id, checked) => control(id).setAttribute("aria-pressed", String(checked)),
    slider: (id) => trackbars.get(id),
    isControl: (id) => control(id) !== null,
    showMessage,
    keepEntry: (id) => {
      note.mending = control(id);
    },
    showSamples: (shown) => dialog.toggleAttribute("data-samples", shown),
    setSamples: (id, text) => {
      samplesCell(id).textContent = text;
    },
    // Not where the browser keeps the address (a frame of a sandbox, say).
    writeAddress: (text) => {
      actions.changed();
      keptSetting.write(text);
      try {
        history.replaceState(history.state, "", `#${text}`);
      } catch {}
    },
    copyText: (part, first, last) => {
      copying = (first ? "" : copying) + part;
      if (last) {
        actions.copy(copying);
        copying = "";
      }
    },
  };
}

// The setting carried along: the address shared (by the system's share
// sheet where the browser has one, else copied), the table copied as the
// command-line tool prints it (the program gives its text: copy), and the
// start state again, which the status can undo until the setting changes.
// What was done is said beside them.
function settingActions(document, call) {
  const said = document.getElementById("action-said");
  const undo = document.getElementById("undo-reset");
  let done = "";
  let before = null; // the address and the kept setting a reset left
  const forget = () => {
    before = null;
    undo.hidden = true;
  };
  const copy = (text) => {
    const word = done;
    const failed = () => (said.textContent = "Could not copy: the browser refused");
    said.textContent = "";
    if (!navigator.clipboard) {
      return failed();
    }
    navigator.clipboard.writeText(text).then(() => (said.textContent = word), failed);
  };
  const on = (id, handle) =>
    document.getElementById(id).addEventListener("click", () => {
      forget();
      handle();
    });
  on("share", () => {
    // The page's own address, not the app's start ("?app").
    const url = location.href.replace(/\?app(?=#|$)/, "");
    done = "Link copied";
    if (!navigator.share) {
      return copy(url);
    }
    navigator.share({ title: document.title, url }).catch((error) => {
      if (error.name !== "AbortError") {
        copy(url);
      }
    });
  });
  on("copy-table", () => {
    done = "Table copied";
    call("copy", 0);
  });
  on("copy-csv", () => {
    done = "CSV copied";
    call("copy", 1);
  });
  on("reset", () => {
    const fragment = addressFragment();
    history.replaceState(history.state, "", location.pathname + location.search);
    keptSetting.write("");
    call("address", "");
    said.textContent = "Reset.";
    before = fragment;
    undo.hidden = false;
  });
  undo.addEventListener("click", () => {
    const fragment = before;
    forget();
    said.textContent = "";
    history.replaceState(history.state, "", `#${fragment}`);
    keptSetting.write(fragment);
    call("address", fragment);
    document.getElementById("reset").focus();
  });
  // A setting changed since the reset is what an undo would lose.
  const changed = () => {
    if (before !== null) {
      forget();
      said.textContent = "";
    }
  };
  return { copy, changed };
}

// A room's modes as the program lists them, in lines of fields between
// tabs ("U": the highest frequency listed, and 1 where a setting opens the
// room; "M": a mode's frequency, order
// and kind; "B": a band's name, edges, count and whether it holds fewer
// than the band below): a row for each, a mode's with a button that puts
// it into row N (the arrow keys move between them, one in the keyboard's
// round), and a picture of them on a scale of hertz.
function roomModes(controls, call) {
  const shown = document.getElementById("room-modes");
  const modeRows = document.getElementById("room-mode-rows");
  const bandRows = document.getElementById("room-band-rows");
  let text = "";
  let shownText = "";
  let adding = 0;
  // The picture, drawn at its width and its text's size as they were last
  // laid out, and again when they change (the room opened, the screen
  // turned, the text made larger), which the page is not made to lay out
  // for at its start; in the next frame, as the dock.
  const picture = document.getElementById("room-picture");
  let drawing = null;
  let size = { width: 600, font: 13 };
  let sizing = 0;
  new ResizeObserver(([entry]) => {
    const width = Math.round(entry.contentRect.width);
    cancelAnimationFrame(sizing);
    sizing = requestAnimationFrame(() => {
      const font = parseFloat(getComputedStyle(picture).fontSize);
      if (width > 0 && (width !== size.width || font !== size.font)) {
        size = { width, font };
        if (drawing) {
          drawModes(picture, size, ...drawing);
        }
      }
    });
  }).observe(picture);
  const kModesAtOnce = 250;
  const addRow = (body, cells) => {
    const row = body.insertRow();
    for (const cell of cells) {
      row.insertCell().append(cell);
    }
    return row;
  };
  shown.addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (button) {
      call("command", controls.idOf(shown), Number(button.value));
      bringIntoSight(controls.rowElements(0)); // its wave lengths, to be read
    }
  });
  shown.addEventListener("keydown", (event) => {
    const buttons = [...modeRows.querySelectorAll("button")];
    const at = buttons.indexOf(event.target);
    const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: buttons.length - 1 }[event.key];
    if (at >= 0 && buttons[to]) {
      event.preventDefault();
      event.target.tabIndex = -1;
      buttons[to].tabIndex = 0;
      buttons[to].focus();
    }
  });
  const show = (part, first, last) => {
    text = (first ? "" : text) + part;
    // The same list again (a box left as it was) stays, so that a press on
    // a mode that ended the typing is not lost to a new row under it.
    if (!last || text === shownText) {
      return;
    }
    shownText = text;
    const lines = text
      .split("\n")
      .filter(Boolean)
      .map((line) => line.split("\t"));
    const modes = lines.filter((line) => line[0] === "M");
    const bands = lines.filter((line) => line[0] === "B");
    const focused = modeRows.contains(document.activeElement);
    modeRows.replaceChildren();
    bandRows.replaceChildren();
    // The first rows at once, the rest a batch a task, so that a long list
    // holds up no typing.
    clearTimeout(adding);
    const addModes = (from) => {
      const rows = document.createDocumentFragment();
      const table = { insertRow: () => rows.appendChild(document.createElement("tr")) };
      modes.slice(from, from + kModesAtOnce).forEach(([, frequency, order, kind], i) => {
        const button = document.createElement("button");
        button.type = "button";
        button.value = from + i;
        button.tabIndex = from + i === 0 ? 0 : -1;
        button.textContent = frequency;
        addRow(table, [button, order, kind]).className = kind;
      });
      modeRows.append(rows);
      if (from + kModesAtOnce < modes.length) {
        adding = setTimeout(addModes, 0, from + kModesAtOnce);
      }
    };
    addModes(0);
    for (const [, name, , , count, fewer] of bands) {
      addRow(bandRows, [name, count, fewer === "1" ? "yes" : ""]).className =
        fewer === "1" ? "fewer" : "";
    }
    if (focused && modes.length > 0) {
      modeRows.querySelector("button").focus();
    }
    shown.hidden = modes.length === 0;
    if (modes.length > 0) {
      controls.room.open ||= lines[0][2] === "1"; // a room's link opens it
      drawing = [Number(lines[0][1]), modes, bands];
      drawModes(picture, size, ...drawing);
    }
  };
  // What a link's room shows first: the picture of its modes, and the first.
  const first = () => (controls.room.open ? [picture, modeRows.querySelector("tr")] : []);
  return { show, first };
}

// The modes as marks on a scale of hertz, from the lowest band's low edge
// (or the lowest mode) to the highest frequency listed: an axial mode's
// tallest, an oblique one's shortest; the bands that hold fewer modes than
// the band below shaded; and a title that counts them for a screen reader.
function drawModes(svg, { width, font }, highest, modes, bands) {
  // Drawn a unit to the pixel at the picture's width (px), so that its
  // labels are the page's text at its size (font, px).
  const axis = 100;
  svg.setAttribute("viewBox", `0 0 ${width} ${axis + 8 + font * 1.4}`); // its style's height
  const from = bands.length > 0 ? Number(bands[0][2]) : Number(modes[0][1]) * 0.9;
  const lowest = Math.max(from, highest * 1e-9); // a mode written 0.000 Hz too
  const span = Math.log(Math.max(highest, lowest * 2) / lowest);
  const x = (hertz) =>
    Math.min(
      width - 10,
      Math.max(10, 10 + ((width - 20) * Math.log(hertz / lowest)) / span),
    ).toFixed(1);
  const make = (name, attributes, text) => {
    const element = document.createElementNS(svg.namespaceURI, name);
    for (const [key, value] of Object.entries(attributes)) {
      element.setAttribute(key, value);
    }
    element.textContent = text || "";
    return element;
  };
  const kinds = { axial: 20, tangential: 45, oblique: 70 };
  const counts = Object.keys(kinds).map(
    (kind) => `${modes.filter((mode) => mode[3] === kind).length} ${kind}`,
  );
  const fewer = bands.filter((band) => band[5] === "1");
  const title = svg.querySelector("title");
  title.textContent =
    `Modes on a scale of hertz: ${counts.join(", ")}; ` +
    `${fewer.length} of ${bands.length} bands shaded, with fewer modes than the band below`;
  const parts = [title];
  for (const band of fewer) {
    const [left, right] = [x(Number(band[2])), x(Number(band[3]))];
    parts.push(make("rect", { class: "fewer", x: left, y: 0, width: right - left, height: axis }));
  }
  for (const [kind, top] of Object.entries(kinds)) {
    const marks = modes.filter((mode) => mode[3] === kind);
    const d = marks.map((mode) => `M${x(Number(mode[1]))} ${axis}V${top}`).join("");
    parts.push(make("path", { class: kind, d }));
  }
  parts.push(make("path", { class: "axis", d: `M10 ${axis}H${width - 10}` }));
  // Ticks at 1, 2 and 5 of each decade, the last labelled with the unit;
  // a label near an end is kept within the picture. (The modes listed lie
  // within 3000 Hz and above 10^-6 Hz: a handful of decades.)
  const ticks = [];
  const first = Math.floor(Math.log10(lowest));
  for (let power = first; power <= first + 12 && 10 ** power <= highest; ++power) {
    ticks.push(
      ...[1, 2, 5].map((step) => 10 ** power * step).filter((f) => f >= lowest && f <= highest),
    );
  }
  // A label where it has room beside the one before (about 0.6 em a
  // character), the last, with the unit, always.
  const labels = [];
  ticks.forEach((hertz, i) => {
    const at = Number(x(hertz));
    const text = `${+hertz.toPrecision(3)}${i === ticks.length - 1 ? " Hz" : ""}`;
    const half = (text.length * 0.6 * font) / 2;
    const anchor = at - half < 10 ? "start" : at + half > width - 10 ? "end" : "middle";
    const left = anchor === "start" ? at : anchor === "end" ? at - 2 * half : at - half;
    parts.push(make("path", { class: "axis", d: `M${at} ${axis}v6` }));
    while (i === ticks.length - 1 && labels.length > 0 && labels.at(-1).right + font > left) {
      labels.pop();
    }
    if (labels.length === 0 || labels.at(-1).right + font <= left) {
      labels.push({ at, text, anchor, right: left + 2 * half });
    }
  });
  for (const { at, text, anchor } of labels) {
    parts.push(make("text", { x: at, y: axis + 6 + font, "text-anchor": anchor }, text));
  }
  svg.replaceChildren(...parts);
}

// The dialog, wired: its events go to the program once connect() has been
// given the program's call.
function dialogPage(document) {
  const controls = dialogControls(document);
  const note = { leaving: null, receiving: null, tappedAway: false, mending: null };
  let call = () => {};
  const forward = (...args) => call(...args);
  const sheet = document.getElementById("thumbs").sheet;
  const trackbars = new Map();
  for (const element of controls.dialog.querySelectorAll('[role="slider"]')) {
    const id = controls.idOf(element);
    const notify = (code, position) => forward("scroll", id, code, position);
    trackbars.set(
      id,
      Trackbar(element, sheet, notify, () => !controls.message.hidden),
    );
  }
  dialogEvents(controls, note, forward);
  // The heights of the air and of it with the units above it, at the foot
  // of a phone's screen: as the page is first drawn (measured while it
  // loads, it would be laid out once more), and after a change
  // in the next frame, so that what they move (the page's length, and with
  // it a scroll bar) is laid out then, not within the observer's round,
  // which would leave it a change it cannot deliver.
  // On a phone also the height of the headings kept at the top (the page's
  // scroll padding there), and the room the open air's sheet has below
  // row N, whole (its samples too), which it scrolls to the top of the page.
  const units = controls.dialog.querySelector(".units");
  const headings = controls.dialog.querySelector(".headings");
  const summary = controls.air.querySelector("summary");
  const setDock = () => {
    const root = document.documentElement.style;
    const sticky = getComputedStyle(headings).position === "sticky";
    if (!sticky && getComputedStyle(controls.air).position !== "fixed") {
      // Nothing docked or kept at the top: none of it is written (at the
      // start of a wider page, a write would lay it out once more).
      for (const name of ["--air-height", "--dock-height", "--headings-height", "--sheet-room"]) {
        root.removeProperty(name);
      }
      return;
    }
    const air = controls.air.getBoundingClientRect().height;
    root.setProperty("--air-height", `${air}px`);
    root.setProperty("--dock-height", `${air + units.getBoundingClientRect().height}px`);
    if (!sticky) {
      root.setProperty("--headings-height", "0px");
      return;
    }
    // (With the edge of their backdrop.)
    root.setProperty("--headings-height", `${Math.ceil(headings.offsetHeight + 6)}px`);
    const rowBottom = Math.max(
      ...controls
        .rowElements(0)
        .filter((element) => element.getClientRects().length > 0)
        .map((element) => element.getBoundingClientRect().bottom + scrollY),
    );
    const room = innerHeight - rowBottom - units.offsetHeight - summary.offsetHeight - 24;
    root.setProperty("--sheet-room", `${Math.floor(room)}px`);
  };
  let docking = requestAnimationFrame(setDock);
  const dock = new ResizeObserver(() => {
    cancelAnimationFrame(docking);
    docking = requestAnimationFrame(setDock);
  });
  dock.observe(controls.air);
  dock.observe(units);
  dock.observe(controls.dialog); // the samples' line, the text's size
  addEventListener("resize", () => {
    cancelAnimationFrame(docking);
    docking = requestAnimationFrame(setDock);
  });
  const actions = settingActions(document, forward);
  const room = roomModes(controls, forward);
  const kept = keptSetting.read();
  if (kept && location.hash === "") {
    history.replaceState(history.state, "", `#${kept}`);
  }
  return {
    operations: {
      ...dialogOperations(controls, trackbars, note, forward, actions),
      showRoom: room.show,
    },
    fragment: addressFragment,
    connect: (programCall) => {
      call = programCall;
    },
    // Opened at an address: what it carries in sight, the delay that the
    // air's line says (where the air is not docked on the screen anyway)
    // and then a room's first modes, each as little as it takes, so that
    // both are where they fit; once the focus has gone to its first
    // control (autofocus, before the next frame), which scrolls to it, and
    // with the dock as tall as the address's texts have made it.
    opened: () =>
      requestAnimationFrame(() => {
        setDock();
        const delay = controls.air.querySelector(".said-delay");
        if (delay.textContent && getComputedStyle(controls.air).position !== "fixed") {
          bringIntoSight([delay]);
        }
        bringIntoSight(room.first());
      }),
  };
}

const pageDialog = dialogPage(document);
