"use strict";
// Turns the page's events into the controller's handlers (command, scroll),
// as the dialog manager and the common controls do on the desktop, and
// gives web_surface.cpp the operations it calls (program.js passes them on).

const kBnClicked = 0;
const kEnKillFocus = 0x0200;
const TB = { lineUp: 0, lineDown: 1, pageUp: 2, pageDown: 3, thumbPosition: 4,
             thumbTrack: 5, top: 6, bottom: 7, endTrack: 8 };
// The keyboard's round: the slider, the eight frequency boxes, the toggles.
const kTabStops = [1000, 1004, 1005, 1009, 1013, 1021, 1025, 1029, 1033,
                   1017, 1018, 1019, 1020, 1037];
// The template's first group, in which the arrow keys move from a toggle:
// the tab stops and then row N's three read-only boxes.
const kFirstGroup = kTabStops.concat([1001, 1002, 1003]);
const kFrequencyBoxes = kTabStops.slice(1, 9);
const kPageRepeatMs = 500; // while the mouse stays down on the channel
// Tab, also as WebKitGTK reports it with Shift held: GTK's ISO_Left_Tab has
// no key name there ("Unidentified"), only the code of the Tab key.
const isTab = (event) => event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");

const dialogPage = (() => {
  const dialog = document.getElementById("dialog");
  const message = document.getElementById("message");
  const controlOf = (id) => dialog.querySelector(`[data-control="${id}"]`);
  const idOf = (element) => Number(element.dataset.control);
  const call = (name, ...args) => program.call(name, ...args); // program.js

  // A trackbar: its range, position and page, the thumb drawn from the
  // position, and the pointer read back into a position, by the same
  // arithmetic as the desktop's.
  function Trackbar(element) {
    const thumb = element.querySelector('[data-part="thumb"]');
    const channel = element.querySelector('[data-part="channel"]');
    const self = { minimum: 0, maximum: 100, position: 0, page: 20 };
    const range = () => Math.max(self.maximum - self.minimum, 1);
    // The style places the thumb from --fraction in whole pixels, so that
    // drawing it needs no layout; the mouse handling reads the layout.
    // --fraction is a rule of the page's style sheet rather than the thumb's
    // own style: in Firefox the first use of an element's style object costs
    // half a millisecond, more than all the other writes at start together.
    const thumbLeft = () => thumb.offsetLeft;
    const sheet = document.querySelector("style").sheet;
    const thumbRule = `[data-control="${idOf(element)}"] > .thumb`;
    const place = sheet.insertRule(`${thumbRule} {}`, sheet.cssRules.length);
    const draw = () => {
      sheet.deleteRule(place);
      sheet.insertRule(`${thumbRule} { --fraction: ${(self.position - self.minimum) / range()} }`,
                       place);
      element.setAttribute("aria-valuemin", self.minimum);
      element.setAttribute("aria-valuemax", self.maximum);
      element.setAttribute("aria-valuenow", self.position);
    };
    const clamp = (value) => Math.min(Math.max(value, self.minimum), self.maximum);
    self.setRange = (minimum, maximum) => {
      self.minimum = minimum;
      self.maximum = maximum;
      self.page = Math.max(Math.trunc((maximum - minimum) / 5), 1);
      self.position = clamp(self.position);
      draw();
    };
    self.setPosition = (position) => {
      self.position = clamp(position);
      draw();
    };
    self.positionAt = (x) => {
      const offset = Math.trunc(thumb.offsetWidth / 2);
      const width = channel.offsetWidth - 2 * offset - 1;
      const place = (self.maximum - self.minimum) * (x - channel.offsetLeft - offset) / width;
      return Math.floor(clamp(place + self.minimum) + 0.5);
    };
    const scroll = (code, position = 0) => call("scroll", idOf(element), code, position);
    const step = (delta, code) => {
      self.position = clamp(self.position + delta);
      draw();
      scroll(code);
    };

    const keys = {
      ArrowLeft: () => self.position !== self.minimum && step(-1, TB.lineUp),
      ArrowUp: () => self.position !== self.minimum && step(-1, TB.lineUp),
      ArrowRight: () => self.position !== self.maximum && step(1, TB.lineDown),
      ArrowDown: () => self.position !== self.maximum && step(1, TB.lineDown),
      PageUp: () => self.position !== self.minimum && step(-self.page, TB.pageUp),
      PageDown: () => self.position !== self.maximum && step(self.page, TB.pageDown),
      Home: () => self.position !== self.minimum && step(-Infinity, TB.top),
      End: () => self.position !== self.maximum && step(Infinity, TB.bottom),
    };
    element.addEventListener("keydown", (event) => {
      if (keys[event.key] && !event.altKey && !event.ctrlKey) {
        event.preventDefault();
        keys[event.key]();
      }
    });
    element.addEventListener("keyup", (event) => {
      if (keys[event.key]) {
        scroll(TB.endTrack);
      }
    });

    // The mouse: a press on the thumb drags it, a press beside it pages
    // toward the pointer, again every so often while the button stays down.
    let dragging = false, paging = null, pointerX = 0;
    // The pixel of the control the pointer is in, as a window's client x.
    const xOf = (event) => Math.floor(event.clientX - element.getBoundingClientRect().left);
    const pageToward = () => {
      const left = thumbLeft(), right = left + thumb.offsetWidth;
      if (pointerX < left && paging.direction < 0 && self.position !== self.minimum) {
        step(-self.page, TB.pageUp);
      } else if (pointerX > right && paging.direction > 0 && self.position !== self.maximum) {
        step(self.page, TB.pageDown);
      }
    };
    element.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) {
        return;
      }
      event.preventDefault();
      element.focus(); // first, as the trackbar does: the box left may move N
      if (!message.hidden) {
        return;
      }
      element.setPointerCapture(event.pointerId);
      pointerX = xOf(event);
      const left = thumbLeft();
      if (pointerX >= left && pointerX < left + thumb.offsetWidth) {
        dragging = true;
      } else {
        paging = { direction: pointerX < left ? -1 : 1 };
        pageToward();
        paging.timer = setInterval(pageToward, kPageRepeatMs);
      }
    });
    element.addEventListener("pointermove", (event) => {
      pointerX = xOf(event);
      if (dragging) {
        const position = self.positionAt(pointerX);
        if (position !== self.position) {
          self.position = position;
          draw();
          scroll(TB.thumbTrack, position);
        }
      }
    });
    const release = () => {
      if (dragging) {
        dragging = false;
        scroll(TB.thumbPosition, self.position);
        scroll(TB.endTrack);
      } else if (paging) {
        clearInterval(paging.timer);
        paging = null;
        scroll(TB.endTrack);
      }
    };
    element.addEventListener("pointerup", release);
    element.addEventListener("lostpointercapture", release); // also after pointercancel
    return self;
  }

  const sliders = new Map();
  for (const element of dialog.querySelectorAll('[role="slider"]')) {
    sliders.set(idOf(element), Trackbar(element));
  }

  // Moves the focus as the dialog manager does; entering a box selects it.
  const focusControl = (id) => {
    const target = controlOf(id);
    target.focus();
    if (target instanceof HTMLInputElement) {
      target.select();
    }
  };
  const neighbour = (list, id, backwards) => {
    const at = list.indexOf(id);
    return list[(at + (backwards ? list.length - 1 : 1)) % list.length];
  };
  dialog.addEventListener("keydown", (event) => {
    const id = idOf(event.target);
    if (isTab(event) && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      // The read-only boxes come after the last tab stop in the template.
      const last = kTabStops[kTabStops.length - 1];
      focusControl(kTabStops.includes(id) ? neighbour(kTabStops, id, event.shiftKey)
                                          : event.shiftKey ? last : kTabStops[0]);
    } else if (event.target.matches(".toggle")) {
      const backwards = event.key === "ArrowLeft" || event.key === "ArrowUp";
      if (backwards || event.key === "ArrowRight" || event.key === "ArrowDown") {
        event.preventDefault();
        focusControl(neighbour(kFirstGroup, id, backwards));
      } else if (event.key === "Enter") {
        event.preventDefault(); // Enter is the dialog's OK, which does nothing
      }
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
  let tappedAway = false;
  document.addEventListener("click", (event) => {
    if (event.pointerType === "touch" && message.hidden && !onControl(event) &&
        document.activeElement.matches("#dialog input")) {
      tappedAway = true;
      document.activeElement.blur();
      tappedAway = false;
    }
  });

  // The box that was receiving the focus when a box was left: while a range
  // message is up it delivers its own loss of focus, as on the desktop.
  let receiving = null, leaving = null;
  for (const id of kFrequencyBoxes) {
    const box = controlOf(id);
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
      leaving = event.target;
      receiving = dialog.contains(event.relatedTarget) ? event.relatedTarget : null;
      call("command", id, kEnKillFocus);
    });
  }
  for (const toggle of dialog.querySelectorAll(".toggle")) {
    // A button pressed by the mouse or a finger takes the focus, as the
    // dialog's do, also where the browser gives a clicked button none.
    toggle.addEventListener("mousedown", (event) => {
      if (event.button === 0) {
        toggle.focus();
      }
    });
    toggle.addEventListener("click", () => {
      // An auto-check button flips itself before it reports the click.
      toggle.setAttribute("aria-pressed", String(toggle.getAttribute("aria-pressed") !== "true"));
      call("command", idOf(toggle), kBnClicked);
    });
  }

  const ok = document.getElementById("message-ok");
  let answer = null;
  ok.addEventListener("mousedown", (event) => event.preventDefault()); // see below
  ok.addEventListener("click", () => answer && answer());
  message.addEventListener("keydown", (event) => {
    if (isTab(event)) {
      event.preventDefault(); // OK is the box's only control
    } else if (event.key === "Escape" || event.key === "Enter") {
      event.preventDefault();
      answer && answer();
    }
  });

  return {
    control: controlOf,
    slider: (id) => sliders.get(id),
    setText: (id, text) => {
      const target = controlOf(id);
      if (target.value !== text) {
        target.value = text;
      }
    },
    readText: (id) => controlOf(id).value, // cut to the buffer by the caller
    isChecked: (id) => controlOf(id).getAttribute("aria-pressed") === "true",
    setChecked: (id, checked) => controlOf(id).setAttribute("aria-pressed", String(checked)),
    showMessage: (text, caption) => {
      document.getElementById("message-text").textContent = text;
      document.getElementById("message-caption").textContent = caption;
      const returnTo = tappedAway ? null : receiving || leaving;
      const submitting = receiving && kFrequencyBoxes.includes(idOf(receiving)) ? receiving : null;
      receiving = null;
      message.hidden = false;
      dialog.inert = true;
      ok.focus();
      if (submitting) {
        call("command", idOf(submitting), kEnKillFocus);
      }
      return new Promise((resolve) => {
        answer = () => {
          answer = null;
          message.hidden = true;
          dialog.inert = false;
          // Focusing a box from OK's click leaves the selection in the
          // message's text unless OK's mousedown did not take it (above).
          if (returnTo) {
            focusControl(idOf(returnTo));
          }
          resolve();
        };
      });
    },
    close: () => {
      dialog.closest(".window").hidden = true;
    },
  };
})();
