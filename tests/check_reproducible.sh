#!/usr/bin/env bash
# Builds wavelength.exe from two copies of the work tree in two different
# folders and checks that the two exes are byte for byte the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-repro.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

for copy in first second-copy; do
    mkdir -p "$scratch/$copy"
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - -cf -) | tar -xf - -C "$scratch/$copy"
    (cd "$scratch/$copy" && cmake --preset windows -DWL_BUILD_TESTS=OFF >/dev/null &&
        cmake --build --preset windows --target wavelength -j "$(nproc)" >/dev/null)
done
a="$scratch/first/build/windows/wavelength.exe"
b="$scratch/second-copy/build/windows/wavelength.exe"
if cmp "$a" "$b"; then
    echo "reproducible: both builds give $(sha256sum <"$a" | cut -c1-16)… ($(stat -c %s "$a") bytes)"
else
    echo "FAIL: two builds of the same tree differ" >&2
    exit 1
fi
