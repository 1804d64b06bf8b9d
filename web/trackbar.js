"use strict";
// A trackbar, as the common controls draw and drive one: its range,
// position and page, the thumb drawn from the position, the keys and the
// pointer read back into a position by the same arithmetic as the
// desktop's. It tells what happened through notify(code, position), with
// the trackbar's scroll codes (kCodes, which the build takes from
// dialog_surface.h).
const kPageRepeatMs = 500; // while the mouse stays down on the channel

// sheet: a style sheet of its own, which places the thumb; blocked(): whether
// a modal box came up, so that a press goes no further.
function Trackbar(element, sheet, notify, blocked) {
  const thumb = element.querySelector('[data-part="thumb"]');
  const channel = element.querySelector('[data-part="channel"]');
  // As the page shows it: the markup carries the start state.
  const attribute = (name) => Number(element.getAttribute(name));
  const self = {
    minimum: attribute("aria-valuemin"),
    maximum: attribute("aria-valuemax"),
    position: attribute("aria-valuenow"),
  };
  const range = () => Math.max(self.maximum - self.minimum, 1);
  const pageOf = () => Math.max(Math.trunc((self.maximum - self.minimum) / 5), 1);
  self.page = pageOf();
  // The style places the thumb from --fraction in whole pixels, so that
  // drawing it needs no layout; the mouse handling reads the layout.
  // --fraction is a rule of the sheet rather than the thumb's
  // own style: in Firefox the first use of an element's style object costs
  // half a millisecond, more than all the other writes at start together.
  const thumbLeft = () => thumb.offsetLeft;
  const thumbRule = `[data-control="${element.dataset.control}"] > .thumb`;
  const rule = () => `${thumbRule} { --fraction: ${(self.position - self.minimum) / range()} }`;
  const place = sheet.insertRule(rule(), sheet.cssRules.length);
  const draw = () => {
    sheet.deleteRule(place);
    sheet.insertRule(rule(), place);
    element.setAttribute("aria-valuemin", self.minimum);
    element.setAttribute("aria-valuemax", self.maximum);
    element.setAttribute("aria-valuenow", self.position);
  };
  const clamp = (value) => Math.min(Math.max(value, self.minimum), self.maximum);
  self.setRange = (minimum, maximum) => {
    self.minimum = minimum;
    self.maximum = maximum;
    self.page = pageOf();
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
    const place = ((self.maximum - self.minimum) * (x - channel.offsetLeft - offset)) / width;
    return Math.floor(clamp(place + self.minimum) + 0.5);
  };
  const step = (delta, code) => {
    self.position = clamp(self.position + delta);
    draw();
    notify(code, 0);
  };

  const keys = {
    ArrowLeft: () => self.position !== self.minimum && step(-1, kCodes.tbLineUp),
    ArrowUp: () => self.position !== self.minimum && step(-1, kCodes.tbLineUp),
    ArrowRight: () => self.position !== self.maximum && step(1, kCodes.tbLineDown),
    ArrowDown: () => self.position !== self.maximum && step(1, kCodes.tbLineDown),
    PageUp: () => self.position !== self.minimum && step(-self.page, kCodes.tbPageUp),
    PageDown: () => self.position !== self.maximum && step(self.page, kCodes.tbPageDown),
    Home: () => self.position !== self.minimum && step(-Infinity, kCodes.tbTop),
    End: () => self.position !== self.maximum && step(Infinity, kCodes.tbBottom),
  };
  element.addEventListener("keydown", (event) => {
    if (keys[event.key] && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      keys[event.key]();
    }
  });
  element.addEventListener("keyup", (event) => {
    if (keys[event.key]) {
      notify(kCodes.tbEndTrack, 0);
    }
  });

  // The mouse: a press on the thumb drags it, a press beside it pages
  // toward the pointer, again every so often while the button stays down.
  let dragging = false;
  let paging = null;
  let pointerX = 0;
  // The pixel of the control the pointer is in, as a window's client x.
  const xOf = (event) => Math.floor(event.clientX - element.getBoundingClientRect().left);
  const pageToward = () => {
    const left = thumbLeft();
    const right = left + thumb.offsetWidth;
    if (pointerX < left && paging.direction < 0 && self.position !== self.minimum) {
      step(-self.page, kCodes.tbPageUp);
    } else if (pointerX > right && paging.direction > 0 && self.position !== self.maximum) {
      step(self.page, kCodes.tbPageDown);
    }
  };
  element.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) {
      return;
    }
    event.preventDefault();
    element.focus(); // first, as the trackbar does: the box left may move N
    if (blocked()) {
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
        notify(kCodes.tbThumbTrack, position);
      }
    }
  });
  const release = () => {
    if (dragging) {
      dragging = false;
      notify(kCodes.tbThumbPosition, self.position);
      notify(kCodes.tbEndTrack, 0);
    } else if (paging) {
      clearInterval(paging.timer);
      paging = null;
      notify(kCodes.tbEndTrack, 0);
    }
  };
  element.addEventListener("pointerup", release);
  element.addEventListener("lostpointercapture", release); // also after pointercancel
  return self;
}
