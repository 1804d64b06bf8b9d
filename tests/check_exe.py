#!/usr/bin/env python3
"""Reads the built wavelength.exe and checks what it carries: the PE header
and its hardening (ASLR with relocations, DEP, no SEH, no writable code, no
timestamp), its imports, the dialog template, the icon group and the version
block, all in English (United States), and no manifest. The template and
the title are the resource script's, as the page's build reads it; the
version is the build's.

    python3 tests/check_exe.py EXE ICON VERSION RESOURCE_FACTS
    python3 tests/check_exe.py build/windows/wavelength.exe res/wavelength.ico 1.0.0.3 \
        build/windows/resource_facts.json
"""
import os
import struct
import sys

import dialog_template  # res/, on the PYTHONPATH
import pefile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

LANG_EN_US = 1033
failures = []


def check(condition, what, expected, seen):
    if not condition:
        failures.append(f"{what}: expected {expected!r}, saw {seen!r}")


def expect_eq(what, expected, seen):
    check(expected == seen, what, expected, seen)


# The style names the resource script uses, as the Windows headers define them.
STYLES = {
    "WS_POPUP": 0x80000000,
    "WS_CHILD": 0x40000000,
    "WS_VISIBLE": 0x10000000,
    "WS_CAPTION": 0x00C00000,
    "WS_BORDER": 0x00800000,
    "WS_SYSMENU": 0x00080000,
    "WS_GROUP": 0x00020000,
    "WS_TABSTOP": 0x00010000,
    "DS_MODALFRAME": 0x80,
    "DS_SETFONT": 0x40,
    "ES_READONLY": 0x800,
    "ES_AUTOHSCROLL": 0x80,
    "ES_RIGHT": 0x2,
    "BS_PUSHLIKE": 0x1000,
    "BS_AUTOCHECKBOX": 0x3,
    "SS_CENTERIMAGE": 0x200,
    "SS_RIGHT": 0x2,
    "SS_CENTER": 0x1,
    "SS_LEFT": 0x0,
    "TBS_NOTICKS": 0x10,
    "TBS_BOTH": 0x8,
    "WS_EX_RIGHT": 0x1000,
}


def style_of(names):
    return sum(STYLES[name] for name in names)


def expected_controls(template):
    """The template's controls as the resource script has them: class,
    identifier, text, x, y, cx, cy, style, extended style."""
    return [
        (
            c.window_class.upper() if c.window_class != "msctls_trackbar32" else c.window_class,
            c.id,
            c.text,
            c.x,
            c.y,
            c.width,
            c.height,
            style_of(c.styles),
            style_of(c.ex_styles),
        )
        for c in template.controls
    ]


ORDINAL_CLASSES = {0x80: "BUTTON", 0x81: "EDIT", 0x82: "STATIC"}


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def align(self, n):
        self.pos = (self.pos + n - 1) // n * n

    def string(self):
        end = self.pos
        while self.data[end : end + 2] != b"\0\0":
            end += 2
        text = self.data[self.pos : end].decode("utf-16-le")
        self.pos = end + 2
        return text

    def sz_or_ord(self):
        first = struct.unpack_from("<H", self.data, self.pos)[0]
        if first == 0:
            self.pos += 2
            return ""
        if first == 0xFFFF:
            self.pos += 2
            return self.take("H")
        return self.string()


def resources(pe):
    """{(type, name): {language: bytes}} for every resource."""
    found = {}
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for rtype in directory.entries if directory else []:
        for name in rtype.directory.entries:
            for lang in name.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                key = (
                    rtype.id if rtype.id is not None else str(rtype.name),
                    name.id if name.id is not None else str(name.name),
                )
                found.setdefault(key, {})[lang.id] = data
    return found


def only_en_us(found, key):
    langs = found.get(key, {})
    expect_eq(f"languages of resource {key}", [LANG_EN_US], sorted(langs))
    return langs.get(LANG_EN_US)


def check_dialog(data, template):
    r = Reader(data)
    version, signature, help_id, ex_style, style, count = r.take("HHIIIH")
    expect_eq("dialog version and signature", (1, 0xFFFF), (version, signature))
    expect_eq("dialog help id and extended style", (0, 0), (help_id, ex_style))
    expect_eq("dialog style", hex(0x80C800C0), hex(style))
    expect_eq("dialog rectangle", (0, 0, template.width, template.height), r.take("hhhh"))
    expect_eq("dialog menu", "", r.sz_or_ord())
    expect_eq("dialog class", "", r.sz_or_ord())
    expect_eq("dialog caption", template.caption, r.string())
    expect_eq("dialog font size, weight, italic, charset", (8, 0, 0, 0), r.take("HHBB"))
    expect_eq("dialog font", "MS Sans Serif", r.string())
    expected = expected_controls(template)
    expect_eq("number of controls", len(expected), count)
    for index in range(count):
        r.align(4)
        help_id, ex_style, style = r.take("III")
        x, y, cx, cy = r.take("hhhh")
        ident = r.take("i")
        cls = r.sz_or_ord()
        # The resource compiler may store the predefined classes as ordinals.
        if isinstance(cls, int):
            cls = ORDINAL_CLASSES.get(cls, cls)
        elif cls.upper() in ORDINAL_CLASSES.values():
            cls = cls.upper()
        elif cls.lower() == "msctls_trackbar32":
            cls = cls.lower()  # windres upper-cases it; class names ignore case
        text = r.sz_or_ord()
        extra = r.take("H")
        r.pos += extra
        seen = (cls, ident, text, x, y, cx, cy, style, ex_style)
        if index < len(expected):
            want = expected[index]
            expect_eq(
                f"control {index + 1} (class, id, text, x, y, cx, cy, style, exstyle)",
                tuple(hex(v) if i >= 7 else v for i, v in enumerate(want)),
                tuple(hex(v) if i >= 7 else v for i, v in enumerate(seen)),
            )
        expect_eq(f"control {index + 1} help id and creation data", (0, 0), (help_id, extra))


def check_icons(found, ico_path):
    group = only_en_us(found, (pefile.RESOURCE_TYPE["RT_GROUP_ICON"], 102))
    if group is None:
        return
    reserved, kind, count = struct.unpack_from("<HHH", group)
    expect_eq("icon group header", (0, 1, 2), (reserved, kind, count))
    expect_eq(
        "icon groups in the exe",
        [102],
        [n for (t, n) in found if t == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]],
    )
    ico = open(ico_path, "rb").read()
    for i in range(count):
        w, h, colours, _, planes, bits, size, icon_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * i
        )
        want = 32 if i == 0 else 16
        expect_eq(
            f"icon image {i + 1} size, colours, planes, bits",
            (want, want, 16, 1, 4),
            (w, h, colours, planes, bits),
        )
        image = only_en_us(found, (pefile.RESOURCE_TYPE["RT_ICON"], icon_id))
        if image is None:
            continue
        _, iw, ih, _, ibits = struct.unpack_from("<IiiHH", image)
        expect_eq(f"icon image {i + 1} bitmap", (want, 2 * want, 4), (iw, ih, ibits))
        mask = image[40 + 64 + want * want // 2 :]
        check(set(mask) <= {0}, f"icon image {i + 1} mask", "all clear", "set bits")
        offset = struct.unpack_from("<I", ico, 6 + 16 * i + 12)[0]
        expect_eq(
            f"icon image {i + 1} equals res/wavelength.ico",
            True,
            ico[offset : offset + len(image)] == image,
        )


def version_strings(data):
    """The string table entries of a VS_VERSIONINFO block."""
    strings = {}

    def walk(pos, end, depth):
        while pos < end:
            length, value_length, kind = struct.unpack_from("<HHH", data, pos)
            r = Reader(data)
            r.pos = pos + 6
            key = r.string()
            r.align(4)
            if depth == 3:
                strings[key] = (
                    data[r.pos : r.pos + 2 * value_length].decode("utf-16-le").rstrip("\0")
                )
            elif depth == 2:
                strings.setdefault("#tables", []).append(key)
            if depth < 3 and key not in ("VarFileInfo", "Translation"):
                walk(r.pos + (value_length if depth == 0 else 0), pos + length, depth + 1)
            if key == "Translation":
                strings["#translation"] = struct.unpack_from("<HH", data, r.pos)
            if key == "VarFileInfo":
                walk(r.pos, pos + length, 3)
            pos = (pos + length + 3) // 4 * 4

    walk(0, len(data), 0)
    return strings


def check_version(data, version, title):
    r = Reader(data)
    r.pos = 6
    expect_eq("version block key", "VS_VERSION_INFO", r.string())
    r.align(4)
    fixed = struct.unpack_from("<13I", data, r.pos)
    expect_eq("fixed file info signature", hex(0xFEEF04BD), hex(fixed[0]))
    major, minor, patch, tweak = (int(part) for part in version.split("."))
    numbers = (major << 16 | minor, patch << 16 | tweak)
    expect_eq("file version", numbers, (fixed[2], fixed[3]))
    expect_eq("product version", numbers, (fixed[4], fixed[5]))
    expect_eq("flags mask, flags, OS, type, subtype", (0x3F, 0, 0x40004, 1, 0), fixed[6:11])
    strings = version_strings(data)
    expect_eq("string tables", ["040904b0"], strings.pop("#tables", None))
    expect_eq("translation", (0x0409, 1200), strings.pop("#translation", None))
    strings.pop("Translation", None)
    expect_eq(
        "Comments",
        "calculates audio wavelength based on speed of sound divided by frequency in hertz",
        strings.get("Comments"),
    )
    commas = ", ".join(version.split("."))
    expect_eq("FileVersion", commas, strings.get("FileVersion"))
    expect_eq("ProductVersion", commas, strings.get("ProductVersion"))
    for key, expected in (
        ("CompanyName", f"The {title} developers"),
        ("FileDescription", title),
        ("InternalName", "wavelength"),
        ("LegalCopyright", f"Copyright (C) 2026 The {title} developers"),
        ("OriginalFilename", "wavelength.exe"),
        ("ProductName", title),
    ):
        expect_eq(f"version string {key}", expected, strings.get(key))
    expect_eq("version string names", 9, len(strings))


def check_pe(pe):
    expect_eq("machine", hex(0x14C), hex(pe.FILE_HEADER.Machine))
    expect_eq("optional header magic (PE32)", hex(0x10B), hex(pe.OPTIONAL_HEADER.Magic))
    expect_eq("subsystem (GUI)", 2, pe.OPTIONAL_HEADER.Subsystem)
    imports = {
        entry.dll.decode().lower(): [i.name.decode() for i in entry.imports if i.name]
        for entry in pe.DIRECTORY_ENTRY_IMPORT
    }
    check(
        set(imports) <= {"kernel32.dll", "user32.dll", "comctl32.dll", "msvcrt.dll"},
        "imported DLLs",
        "only kernel32, user32, comctl32, msvcrt",
        sorted(imports),
    )
    # Number conversion and formatting come from mingw's own C99 code linked
    # into the exe, never from the old runtime's less exact functions.
    inexact = {
        "strtod",
        "atof",
        "sprintf",
        "snprintf",
        "_snprintf",
        "vsnprintf",
        "_vsnprintf",
        "vsprintf",
    } & set(imports.get("msvcrt.dll", []))
    expect_eq("number functions taken from msvcrt", [], sorted(inexact))


def check_hardening(pe):
    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    for bit, name in ((0x0040, "DYNAMICBASE"), (0x0100, "NXCOMPAT"), (0x0400, "NO_SEH")):
        expect_eq(f"DllCharacteristics {name}", hex(bit), hex(characteristics & bit))
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]
    ]
    check(relocations.Size > 0, "base relocation directory", "non-empty", relocations.Size)
    write, execute = 0x80000000, 0x20000000
    for section in pe.sections:
        name = section.Name.rstrip(b"\0").decode(errors="replace")
        check(
            section.Characteristics & (write | execute) != (write | execute),
            f"section {name}",
            "not both writable and executable",
            hex(section.Characteristics),
        )
    expect_eq("header timestamp", 0, pe.FILE_HEADER.TimeDateStamp)


def main():
    exe, ico, version, resource_facts = sys.argv[1:5]
    template = dialog_template.read(os.path.join(ROOT, "res", "wavelength.rc"), resource_facts)
    pe = pefile.PE(exe)
    check_pe(pe)
    check_hardening(pe)
    found = resources(pe)
    expect_eq("manifests", [], [k for k in found if k[0] == pefile.RESOURCE_TYPE["RT_MANIFEST"]])
    expect_eq(
        "resource types",
        sorted(["RT_ICON", "RT_GROUP_ICON", "RT_DIALOG", "RT_VERSION"]),
        sorted(pefile.RESOURCE_TYPE.get(t, str(t)) for t in {k[0] for k in found}),
    )
    dialog = only_en_us(found, (pefile.RESOURCE_TYPE["RT_DIALOG"], 101))
    if dialog:
        check_dialog(dialog, template)
    check_icons(found, ico)
    version_block = only_en_us(found, (pefile.RESOURCE_TYPE["RT_VERSION"], 1))
    if version_block:
        check_version(version_block, version, template.caption)
    for failure in failures:
        print("FAIL", failure)
    print(f"check_exe: {'FAILED' if failures else 'all checks passed'} ({len(failures)} failures)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
