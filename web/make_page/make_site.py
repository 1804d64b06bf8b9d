#!/usr/bin/env python3
"""Finishes the page around the program, in its two forms:

- the single file (wavelength.html), which opens from disk and registers
  nothing;
- the installable web app, a folder for any static host: the same page as
  index.html with its manifest and touch icon linked and the service worker
  registered, the manifest, the service worker and the icons.

Both carry the same content security policy, made here from the hashes of
the inline scripts and style (of both forms), so that it always lists
exactly what the page runs.

The program goes in as characters, a byte each (carried()), with its size:
the module emcc linked, with only what
the page's script calls kept (Binaryen's wasm-metadce, then wasm-opt: OPTIMIZE);
its imports must be exactly the page's operations (both as
page_interface.h lists them). The controls carry the start state as that
module writes it (run under node by start_state.js), so that the page shows
it before the program runs; the start state is also written beside OUT.html
as start_state.json, and the module as page_program.wasm, for the tests.

    make_site.py SHELL.html PROGRAM.wasm page_interface.h VERSION OUT.html SITE_DIR"""
import base64
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import make_icon  # res/, on the PYTHONPATH
import page_interface

HERE = Path(__file__).resolve().parent
WEB = HERE.parent  # what runs in the browser

# File name: (size, maskable).
ICONS = {
    "icon-192.png": (192, False),
    "icon-512.png": (512, False),
    "icon-maskable-512.png": (512, True),
    "apple-touch-icon.png": (180, False),
}
MANIFEST = "manifest.webmanifest"
WORKER = "sw.js"
APP_LINKS = (
    f'<link rel="manifest" href="{MANIFEST}">\n'
    '<link rel="apple-touch-icon" href="apple-touch-icon.png">'
)


# Where Debian keeps the node modules its terser and cleancss need.
NODE_MODULES = "/usr/share/nodejs"

# The WebAssembly features the program is built with (CMakeLists.txt).
FEATURES = ["--enable-bulk-memory"]
# Small, with the functions of up to 20 bytes put into their callers:
# WebKit runs a module's code in its interpreter first, where each call
# costs, and a page opened at an address runs the program at once. At an
# air's address that halved WebKit's start (8.9 to 4.8 ms), for 0.5 KB of
# the deflated module; inlining more went on paying less for more bytes.
OPTIMIZE = ["-Os", "--always-inline-max-function-size=20"]


def tool(name, package):
    found = shutil.which(name) or f"/usr/bin/{name}"
    if not Path(found).exists():
        sys.exit(f"make_site.py: no {name} ({package})")
    return found


def binaryen(name):
    return tool(name, "Debian's binaryen")


def trimmed(program, interface):
    """The module with every export but the page's removed, and what only
    they used; fails on an import that the page does not give."""
    imports, exports = interface
    exports = exports + page_interface.RUNTIME_EXPORTS
    graph = [{"name": f"export {name}", "root": True, "export": name} for name in exports]
    graph += [{"name": f"import {name}", "import": ["page", name]} for name in imports]
    with tempfile.TemporaryDirectory() as scratch:
        graph_file, dce, out = (Path(scratch) / n for n in ("graph.json", "dce.wasm", "out.wasm"))
        graph_file.write_text(json.dumps(graph))
        subprocess.run(
            [binaryen("wasm-metadce"), *FEATURES, program, "--graph-file", str(graph_file)]
            + ["-o", str(dce)],
            check=True,
            stdout=subprocess.DEVNULL,
        )
        subprocess.run(
            [binaryen("wasm-opt"), *FEATURES, *OPTIMIZE, str(dce), "-o", str(out)], check=True
        )
        text = subprocess.run(
            [binaryen("wasm-opt"), *FEATURES, str(out), "--print"],
            check=True,
            capture_output=True,
            text=True,
        ).stdout
        found = re.findall(r'\(import "([^"]*)" "([^"]*)"', text)
        unknown = [f"{m}.{n}" for m, n in found if m != "page" or n not in imports]
        if unknown:
            sys.exit(f"make_site.py: the program imports what the page does not give: {unknown}")
        return out.read_bytes()


# The bytes the page's text cannot hold as characters of their own: NUL
# (the parser reads another), CR (it reads a line feed), "<" (which could
# end the element or open a comment in it), and the escape itself, DEL.
ESCAPE = 0x7F
ESCAPED = (0x00, 0x0D, 0x3C, ESCAPE)


def carried(module):
    """The module as the page's characters, which program.js reads back:
    each byte the character of that code (U+0000 to U+00FF), those in
    ESCAPED as DEL and then the byte with bit 6 flipped. As gzip sends the
    page, that is about as small as the module deflated and in base64, and
    it is read in about half the time of inflating it."""
    return "".join(chr(ESCAPE) + chr(b ^ 0x40) if b in ESCAPED else chr(b) for b in module)


def opening(page, control):
    """Where the control's opening tag is in the page."""
    found = re.search(rf'<([a-z]+)\b[^>]*\bdata-control="{control}"[^>]*>', page)
    if not found:
        sys.exit(f"make_site.py: the start state writes control {control}, which the page lacks")
    return found


def with_text(page, control, text):
    """The page with the control showing the text: an input's value, else
    what the element holds."""
    found = opening(page, control)
    if found.group(1) == "input":
        return with_attribute(page, control, "value", text)
    end = page.index(f"</{found.group(1)}>", found.end())
    return page[: found.end()] + html.escape(text) + page[end:]


def with_attribute(page, control, name, value):
    """The page with the control's opening tag given name="value"."""
    found = opening(page, control)
    attribute = f'{name}="{html.escape(str(value))}"'
    old = found.group(0)
    new, replaced = re.subn(rf'\b{name}="[^"]*"', lambda _: attribute, old)
    if not replaced:
        new = old.replace(f'data-control="{control}"', f'data-control="{control}" {attribute}')
    return page[: found.start()] + new + page[found.end() :]


def start_state(module):
    """What the module's start writes: the boxes' texts, the toggles pressed
    or not, the slider's range and position."""
    with tempfile.TemporaryDirectory() as scratch:
        program = Path(scratch) / "program.wasm"
        program.write_bytes(module)
        node = shutil.which("node") or "/usr/bin/node"
        return json.loads(
            subprocess.run(
                [node, str(HERE / "start_state.js"), str(program)],
                check=True,
                stdout=subprocess.PIPE,
                text=True,
            ).stdout
        )


def with_start_state(page, shown):
    """The page with its controls showing the start state: a box's text as
    its value, another element's as its content."""
    if shown["samples"]:
        page = page.replace('id="dialog"', 'id="dialog" data-samples', 1)
    for control, text in shown["texts"].items():
        page = with_text(page, control, text)
    for control, pressed in shown["pressed"].items():
        page = with_attribute(page, control, "aria-pressed", str(pressed).lower())
    for control, slider in shown["sliders"].items():
        for name, value in zip(
            ("aria-valuemin", "aria-valuemax", "aria-valuenow"),
            (slider[k] for k in ("minimum", "maximum", "position")),
        ):
            page = with_attribute(page, control, name, value)
    return page


def compact_style(css):
    """The style as Debian's clean-css minifies it (its level 2: rules
    merged where that keeps their meaning)."""
    return node_tool(["cleancss", "-O2"], css)


def compact_script(code):
    """The script as Debian's terser minifies it: compressed, and its names
    shortened, those it declares at its top too (each script of the page's
    stands alone: the page's and the program's are one)."""
    terser = ["terser", "--ecma", "2020", "--compress", "passes=2", "--mangle", "--toplevel"]
    return node_tool(terser, code)


def node_tool(command, text):
    """What one of Debian's node programs makes of the text, which finds
    its own modules there (NODE_MODULES)."""
    paths = [NODE_MODULES, os.environ.get("NODE_PATH")]
    return subprocess.run(
        [tool(command[0], f"Debian's {command[0]}"), *command[1:]],
        input=text,
        check=True,
        capture_output=True,
        text=True,
        env={**os.environ, "NODE_PATH": os.pathsep.join(p for p in paths if p)},
    ).stdout.strip()


def compact(page):
    """The page as it ships: its style and scripts compacted, and its
    markup without comments and indentation. The sources keep them; the
    single file has a budget."""
    page = re.sub(
        r"(<style>)(.*?)(</style>)",
        lambda m: m.group(1) + compact_style(m.group(2)) + m.group(3),
        page,
        flags=re.DOTALL,
    )
    page = re.sub(
        r"(<script>)(.*?)(</script>)",
        lambda m: m.group(1) + compact_script(m.group(2)) + m.group(3),
        page,
        flags=re.DOTALL,
    )
    page = re.sub(r"\n?[ \t]*<!--(?! @).*?-->", "", page, flags=re.DOTALL)
    return re.sub(r"\n[ \t]+", "\n", page)


def digest(data):
    return base64.b64encode(hashlib.sha256(data).digest()).decode("ascii")


def policy(pages):
    """The policy for pages that run these inline scripts and styles: those
    and the WebAssembly compiled from them, images from the page and data:
    URLs, the site's own files, and nothing else."""
    scripts, styles = [], []
    for page in pages:
        for found, kind in ((scripts, "script"), (styles, "style")):
            for body in re.findall(rf'<{kind}(?: id="[^"]*")?>(.*?)</{kind}>', page, re.DOTALL):
                source = f"'sha256-{digest(body.encode('utf-8'))}'"
                if source not in found:
                    found.append(source)
    return "; ".join(
        [
            "default-src 'none'",
            f"script-src {' '.join(scripts)} 'wasm-unsafe-eval'",
            f"style-src {' '.join(styles)}",
            "img-src 'self' data:",
            "manifest-src 'self'",
            "worker-src 'self'",
            "connect-src 'self'",
            "object-src 'none'",
            "base-uri 'none'",
            "form-action 'none'",
        ]
    )


def meta(page, name, media=None):
    where = f' media="{re.escape(media)}"' if media else ""
    return html.unescape(
        re.search(rf'<meta name="{name}"{where} content="([^"]*)">', page).group(1)
    )


def manifest(page):
    """The app's manifest, from what the page says of itself: its title, its
    description, its theme colours and its face (light, then dark)."""
    faces = re.findall(r"--face:\s*(#[0-9a-f]{6});", page)
    return {
        "name": html.unescape(re.search(r"<title>(.*?)</title>", page).group(1)),
        "short_name": "Wavelength",
        "description": meta(page, "description"),
        "lang": "en",
        "id": "./",
        # Started from the home screen it opens the setting it was left at
        # (dialog.js): a plain tab, at "./", opens the start state.
        "start_url": "./?app",
        "scope": "./",
        "display": "standalone",
        "background_color": faces[0],
        "theme_color": meta(page, "theme-color", "(prefers-color-scheme: light)"),
        "user_preferences": {
            "color_scheme_dark": {
                "background_color": faces[1],
                "theme_color": meta(page, "theme-color", "(prefers-color-scheme: dark)"),
            }
        },
        "icons": [
            {
                "src": name,
                "sizes": f"{size}x{size}",
                "type": "image/png",
                "purpose": "maskable" if mask else "any",
            }
            for name, (size, mask) in ICONS.items()
            if name.startswith("icon-")
        ],
    }


def main():
    shell, program, header, version = sys.argv[1:5]
    out_page, site = Path(sys.argv[5]), Path(sys.argv[6])
    module = trimmed(program, page_interface.read(header))
    shown = start_state(module)
    page = with_start_state(
        compact(Path(shell).read_text(encoding="utf-8")).replace("@VERSION@", version)
        # The icon's large picture, as a PNG: a fifth of the icon file's bytes.
        .replace("@FAVICON@", base64.b64encode(make_icon.png_file(make_icon.draw(32))).decode())
        .replace("@PROGRAM_SIZE@", str(len(module)))
        .replace("@PROGRAM@", carried(module)),
        shown,
    )
    register = compact_script((WEB / "register_worker.js").read_text(encoding="utf-8"))
    single = page.replace("<!-- @APP_LINKS@ -->\n", "").replace("<!-- @APP_SCRIPT@ -->\n", "")
    app = page.replace("<!-- @APP_LINKS@ -->", APP_LINKS).replace(
        "<!-- @APP_SCRIPT@ -->", f"<script>\n{register}\n</script>"
    )
    csp = f'<meta http-equiv="Content-Security-Policy" content="{policy([single, app])}">'
    single, app = (p.replace("<!-- @CONTENT_SECURITY_POLICY@ -->", csp) for p in (single, app))
    out_page.write_text(single, encoding="utf-8")
    (out_page.parent / "start_state.json").write_text(json.dumps(shown) + "\n", encoding="utf-8")
    (out_page.parent / "page_program.wasm").write_bytes(module)

    site.mkdir(parents=True, exist_ok=True)
    files = {
        "index.html": app.encode("utf-8"),
        MANIFEST: (json.dumps(manifest(page), indent=2) + "\n").encode("utf-8"),
    }
    for name, (size, mask) in ICONS.items():
        files[name] = make_icon.png_file(make_icon.maskable(size) if mask else make_icon.draw(size))
    # The folder itself is the start page, so the worker keeps it too.
    kept = {"./": files["index.html"], **files}
    hashes = {path: f"sha256-{digest(data)}" for path, data in kept.items()}
    store = f"{version}-{hashlib.sha256(json.dumps(hashes).encode()).hexdigest()[:12]}"
    worker = (WEB / "sw.js").read_text(encoding="utf-8")
    files[WORKER] = (
        worker.replace("@STORE@", store)
        .replace("/* @FILES@ */ {}", json.dumps(hashes, indent=2))
        .encode("utf-8")
    )
    for name, data in files.items():
        (site / name).write_bytes(data)


if __name__ == "__main__":
    main()
