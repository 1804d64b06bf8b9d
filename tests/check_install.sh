#!/usr/bin/env bash
# Installs a build with --strip into a temporary prefix and checks that
# exactly the command-line tool, its manual page, its bash completion and
# its copyright and changelog arrive, the tool stripped; that the page
# renders without a warning and documents every option --help lists, each
# with its short form; and that the completion offers every option and the
# values of those that take a name.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --strip --prefix "$prefix" >/dev/null
listed=$(cd "$prefix" && find . -type f -o -type l | sort | tr '\n' ' ')
expected="./bin/wavelength-table ./share/bash-completion/completions/wavelength-table"
expected+=" ./share/doc/wavelength-table/changelog.gz ./share/doc/wavelength-table/copyright"
expected+=" ./share/man/man1/wavelength-table.1.gz "
[ "$listed" = "$expected" ] || fail "installed $listed, expected $expected"
tool=$prefix/bin/wavelength-table
if readelf -S "$tool" | grep -qE '\.(symtab|debug_info|comment)'; then
    fail "the installed tool is not stripped: $(readelf -S "$tool" | grep -oE '\.(symtab|debug_\w+|comment)' | tr '\n' ' ')"
fi

page=$prefix/share/man/man1/wavelength-table.1.gz
warnings=$( { zcat "$page" | groff -ww -z -man; MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
wide=$(awk 'length > 80' <<<"$rendered")
[ -z "$wide" ] || fail "the manual page has lines wider than 80 columns: $wide"
# Each option --help lists has an entry of its own under OPTIONS, with its short form.
options_section=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$rendered")
completion=$(bash -c ". '$prefix/share/bash-completion/completions/wavelength-table';
    COMP_WORDS=(wavelength-table --); COMP_CWORD=1; _wavelength_table; echo \"\${COMPREPLY[*]}\"")
for entry in $("$tool" --help | grep -oE '^  -[a-zA-Z], --[a-z-]+' | tr -d ' '); do
    short=${entry%%,*} long=${entry#*,}
    grep -qE -- "^ +$short, $long( |\$)" <<<"$options_section" ||
        fail "the manual page's OPTIONS has no entry for $short, $long"
    grep -qw -- "$long" <<<"$completion" || fail "bash does not complete $long"
done
# The values of the options that take a name, after a space or an equals sign.
completes() { # completes EXPECTED WORD...: what bash offers for the last word
    local offered
    offered=$(bash -c ". '$prefix/share/bash-completion/completions/wavelength-table';
        COMP_WORDS=(wavelength-table \"\$@\"); COMP_CWORD=\$#; _wavelength_table;
        echo \"\${COMPREPLY[*]}\"" completes "${@:2}")
    [ "$offered" = "$1" ] || fail "bash completes '${*:2}' as '$offered', expected '$1'"
}
# The units' names as the build's page_facts.json has them, all or those
# that start with a prefix.
units() {
    /usr/bin/python3 -c 'import json, sys
names = [u["name"] for u in json.load(open(sys.argv[1]))["units"]]
print(" ".join(n for n in names if n.startswith(sys.argv[2])))' "$build/page_facts.json" "$1"
}
completes "$(units "")" --unit =
completes "$(units m)" --unit m
completes "json jsonl" --format = js
completes "44100 48000" --samples 4
completes "1 2 3 4 5 6 7 8" --row ""
completes "" 440
completes "$(units m)" --un m
completes "" -- --r
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section section"
done
# Every exit status the tool names, the page names too.
for status in 0 1 2 3 4; do
    grep -qE "^       $status( |\$)" <<<"$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$rendered")" ||
        fail "the manual page's EXIT STATUS has no entry for $status"
done
"$tool" --version | grep -qx "wavelength-table [0-9.]*" ||
    fail "the installed tool does not print its version"
[ "$failures" -eq 0 ] && echo "installed exactly: $listed; the tool stripped, the manual page documents every option"
