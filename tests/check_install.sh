#!/usr/bin/env bash
# Installs the native build into a temporary prefix and checks that exactly
# the command-line tool and its manual page arrive, that the page renders
# without a warning, and that it documents every option --help lists.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null
listed=$(cd "$prefix" && find . -type f -o -type l | sort | tr '\n' ' ')
expected="./bin/wavelength-table ./share/man/man1/wavelength-table.1 "
[ "$listed" = "$expected" ] || fail "installed $listed, expected $expected"

page=$prefix/share/man/man1/wavelength-table.1
warnings=$( { groff -ww -z -man "$page"; MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
# Each option --help lists has an entry of its own under OPTIONS.
options_section=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$rendered")
for option in $("$prefix/bin/wavelength-table" --help | grep -oE '^  --[a-z]+'); do
    grep -qE -- "^ +$option( |\$)" <<<"$options_section" ||
        fail "the manual page's OPTIONS has no entry for $option"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section section"
done
"$prefix/bin/wavelength-table" --version | grep -qx "wavelength-table [0-9.]*" ||
    fail "the installed tool does not print its version"
[ "$failures" -eq 0 ] && echo "installed exactly: $listed; the manual page documents every option"
