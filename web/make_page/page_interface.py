"""The program's interface with the page's scripts, as web/page_interface.h
lists it and page_facts writes it: the operations the module imports from
the page ("page".NAME) and the entry points it exports. The build trims the
module to it, and checks that program.js gives exactly those operations and
that the page's scripts call only those entry points, each of them."""
import json
import re
import sys
from pathlib import Path

# What the compiler and its runtime export beside the list: the memory, the
# start of a module with no main, and Asyncify's entry points.
RUNTIME_EXPORTS = [
    "memory",
    "_initialize",
    "asyncify_start_unwind",
    "asyncify_stop_unwind",
    "asyncify_start_rewind",
    "asyncify_stop_rewind",
]


def read(facts_path):
    """(imports, exports): the names the header lists, in its order."""
    facts = json.loads(Path(facts_path).read_text(encoding="utf-8"))
    return facts["imports"], facts["exports"]


def check_scripts(facts_path, program, scripts):
    """Stops the build where program.js's operations are not the imports,
    or the scripts call an entry point that is not listed, or leave one
    uncalled."""
    imports, exports = read(facts_path)
    block = re.search(r"^  const page = \{\n(.*?)^  \};$", program, re.MULTILINE | re.DOTALL)
    if not block:
        sys.exit("page_interface.py: program.js has no `const page = {...};`")
    given = re.findall(r"^    (\w+): ", block.group(1), re.MULTILINE)
    if sorted(given) != sorted(imports):
        sys.exit(
            "page_interface.py: program.js gives the operations "
            f"{sorted(given)}, the program imports {sorted(imports)}"
        )
    calls = set()
    for script in [program, *scripts]:
        calls |= set(re.findall(r'\b(?:call|forward)\("(\w+)"', script))
        calls |= set(re.findall(r"\bexports\.(\w+)", script))
    known = set(exports) | set(RUNTIME_EXPORTS)
    if calls - known:
        sys.exit(f"page_interface.py: the scripts call what the program lacks: {calls - known}")
    if set(exports) - calls:
        sys.exit(f"page_interface.py: no script calls {set(exports) - calls}")
