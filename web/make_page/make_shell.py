#!/usr/bin/env python3
"""Writes the page around the program: dialog.html with the template's
controls made from wavelength.rc, its style and its scripts put in;
make_site.py puts the program and the favicon in. The page's script is
the event codes of the window operations' header, as constants, and then
the given scripts in order; they and the program's script must give and
call what page_interface.h lists. What it takes of the program's headers
(the codes, the interface, the sample rates and their headings, the length
of a box, the units) comes from the build's page_facts.json.

Beside the template's controls go the page's own: the room's air beneath
the dialog, named in dialog.html by their identifiers (page_controls.h, as
the build's resource_facts.json gives them with resource.h's),
and beside each length box its delay in samples, placed here and made by
the page's script the first time they are shown.

The unit toggles are the units', in their order: the template's toggles
must be the dialog's units, each saying its unit's text; a unit the dialog
lacks gets a toggle on the page alone, in its place among them (in more
rows than the template's one where they do not fit in it).

    make_shell.py OUT.html --page dialog.html --style dialog.css
        --template wavelength.rc --resource-facts resource_facts.json
        --facts page_facts.json
        --program PROGRAM_SCRIPT PAGE_SCRIPT..."""
import argparse
import dataclasses
import html
import json
import re
import sys

import dialog_template
import page_interface

# The headers that define the controls' identifiers: the template's, and
# the page's own controls'.
TEMPLATE_IDS = "res/resource.h"
PAGE_IDS = "page/page_controls.h"
ID_HEADERS = (TEMPLATE_IDS, PAGE_IDS)


def listed(names):
    """As a sentence lists names: "a, b or c"."""
    return ", ".join(names[:-1]) + " or " + names[-1] if len(names) > 1 else "".join(names)


def codes(facts, scripts):
    """`const kCodes = {...}`: the notification and scroll codes (kBnClicked,
    kTbLineUp, ...) as bnClicked, tbLineUp, ...; the scripts may use no
    other. Then the dialog's longest length text's length."""
    unknown = {n for script in scripts for n in re.findall(r"\bkCodes\.(\w+)", script)}
    unknown -= set(facts["codes"])
    if unknown:
        sys.exit(f"make_shell.py: the scripts use codes the program lacks: {sorted(unknown)}")
    fields = ", ".join(f"{name}: {value}" for name, value in facts["codes"].items())
    return (
        "// The notification and scroll codes of dialog_surface.h.\n"
        f"const kCodes = Object.freeze({{ {fields} }});\n"
        '// The longest length text of the dialog\'s ("1000.000 msec").\n'
        f"const kLongestDialogLength = {facts['longestDialogLength']};\n"
    )


def kind(control):
    """What the page makes of a control: the class of its pattern."""
    styles = control.styles | control.ex_styles
    if control.window_class == "msctls_trackbar32":
        return "slider"
    if control.window_class == "edit":
        return "length" if "ES_READONLY" in styles else "entry"
    if control.window_class == "button" and {"BS_PUSHLIKE", "BS_AUTOCHECKBOX"} <= styles:
        return "toggle"
    if control.window_class == "static" and "SS_CENTER" in styles:
        return "heading"
    if control.window_class == "static" and styles & {"SS_RIGHT", "WS_EX_RIGHT"}:
        return "label"
    sys.exit(f"make_shell.py: no kind of control on the page for {control.name} {control.text!r}")


def patterns(page):
    """The page's pattern of each kind (its <template id="kinds">): the tag,
    its attributes and what goes inside it; and the page without them."""
    found = re.search(r'\n *<template id="kinds">.*?</template>\n', page, re.DOTALL)
    kinds = {}
    for tag, name, attributes, inner in re.findall(
        r'^\s*<(\w+) class="([\w-]+)"([^>]*)>(.*?)(?:</\1>)?$', found.group(0), re.MULTILINE
    ):
        kinds[name] = (tag, attributes, inner)
    return kinds, page[: found.start()] + "\n" + page[found.end() :]


def grid(controls):
    """The rows and columns of the boxes: their distinct tops and lefts, in
    order, the labels' left first among the columns."""
    boxes = [c for c in controls if kind(c) in ("entry", "length")]
    labels = [c for c in controls if kind(c) == "label"]
    rows = sorted({c.y for c in boxes})
    for label in labels:
        if label.y not in rows:
            sys.exit(f"make_shell.py: label {label.text!r} stands beside no row of boxes")
    return rows, sorted({c.x for c in boxes + labels})


def stem(name):
    """A box's column, from its identifier: IDC_FREQ_1 is in column freq."""
    found = re.fullmatch(r"IDC_([A-Z]+)_\d+", name)
    if not found:
        sys.exit(f"make_shell.py: box {name} names no column (IDC_COLUMN_n)")
    return found.group(1).lower()


def placed(template):
    """Each control with its kind, its element id (for a static), what names
    it (for a box) and its custom properties: its rectangle and, in the
    grid, its row and column."""
    rows, columns = grid(template.controls)
    column_of = {}  # a column's left: its stem and the kind of its boxes
    for c in template.controls:
        if kind(c) in ("entry", "length"):
            column_of[c.x] = (stem(c.name), kind(c))
    first_stop = next(c for c in template.controls if "WS_TABSTOP" in c.styles)
    result = []
    for c in template.controls:
        k = kind(c)
        values = {"x": c.x, "y": c.y, "w": c.width, "h": c.height}
        attributes = {}
        if k in ("entry", "length", "label"):
            values |= {"row": rows.index(c.y), "col": columns.index(c.x) + 1}
        if k in ("entry", "length"):
            attributes["aria-labelledby"] = f"row-{rows.index(c.y)} head-{stem(c.name)}"
        elif k == "label":
            attributes["id"] = f"row-{rows.index(c.y)}"
        elif k == "heading":
            if c.x not in column_of:
                sys.exit(f"make_shell.py: heading {c.text!r} stands over no column of boxes")
            name, under = column_of[c.x]
            attributes["id"] = f"head-{name}"
            attributes["data-over"] = under
            values["col"] = columns.index(c.x) + 1
        if c is first_stop:
            attributes["autofocus"] = None
        result.append((c, k, attributes, values))
    return result


def element(control, kinds, k, attributes):
    tag, pattern, inner = kinds[k]
    focusable = tag in ("input", "button") or "tabindex" in pattern
    stop = "WS_TABSTOP" in control.styles
    if stop and not focusable:
        attributes["tabindex"] = "0"
    elif focusable and not stop:
        attributes["tabindex"] = "-1"
    extra = "".join(
        f" {name}" if value is None else f' {name}="{html.escape(value)}"'
        for name, value in attributes.items()
    )
    opening = f'<{tag} data-control="{control.id}" class="{k}"{extra}{pattern}>'
    if tag == "input":
        return opening
    return f"{opening}{inner}{html.escape(shown_text(control))}</{tag}>"


def shown_text(control):
    """What a button or a static shows of its text: an & marks the next
    letter as its mnemonic and && is an &, unless SS_NOPREFIX says the
    text is plain. A trackbar's text is not shown."""
    if control.window_class not in ("button", "static"):
        return ""
    if "SS_NOPREFIX" in control.styles:
        return control.text
    return re.sub(r"&(.?)", r"\1", control.text)


def samples_placed(template, headings):
    """Each length box's samples cell, right under the box, and each length
    column's heading of samples: (kind, attributes, text, custom
    properties). While samples are shown every row of the grid makes room
    for them, a row's pitch below the last: the pitch, the extra height."""
    rows = grid(template.controls)[0]
    pitch = rows[1] - rows[0]
    lengths = [c for c in template.controls if kind(c) == "length"]
    columns = sorted({c.x for c in lengths})
    if len(columns) != len(headings):
        sys.exit(f"make_shell.py: {len(columns)} length columns, {len(headings)} sample headings")
    result = []
    names = {c.x: f"head-{stem(c.name)}" for c in lengths}
    for i, text in enumerate(headings):
        # data-of: the column whose samples it heads, for the page's script,
        # which makes the cells the first time they are shown.
        attributes = {
            "id": f"head-samples-{i}",
            "data-over": "samples",
            "data-of": names[columns[i]],
        }
        result.append(("heading", attributes, text, {"col": i + 1}))
    for c in lengths:
        i, row = columns.index(c.x), rows.index(c.y)
        attributes = {
            "data-samples-of": str(c.id),
            "aria-labelledby": f"row-{row} head-samples-{i}",
        }
        values = {"x": c.x, "y": c.y + pitch, "w": c.width, "h": c.height, "row": row, "col": i + 1}
        result.append(("samples", attributes, "", values))
    return result, pitch


def samples_markup(placed_samples, kinds, indent="      "):
    """The samples' headings; the page's script makes the cells."""
    lines = []
    for k, attributes, text, _ in placed_samples:
        if k == "samples":
            continue
        tag, pattern, inner = kinds[k]
        extra = "".join(f' {name}="{html.escape(value)}"' for name, value in attributes.items())
        opening = f'<{tag} class="{k}"{extra}{pattern}>'
        lines.append(
            indent + (opening if tag == "input" else f"{opening}{inner}{html.escape(text)}</{tag}>")
        )
    return "\n".join(lines)


def controls_markup(template, kinds, samples_headings, indent="      "):
    """The controls in template order; a run of controls of the kind that a
    pattern holds (data-holds) goes inside that pattern's element. The
    column headings, and then those of the samples, go in one block where
    the first stands, which a phone keeps at the top of the screen whole."""
    holders = {}
    for name, (tag, attributes, _) in kinds.items():
        held = re.search(r' data-holds="([\w-]+)"', attributes)
        if held:
            holders[held.group(1)] = (name, tag, attributes.replace(held.group(0), ""))
    # Each length box's column, named beside it where the rows stand in one
    # column (text too large for three): its heading's text.
    names = {
        stem(c.name): shown_text(h)
        for c in template.controls
        if kind(c) == "length"
        for h in template.controls
        if kind(h) == "heading" and h.x == c.x
    }
    lines, open_holder, headings, headings_at = [], None, [], None
    for control, k, attributes, _ in placed(template):
        if k == "heading":
            headings_at = len(lines) if headings_at is None else headings_at
            headings.append(f"{indent}  {element(control, kinds, k, attributes)}")
            continue
        if open_holder and open_holder != k:
            lines.append(f"{indent}</{holders[open_holder][1]}>")
            open_holder = None
        if k in holders and open_holder is None:
            name, tag, extra = holders[k]
            lines.append(f'{indent}<{tag} class="{name}"{extra}>')
            open_holder = k
        inside = "  " if open_holder else ""
        lines.append(indent + inside + element(control, kinds, k, attributes))
        if k == "length":
            cell = html.escape(attributes["aria-labelledby"])
            name = html.escape(names[stem(control.name)])
            lines.append(
                f'{indent}<span class="cell-name" data-cell="{cell}" aria-hidden="true">{name}</span>'
            )
    if open_holder:
        lines.append(f"{indent}</{holders[open_holder][1]}>")
    block = [f'{indent}<div class="headings">', *headings, samples_headings, f"{indent}</div>"]
    lines[headings_at:headings_at] = block
    return "\n".join(lines)


def column_selector(column):
    """The boxes of a column, and their names (cell-name, data-cell)."""
    return f'[aria-labelledby$=" {column}"], [data-cell$=" {column}"]'


def controls_style(template, placed_samples, pitch):
    """The template's rectangles in dialog units, and the grid's rows and
    columns, as the controls' custom properties; the samples' too, and the
    pitch by which each row moves down to make room for them.

    A box's row and column are the two names that label it (its
    aria-labelledby, "row-3 head-full"), a label's row its id: so each row
    of the grid gets one rule (its top, height and number) and each column
    one (its left, width and number), and only a control that stands
    apart from its row or column one of its own."""
    grid_rows = grid(template.controls)[0]
    rows = len(grid_rows)
    size = f"--dialog-width: {template.width}; --dialog-height: {template.height};"
    rules = [f".client {{ {size} --rows: {rows}; }}"]
    rules.append(f".client[data-samples] {{ --samples-pitch: {pitch}; }}")
    rules.append(f".samples {{ --dy: {pitch}; }}")

    def rule(selectors, values):
        properties = " ".join(f"--{name}: {value};" for name, value in values.items())
        rules.append(f"{', '.join(selectors)} {{ {properties} }}")

    # The grid's items by the row and the column that name them.
    items = []  # (control's own selector, row name, column selector, values)
    for control, k, attributes, values in placed(template):
        own = f"#{attributes['id']}" if "id" in attributes else f'[data-control="{control.id}"]'
        if k in ("entry", "length"):
            row, column = attributes["aria-labelledby"].split()
            items.append((own, row, column_selector(column), values))
        elif k == "label":
            items.append((own, attributes["id"], ".label", values))
        else:
            rule([own], values)
    for _, attributes, _, values in placed_samples:
        if "id" in attributes:
            rule([f"#{attributes['id']}"], values)
        else:
            # Its box's top, and --dy below it.
            own = f'[data-samples-of="{attributes["data-samples-of"]}"]'
            row, column = attributes["aria-labelledby"].split()
            values = {**values, "y": values["y"] - pitch}
            items.append((own, row, column_selector(column), values))
    shared = {}
    for key, names, by in (("row", ("y", "h", "row"), 1), ("col", ("x", "w", "col"), 2)):
        groups = {}
        for item in items:
            groups.setdefault(item[by], []).append(tuple(item[3][n] for n in names))
        for group, seen in groups.items():
            common = max(set(seen), key=seen.count)
            shared[group] = dict(zip(names, common))
            selector = (
                f'[aria-labelledby^="{group} "], [data-cell^="{group} "], #{group}'
                if key == "row"
                else group
            )
            rule([selector], shared[group])
    for own, row, column, values in items:
        if any(values[n] != v for n, v in {**shared[row], **shared[column]}.items()):
            rule([own], values)
    # What stands below the grid moves down with its last row.
    below = [c for c in template.controls if c.y > grid_rows[-1]]
    if below:
        rule([f'[data-control="{c.id}"]' for c in below], {"row": rows})
    return "\n".join(rules)


def with_identifiers(page, ids):
    """The page with each data-control="IDC_NAME" given its number."""

    def number(found):
        if found.group(1) not in ids:
            sys.exit(f"make_shell.py: the page names {found.group(1)}, which no header defines")
        return f'data-control="{ids[found.group(1)]}"'

    return re.sub(r'data-control="(IDC_\w+)"', number, page)


def toggle_places(toggles, count, pitch):
    """The rectangles of count toggles where the template's toggles stand,
    and how much taller the dialog gets for them: the template's own where
    they are as many; else at the template's size in as few rows as hold
    them, a row's pitch apart, the rows sharing them evenly, each row's
    spread over the template's."""
    if count == len(toggles):
        return [(c.x, c.y, c.width, c.height) for c in toggles], 0
    left, right = toggles[0].x, max(c.x + c.width for c in toggles)
    rows = -(-count // len(toggles))
    in_row = -(-count // rows)
    width, places = toggles[0].width, []
    for i in range(count):
        row, column = divmod(i, in_row)
        here = min(in_row, count - row * in_row)
        step = (right - left - width) / (here - 1) if here > 1 else 0
        places.append(
            (left + round(column * step), toggles[0].y + row * pitch, width, toggles[0].height)
        )
    return places, (rows - 1) * pitch


def with_unit_toggles(template, units):
    """The template with its toggles made from the units, in their order,
    where its first toggle stands: the dialog's units are its toggles, each
    saying its unit's text; the others are the page's alone."""
    toggles = [c for c in template.controls if kind(c) == "toggle"]
    dialog_units = [u for u in units if u["inDialog"]]
    said = [(c.id, shown_text(c)) for c in toggles]
    wanted = [(u["toggleId"], u["toggle"]) for u in dialog_units]
    if said != wanted:
        sys.exit(
            f"make_shell.py: the template's toggles {said} are not the dialog's units {wanted}"
        )
    rows = grid(template.controls)[0]
    places, taller = toggle_places(toggles, len(units), rows[1] - rows[0])
    made = [
        dataclasses.replace(
            toggles[0],
            id=u["toggleId"],
            name=f"unit {u['name']}",
            text=u["toggle"].replace("&", "&&"),
            x=x,
            y=y,
            width=w,
            height=h,
        )
        for u, (x, y, w, h) in zip(units, places)
    ]
    first = template.controls.index(toggles[0])
    others = [c for c in template.controls if c not in toggles]
    controls = others[:first] + made + others[first:]
    return dataclasses.replace(template, height=template.height + taller, controls=controls)


def distinct_ids(template, page_ids, facts):
    """Stops the build where two controls of the page have one identifier,
    or one that is not a page's own toggle has one in their block."""
    ids = [c.id for c in template.controls if c.id >= 0] + list(page_ids.values())
    twice = sorted({i for i in ids if ids.count(i) > 1})
    if twice:
        sys.exit(f"make_shell.py: more than one control has the identifier {twice}")
    first, last = facts["pageToggleBlock"]
    toggles = {u["toggleId"] for u in facts["units"] if not u["inDialog"]}
    inside = sorted(i for i in set(ids) - toggles if first <= i <= last)
    if inside:
        sys.exit(
            f"make_shell.py: the identifiers {inside} lie in {first}-{last}, "
            "kept for the page's own toggles"
        )


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def arguments():
    parser = argparse.ArgumentParser(description="Writes the page around the program.")
    parser.add_argument("out")
    for name in ("page", "style", "template", "resource-facts", "facts"):
        parser.add_argument(f"--{name}", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("scripts", nargs="+")
    return parser.parse_args()


def main():
    a = arguments()
    facts = json.loads(read(a.facts))
    scripts = [read(s) for s in a.scripts]
    page_interface.check_scripts(a.facts, read(a.program), scripts)
    try:
        template = dialog_template.read(a.template, a.resource_facts)
    except ValueError as error:
        sys.exit(f"make_shell.py: {a.template}: {error}")
    template = with_unit_toggles(template, facts["units"])
    page_ids = dialog_template.identifiers(a.resource_facts, PAGE_IDS)
    distinct_ids(template, page_ids, facts)
    kinds, page = patterns(read(a.page))
    samples, pitch = samples_placed(template, facts["sampleHeadings"])
    style = read(a.style).replace("/* @TEMPLATE@ */", controls_style(template, samples, pitch))
    markup = controls_markup(template, kinds, samples_markup(samples, kinds, "        "))
    rates = facts["sampleRates"]
    page = (
        page.replace("<!-- @CONTROLS@ -->", markup.lstrip())
        .replace("@CAPTION@", html.escape(template.caption))
        .replace("@BOX@", str(facts["entryMaxLength"]))
        .replace("@LENGTH_UNITS@", listed([u["name"] for u in facts["units"] if not u["isDelay"]]))
        .replace("@STYLE@", style.rstrip("\n"))
        .replace(
            "<!-- @SAMPLE_RATES@ -->", "".join(f'<option value="{r}"></option>' for r in rates)
        )
    )
    page = with_identifiers(page, dialog_template.identifiers(a.resource_facts, *ID_HEADERS))
    kept = "".join(s.replace('"use strict";\n', "") for s in scripts)
    code = codes(facts, scripts + [read(a.program)]) + kept
    page = page.replace("@PAGE_SCRIPT@", '"use strict";\n' + code.rstrip("\n"))
    page = page.replace(
        "@PROGRAM_SCRIPT@", read(a.program).replace('"use strict";\n', "").rstrip("\n")
    )
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
