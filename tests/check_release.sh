#!/usr/bin/env bash
# Makes two releases in two folders, one packaged from the builds in build/
# and one from a copy of the work tree built afresh elsewhere, and checks
# that every file of the two is the same byte for byte (so the exe, the page
# and the tool are the same whatever folder they are built in) and that
# SHA256SUMS holds; then unpacks the Windows zip into a fresh Wine prefix, as
# a Windows user would, and checks that its wavelength.exe starts in the
# start state and that its wavelength-table.exe prints the default table;
# and unpacks the web zip and serves it: it installs, works offline, takes a
# new version and keeps to its content security policy, and the Windows
# zip's wavelength.html works from disk (tests/web/test_app.py), in each
# browser engine; and checks the Debian package (tests/check_package.sh).
# Needs the windows, web and tool presets' builds (the Windows build's
# e2e.exe among them), the native wavelength-table and expected_state_tool,
# and an X display for Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-release-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$root/scripts/release" --builds "$root/build" "$scratch/first" >/dev/null
mkdir "$scratch/tree"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - -cf -) | tar -xf - -C "$scratch/tree"
wl_build_release "$scratch/tree"
"$root/scripts/release" --builds "$scratch/tree/build" "$scratch/second-copy" >/dev/null
for file in "$scratch"/first/*; do
    name=$(basename "$file")
    if cmp -s "$file" "$scratch/second-copy/$name"; then
        echo "reproducible: $name ($(stat -c %s "$file") bytes)"
    else
        fail "the release of the builds in build/ and one built afresh in another folder differ in $name"
    fi
done
(cd "$scratch/first" && sha256sum -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
[ "$(wc -l <"$scratch/first/SHA256SUMS")" -eq 4 ] || fail "SHA256SUMS does not hold four entries"

# The package's check, in roots of its own, runs beside the zips' checks;
# its output follows theirs.
"$root/tests/check_package.sh" "$scratch"/first/wavelength-table_*_amd64.deb \
    "$scratch"/first/wavelength-*-src.tar.gz >"$scratch/package.log" 2>&1 &
package=$!

zip=$(ls "$scratch"/first/wavelength-*-win32.zip)
mkdir "$scratch/unpacked"
unzip -q "$zip" -d "$scratch/unpacked"
folder=$(ls -d "$scratch"/unpacked/wavelength-*-win32)
listed=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
expected="./LICENSE.txt ./README.txt ./wavelength-table.exe ./wavelength.exe ./wavelength.html "
[ "$listed" = "$expected" ] || fail "the zip holds $listed, expected $expected"
for text in README.txt LICENSE.txt; do
    if [ "$(grep -c $'\r$' "$folder/$text")" -ne "$(wc -l <"$folder/$text")" ]; then
        fail "$text has lines without CRLF"
    fi
done

web_zip=$(ls "$scratch"/first/wavelength-*-web.zip)
mkdir "$scratch/unpacked-web"
unzip -q "$web_zip" -d "$scratch/unpacked-web"
site=$(ls -d "$scratch"/unpacked-web/wavelength-*-web)
listed=$(cd "$site" && find . -type f | sort | tr '\n' ' ')
expected="./apple-touch-icon.png ./icon-192.png ./icon-512.png ./icon-maskable-512.png"
expected+=" ./index.html ./manifest.webmanifest ./sw.js "
[ "$listed" = "$expected" ] || fail "the web zip holds $listed, expected $expected"
(cd "$site" && for file in *; do echo "  $file: $(stat -c %s "$file") bytes"; done)
for engine in "${WL_ENGINES[@]}"; do
    echo "-- the web app and the page from disk in $engine"
    wl_in_engine "$engine" /usr/bin/python3 "$root/tests/web/test_app.py" "$site" \
        "$folder/wavelength.html" "$root/build/native/tests/model/expected_state_tool" \
        "$root/build/web/web/shell.html" "$root/build/web/web/wavelength.wasm" ||
        fail "the web zip's app, or the Windows zip's page from disk, in $engine"
done

# A fresh prefix, as on a machine that never ran the program.
wl_wine_prefix
trap 'wl_wine_cleanup; rm -rf "$scratch"' EXIT
wine "$root/build/windows/tests/e2e/e2e.exe" smoke "$folder/wavelength.exe" ||
    fail "the unpacked wavelength.exe"
if [ "$(wine "$folder/wavelength-table.exe")" = "$("$root/build/native/wavelength-table")" ]; then
    echo "the unpacked wavelength-table.exe prints the default table"
else
    fail "the unpacked wavelength-table.exe prints another table than the native build"
fi
echo "-- the Debian package"
package_status=0
wait "$package" || package_status=$?
cat "$scratch/package.log"
[ "$package_status" -eq 0 ] || fail "the Debian package"
[ "$failures" -eq 0 ]
