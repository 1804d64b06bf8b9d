"""The dialog template of wavelength.rc, read for the page: its caption, its
size and its controls in template order, each with its identifier, window
class, style names, text and rectangle in dialog units.

It reads the statements the resource script uses: #define (of a number, a
string or a style), DIALOGEX with STYLE, CAPTION and FONT, CONTROL and the
text statements LTEXT, CTEXT and RTEXT; anything else between BEGIN and END
is an error, so that a new statement cannot go unseen. What the headers it
includes define it takes from the build's resource_facts.json, as the
preprocessor read them (resource_facts.py); identifiers() gives their
numbers to the page's build and the tests."""
import json
import re
from dataclasses import dataclass, field
from pathlib import Path

# The style a text statement gives beside its alignment.
TEXT_STATEMENTS = {"LTEXT": "SS_LEFT", "CTEXT": "SS_CENTER", "RTEXT": "SS_RIGHT"}
TEXT_STYLE = {"WS_CHILD", "WS_VISIBLE", "WS_GROUP"}


@dataclass
class Control:
    id: int
    name: str  # the identifier's name in resource.h
    window_class: str  # in lower case: the system's class names are not case-sensitive
    styles: set
    text: str
    x: int
    y: int
    width: int
    height: int
    ex_styles: set = field(default_factory=set)


@dataclass
class Template:
    caption: str
    width: int
    height: int
    controls: list


def _without_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.DOTALL)
    return re.sub(r"//[^\n]*", "", text)


def _enclosed(value):
    """Whether the parentheses around the value are one pair."""
    depth = 0
    for i, c in enumerate(value):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if depth == 0:
            return i == len(value) - 1
    return False


def _value(text):
    """A define's text with the parentheses around it taken off."""
    text = text.strip()
    while text.startswith("(") and _enclosed(text):
        text = text[1:-1].strip()
    return text


def _defines(text):
    """The resource script's own #define lines: name to its text; a define
    with no text stands for nothing."""
    return {
        name: _value(value)
        for name, value in re.findall(
            r"^[ \t]*#define[ \t]+(\w+)(?:[ \t]+(.*?))?[ \t]*$", text, re.MULTILINE
        )
    }


def _header_defines(facts_path, headers=None):
    """The defines of the headers (all where none are named) as the build's
    resource_facts.json has them from the preprocessor."""
    facts = json.loads(Path(facts_path).read_text(encoding="utf-8"))
    found = {}
    for header, defines in facts.items():
        if headers is None or header in headers:
            found.update({name: _value(text) for name, text in defines.items()})
    return found


def identifiers(facts_path, *headers):
    """The numeric defines of the headers (all where none are named):
    name to number."""
    found = {}
    for name, text in _header_defines(facts_path, headers or None).items():
        try:
            found[name] = int(text, 0)
        except ValueError:
            pass  # a text
    return found


def _split(arguments):
    """A statement's arguments at its top-level commas, strings kept whole."""
    parts = re.findall(r'"(?:[^"]|"")*"|[^,]+', arguments)
    return [p.strip() for p in parts if p.strip()]


def _string(token, defines):
    token = defines.get(token, token)
    if not (token.startswith('"') and token.endswith('"')):
        raise ValueError(f"not a string: {token}")
    return token[1:-1].replace('""', '"')


def _number(token, defines):
    token = defines.get(token, token)
    try:
        return int(token, 0)
    except ValueError:
        raise ValueError(f"not a number: {token}") from None


def _styles(token, defines):
    """The style names an expression of names joined by | stands for; NOT
    takes a name away, as the resource compiler does."""
    names = set()
    for name in (n.strip() for n in token.split("|")):
        removed = re.fullmatch(r"NOT\s+(\w+)", name)
        if removed:
            names.discard(removed.group(1))
        elif name in defines and not re.fullmatch(r"-?\d+|0x[0-9a-fA-F]+", defines[name]):
            names |= _styles(defines[name], defines)
        elif re.fullmatch(r"\w+", name):
            if name != "0":
                names.add(name)
        else:
            raise ValueError(f"not a style: {name}")
    return names


def read(script_path, facts_path):
    """The template in the resource script, with the identifiers and texts
    of the headers it includes (the build's resource_facts.json)."""
    defines = _header_defines(facts_path)
    script = _without_comments(Path(script_path).read_text(encoding="ascii"))
    defines.update(_defines(script))
    found = re.search(
        r"^\s*\w+\s+DIALOGEX\s+([^\n]+)\n(.*?)^\s*BEGIN\s*$(.*?)^\s*END\s*$",
        script,
        re.MULTILINE | re.DOTALL,
    )
    if not found:
        raise ValueError("no DIALOGEX template")
    _, _, width, height = (_number(n, defines) for n in _split(found.group(1)))
    caption = re.search(r"^\s*CAPTION\s+(.+?)\s*$", found.group(2), re.MULTILINE)
    if not caption:
        raise ValueError("the template has no CAPTION")
    controls = []
    for line in found.group(3).splitlines():
        line = line.strip()
        if not line:
            continue
        statement, rest = (line.split(None, 1) + [""])[:2]
        args = _split(rest)
        if len(args) < (8 if statement == "CONTROL" else 6):
            raise ValueError(f"a statement not on one line, or short of values: {line}")
        if statement == "CONTROL":
            text, name, window_class, style, *rect = args
            window_class = _string(window_class, defines)
            styles = _styles(style, defines)
        elif statement in TEXT_STATEMENTS:
            text, name, *rect = args
            window_class = "STATIC"
            styles = TEXT_STYLE | {TEXT_STATEMENTS[statement]}
            if len(rect) > 4:
                styles |= _styles(rect.pop(4), defines)
        else:
            raise ValueError(f"a statement the page cannot show: {line}")
        x, y, w, h = (_number(n, defines) for n in rect[:4])
        controls.append(
            Control(
                id=_number(name, defines),
                name=name,
                window_class=window_class.lower(),
                styles=styles,
                text=_string(text, defines),
                x=x,
                y=y,
                width=w,
                height=h,
                ex_styles=_styles(rect[4], defines) if len(rect) > 4 else set(),
            )
        )
    return Template(_string(caption.group(1), defines), width, height, controls)
