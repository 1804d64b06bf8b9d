"""What the page is made of, beside what a person sees of it: the controls'
rectangles and template places, computed styles, its fit to a viewport,
its accessible names and modal box, the app's stores and workers, axe-core's
findings. Each is a function of a page.Page."""


import time

import page as pg


# What axe-core checks: WCAG 2.0, 2.1 and 2.2 at levels A and AA (the 2.2
# tag brings target-size), and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

# Every control of the dialog in document order: its identifier (a static's
# text), its place in the dialog (px) and its template rectangle (the --x,
# --y, --w and --h the style places it by).
_LAYOUT = """
const d = document.getElementById('dialog').getBoundingClientRect();
return [...document.querySelectorAll('#dialog [data-control]')].map((e) => {
  const r = e.getBoundingClientRect(), s = getComputedStyle(e);
  return [e.dataset.control === '-1' ? e.textContent : e.dataset.control,
          r.left - d.left, r.top - d.top, r.width, r.height,
          ...['--x', '--y', '--w', '--h'].map((p) => Number(s.getPropertyValue(p)))];
});
"""

# What the page shows of its fit at a viewport width: controls beyond it
# (the device's, less a scroll bar: a page too wide for the screen widens
# the layout viewport instead), text cut off in a box or a static, text
# under 12 px, and targets under the pointer's minimum (44 px for a finger,
# else 24 px).
_FIT = """
const vw = Math.min(arguments[0], document.documentElement.clientWidth);
const target = matchMedia('(pointer: coarse)').matches ? 44 : 24;
const name = (e) => e.dataset.control && e.dataset.control !== '-1' ? e.dataset.control
    : e.id || e.dataset.part || e.textContent.trim();
const thumb = document.querySelector('[data-part=thumb]');
const shown = (e) => e.checkVisibility();
const out = {width: vw, scrollWidth: document.documentElement.scrollWidth, target: target,
             outside: [], clipped: [], small: [], tiny: []};
const all = (selector) => [...document.querySelectorAll(selector)];
for (const e of [...all('[data-control]'), thumb, ...all('.message')].filter(shown)) {
  const r = e.getBoundingClientRect();
  if (r.left < 0 || r.right > vw) out.outside.push(`${name(e)} at ${r.left}..${r.right}`);
}
for (const e of all('input, button, .heading, .label, .caption, .samples, .cell-name, #message-text')
    .filter(shown)) {
  if (e.scrollWidth > e.clientWidth) {
    const text = e.value || e.textContent;
    out.clipped.push(`${name(e)} "${text}": ${e.scrollWidth} px in ${e.clientWidth}`);
  }
}
const targets = [...all('input, button, [role=slider], [role=alertdialog] button'), thumb];
for (const e of targets.filter(shown)) {
  const r = e.getBoundingClientRect();
  if (r.width < target || r.height < target) out.small.push(`${name(e)} ${r.width} x ${r.height}`);
}
for (const e of all('body *').filter(shown)) {
  const own = e instanceof HTMLInputElement ? e.value
      : [...e.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent).join('').trim();
  const size = parseFloat(getComputedStyle(e).fontSize);
  if (own && size < 12) out.tiny.push(`${name(e)} ${size} px`);
}
return out;
"""


# The texts the page shows that overlap another, where it is laid out before
# any scrolling: each pair of the controls, labels, names and outputs that
# draw text, of one layer (the page, or a panel fixed on the screen), where
# neither holds the other.
_OVERLAPS = """
const texts = [...document.querySelectorAll(
  '#dialog [data-control]:not([data-control="-1"]), #dialog .label, #dialog .heading,'
  + ' #dialog .samples, #dialog .cell-name, .air summary > *, .air label, .air .value,'
  + ' .air .scale, .air .delay, .air .name, .air .toggle, .action, #room-modes .picture,'
  + ' #room-modes caption, #room-modes th, #room-modes td')]
  .filter((e) => e.checkVisibility() && !e.matches('.units'));
const layer = (e) => {
  for (let at = e; at; at = at.parentElement) {
    if (getComputedStyle(at).position === 'fixed') return at;
  }
  return null;
};
const name = (e) => `${e.dataset.control || e.id || e.className || e.localName} "${(e.value || e.textContent).trim().slice(0, 24)}"`;
// What of it is seen: its rectangle within each box above it that clips.
const seen = (e) => {
  let r = e.getBoundingClientRect();
  let [left, top, right, bottom] = [r.left, r.top, r.right, r.bottom];
  for (let at = e.parentElement; at; at = at.parentElement) {
    if (getComputedStyle(at).overflow !== 'visible') {
      const c = at.getBoundingClientRect();
      [left, top] = [Math.max(left, c.left + at.clientLeft), Math.max(top, c.top + at.clientTop)];
      right = Math.min(right, c.left + at.clientLeft + at.clientWidth);
      bottom = Math.min(bottom, c.top + at.clientTop + at.clientHeight);
    }
  }
  return {left, top, right, bottom};
};
const boxes = texts.map((e) => [e, seen(e), layer(e)])
  .filter(([, r]) => r.right > r.left && r.bottom > r.top);
const found = [];
for (let i = 0; i < boxes.length; ++i) {
  for (let j = i + 1; j < boxes.length; ++j) {
    const [a, r, la] = boxes[i], [b, q, lb] = boxes[j];
    if (la !== lb || a.contains(b) || b.contains(a)) continue;
    const w = Math.min(r.right, q.right) - Math.max(r.left, q.left);
    const h = Math.min(r.bottom, q.bottom) - Math.max(r.top, q.top);
    if (w > 1 && h > 1) found.push(`${name(a)} over ${name(b)}`);
  }
}
return found;
"""


def overlaps(page):
    """What overlaps what (see _OVERLAPS), the page scrolled to its top."""
    page.browser.script(
        "scrollTo(0, 0); return new Promise((done) => requestAnimationFrame(() => done(true)))"
    )
    return page.browser.script(_OVERLAPS)


def template_controls():
    """The dialog template's controls in template order, as the build reads
    the resource script: (identifier, or the text of a static, x, y, width,
    height) in dialog units."""
    return [
        (c.text if c.window_class == "static" else str(c.id), c.x, c.y, c.width, c.height)
        for c in pg.TEMPLATE.controls
    ]


def layout(page):
    """Every control in document order: (identifier or a static's text,
    left, top, width, height in px from the dialog's corner, then its
    template rectangle x, y, width, height in dialog units); and the
    page's scale."""
    scale = page.browser.script(
        "return getComputedStyle(document.documentElement).getPropertyValue('--scale')"
    )
    return page.browser.script(_LAYOUT), float(scale)


def fit(page, width):
    """What does not fit a viewport that wide (see _FIT)."""
    return page.browser.script(_FIT, width)


def geometry(page):
    """The slider's width, channel ends and thumb width, in pixels."""
    return page.browser.script(
        "const s = document.querySelector(arguments[0]);"
        " const ch = s.querySelector('[data-part=channel]');"
        " const th = s.querySelector('[data-part=thumb]');"
        " return [s.offsetWidth, ch.offsetLeft, ch.offsetLeft + ch.offsetWidth,"
        " th.offsetWidth];",
        pg.control(pg.SLIDER),
    )


def thumbs(page):
    return page.browser.script("return document.querySelectorAll(arguments[0]).length", pg.THUMB)


def thumb_extent(page):
    """Where the thumb is drawn in the slider: [left, width] in px."""
    return page.browser.script(
        "const t = document.querySelector(arguments[0]); return [t.offsetLeft, t.offsetWidth];",
        pg.THUMB,
    )


def message_rect(page):
    return page.where("[role=alertdialog]")


def accessible_names(page):
    """The names the boxes are given, in document order."""
    return page.browser.script(
        "return [...document.querySelectorAll('#dialog input')].map((e) =>"
        " e.getAttribute('aria-labelledby').split(' ').map((id) =>"
        " document.getElementById(id).textContent).join(' '));"
    )


def message_box(page):
    """The range message as assistive technology sees it: modal or not,
    its name, its description and the focused element's id."""
    return page.browser.script(
        "const b = document.querySelector('[role=alertdialog]');"
        " return [b.getAttribute('aria-modal'),"
        " document.getElementById(b.getAttribute('aria-labelledby')).textContent,"
        " document.getElementById(b.getAttribute('aria-describedby')).textContent,"
        " document.activeElement.id];"
    )


def keypads(page):
    """The keypad each frequency box asks a phone for."""
    return page.browser.script(
        "return [...document.querySelectorAll('.entry')].map((e) => e.inputMode);"
    )


def touch_actions(page):
    """What a touch may do on the page and on the slider."""
    return page.browser.script(
        "return [':root', '.slider'].map((s) =>"
        " getComputedStyle(document.querySelector(s)).touchAction);"
    )


def colours(page):
    """The dialog's face, a box's background and a box's text, as CSS colours."""
    return page.browser.script(
        "const c = (s, p) => getComputedStyle(document.querySelector(s))[p];"
        "return [c('.window', 'backgroundColor'), c('.entry', 'backgroundColor'),"
        " c('.entry', 'color')];"
    )


def style_of_dialog(page, property_):
    return page.browser.script(
        "return getComputedStyle(document.getElementById('dialog'))[arguments[0]]", property_
    )


def axe_violations(page, axe_path):
    """axe-core's violations on the page as it is now, one line each."""
    with open(axe_path, encoding="utf-8") as f:
        page.browser.script(f.read())
    return page.browser.script(
        "return axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then((r) =>"
        " r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))"
        ".join(', ')));",
        AXE_TAGS,
    )


def program_started(page):
    """Whether the page's program has started (with the first event it
    handles, or at once for an address with a fragment)."""
    return page.browser.script("return 'programAt' in document.documentElement.dataset")


def history_length(page):
    return page.browser.script("return history.length")


def injected(page):
    """What a script the test tried to inject into the page noted, if it ran."""
    return page.browser.script("return document.documentElement.dataset.injected || null")


def forget_violations(page):
    page.browser.script("window.wlViolations = []")


# --- the page as an installed app --------------------------------------------


def version(page):
    return page.browser.script("return document.documentElement.dataset.version")


def worker_controls(page):
    """Whether a service worker controls the page (within a bound)."""
    return pg.wait_until(
        lambda: page.browser.script("return !!navigator.serviceWorker.controller"), 10
    )


def workers_registered(page):
    return page.browser.script(
        "return navigator.serviceWorker ? navigator.serviceWorker.getRegistrations()"
        ".then((r) => r.length, () => 0) : 0;"
    )


def stores(page):
    return page.browser.script("return caches.keys()")


def workers(page, scope=None):
    """The states of the registration's workers (of the page's own, or
    of that scope from a page outside it): active, waiting, installing,
    each a state or None, and whether the active one controls the page."""
    return page.browser.script(
        "const scope = arguments[0] || location.href;"
        "return navigator.serviceWorker.getRegistration(scope).then((r) => r ? {"
        "  active: r.active && r.active.state, waiting: r.waiting && r.waiting.state,"
        "  installing: r.installing && r.installing.state,"
        "  controls: !!r.active && navigator.serviceWorker.controller === r.active"
        "} : null)",
        scope,
    )


def linked(page, rel):
    """The address of the <link rel=...>, or None."""
    return page.browser.script(
        "const l = document.querySelector(`link[rel=${arguments[0]}]`); return l && l.href",
        rel,
    )


def fetched(page):
    """The addresses the page fetched, by its own record."""
    return page.browser.script("return performance.getEntriesByType('resource').map((e) => e.name)")


# --- what a screenshot shows --------------------------------------------------


def painted(page, selector):
    """The share of the element's pixels that a screenshot shows to be its
    own: those that change when it is hidden. An element that stands on top
    for hit testing may still be painted under a panel fixed over it, where
    few or none change. (Viewport pixels are CSS pixels in every engine
    here, and a narrow WebKit page's frame stands at the window's corner.)"""
    r = page.where(selector)
    # Each picture once the change has been painted: two frames later.
    hide = (
        "document.querySelector(arguments[0]).style.visibility = arguments[1];"
        " return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))"
    )
    share = 0.0
    # WebKit's pictures of its narrow frame, on a busy machine, can lag the
    # frame's own: where nothing changed, the pair again, a little later.
    for _ in range(5):
        page.browser.script(hide, selector, "")
        shown = page.picture()
        box = (
            max(0, round(r["x"])),
            max(0, round(r["y"])),
            min(shown.width, round(r["x"] + r["width"])),
            min(shown.height, round(r["y"] + r["height"])),
        )
        if box[2] <= box[0] or box[3] <= box[1]:
            return 0.0
        page.browser.script(hide, selector, "hidden")
        try:
            mine, beneath = shown.crop(box).getdata(), page.picture().crop(box).getdata()
        finally:
            page.browser.script(hide, selector, "")
        share = sum(1 for a, b in zip(mine, beneath) if a != b) / len(mine)
        if share > 0:
            break
        time.sleep(0.25)
    return share
