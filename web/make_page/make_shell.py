#!/usr/bin/env python3
"""Writes the page around the program: dialog.html with the template's
controls made from wavelength.rc, its style, its scripts and the icon (as
the favicon) put in; make_site.py puts the program in. The page's script is
the event codes of the window operations' header, as constants, and then
the given scripts in order; they and the program's script must give and
call what page_interface.h lists.

    make_shell.py OUT.html dialog.html dialog.css wavelength.rc resource.h
                  dialog_surface.h page_interface.h icon.ico PROGRAM_SCRIPT
                  PAGE_SCRIPT..."""
import base64
import html
import re
import sys

import dialog_template
import page_interface


def codes(header):
    """`const kCodes = {...}`: the notification and scroll codes the header
    names (kBnClicked, kTbLineUp, ...) as bnClicked, tbLineUp, ..."""
    found = re.findall(
        r"constexpr (?:unsigned|int) k((?:Bn|En|Tb)\w+) = (0x[0-9a-fA-F]+|\d+);", header
    )
    if not found:
        sys.exit("make_shell.py: no notification codes in the header")
    fields = ", ".join(f"{name[0].lower()}{name[1:]}: {int(value, 0)}" for name, value in found)
    return (
        "// The notification and scroll codes of dialog_surface.h.\n"
        f"const kCodes = Object.freeze({{ {fields} }});\n"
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


def controls_markup(template, kinds, indent="      "):
    """The controls in template order; a run of controls of the kind that a
    pattern holds (data-holds) goes inside that pattern's element."""
    holders = {}
    for name, (tag, attributes, _) in kinds.items():
        held = re.search(r' data-holds="([\w-]+)"', attributes)
        if held:
            holders[held.group(1)] = (name, tag, attributes.replace(held.group(0), ""))
    lines, open_holder = [], None
    for control, k, attributes, _ in placed(template):
        if open_holder and open_holder != k:
            lines.append(f"{indent}</{holders[open_holder][1]}>")
            open_holder = None
        if k in holders and open_holder is None:
            name, tag, extra = holders[k]
            lines.append(f'{indent}<{tag} class="{name}"{extra}>')
            open_holder = k
        inside = "  " if open_holder else ""
        lines.append(indent + inside + element(control, kinds, k, attributes))
    if open_holder:
        lines.append(f"{indent}</{holders[open_holder][1]}>")
    return "\n".join(lines)


def controls_style(template):
    """The template's rectangles in dialog units, and the grid's rows and
    columns, as each control's custom properties."""
    rows = len(grid(template.controls)[0])
    size = f"--dialog-width: {template.width}; --dialog-height: {template.height};"
    rules = [f".client {{ {size} --rows: {rows}; }}"]
    for control, _, attributes, values in placed(template):
        selector = (
            f"#{attributes['id']}" if "id" in attributes else f'[data-control="{control.id}"]'
        )
        properties = " ".join(f"--{name}: {value};" for name, value in values.items())
        rules.append(f"{selector} {{ {properties} }}")
    return "\n".join(rules)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    out, page_path, css, script, resources, header, interface, icon, program, *scripts = sys.argv[
        1:
    ]
    page_interface.check_scripts(interface, read(program), [read(s) for s in scripts])
    try:
        template = dialog_template.read(script, resources)
    except ValueError as error:
        sys.exit(f"make_shell.py: {script}: {error}")
    kinds, page = patterns(read(page_path))
    style = read(css).replace("/* @TEMPLATE@ */", controls_style(template))
    page = (
        page.replace("<!-- @CONTROLS@ -->", controls_markup(template, kinds).lstrip())
        .replace("@CAPTION@", html.escape(template.caption))
        .replace("@STYLE@", style.rstrip("\n"))
    )
    code = codes(read(header)) + "".join(read(s).replace('"use strict";\n', "") for s in scripts)
    page = page.replace("@PAGE_SCRIPT@", '"use strict";\n' + code.rstrip("\n"))
    page = page.replace("@PROGRAM_SCRIPT@", read(program).rstrip("\n"))
    with open(icon, "rb") as f:
        page = page.replace("@FAVICON@", base64.b64encode(f.read()).decode("ascii"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
