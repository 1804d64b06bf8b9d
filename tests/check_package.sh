#!/usr/bin/env bash
# The Debian package of wavelength-table: lintian, Debian's own checker, has
# nothing to say of it (no error, warning or even information); and in a
# fresh Debian root that mmdebstrap makes, it installs with apt, runs,
# shows its manual page, completes its options in bash and, purged, leaves
# no file behind. Then, in another fresh root with nothing but CMake and a
# C++ compiler (and make, which apt brings with cmake), the source builds
# the tool with the tool preset.
# Usage: check_package.sh PACKAGE.deb SOURCE.tar.gz   (as root: mmdebstrap chroots)
set -euo pipefail
deb=$(realpath "$1")
source_archive=$(realpath "$2")
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if said=$(lintian --allow-root --info --display-info --pedantic --fail-on error,warning,info \
    "$deb" 2>&1); then
    echo "lintian $(lintian --version | sed 's/^Lintian v//'): nothing to say of $(basename "$deb")"
else
    fail "lintian on $(basename "$deb"):"
    echo "$said"
fi

# Runs in the new root ($1) once Debian is in it, with the package in /tmp.
cat >"$scratch/use-the-package" <<'EOF'
#!/bin/sh
set -eu
root=$1 deb=/tmp/$2
files() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
        -o -path ./tmp -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
        -o -path ./var/log \) -prune -o -print | sort)
}
files >"$root/tmp/before"
in_root() { chroot "$root" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
quietly() { "$@" >"$root/tmp/said" 2>&1 || { cat "$root/tmp/said"; return 1; }; }
quietly in_root apt-get install --yes --quiet=2 "$deb"
echo "installed: $(in_root dpkg-query -W -f '${Package} ${Version}, depends on ${Depends}' wavelength-table)"
in_root wavelength-table 450 --row 3 --format csv | head -n 2
in_root sh -c 'wavelength-table 100 --unit delay --format json' | grep -q '"fundamental": 100'
in_root sh -c 'seq 20 10 40 | wavelength-table - --format csv' | grep -c '^40,N \* 8,320,' |
    grep -qx 1
page=$(in_root sh -c 'MANWIDTH=80 man wavelength-table 2>/dev/null')
echo "$page" | grep -q '^EXIT STATUS' || { echo "FAIL: man wavelength-table shows no page"; exit 1; }
echo "man wavelength-table: $(echo "$page" | wc -l) lines"
completed=$(in_root bash -c '. /usr/share/bash-completion/completions/wavelength-table;
    COMP_WORDS=(wavelength-table --unit fee); COMP_CWORD=2; _wavelength_table; echo "${COMPREPLY[*]}"')
[ "$completed" = feet ] || { echo "FAIL: bash completes --unit fee as '$completed'"; exit 1; }
echo "bash completes --unit fee to $completed"
quietly in_root apt-get purge --yes --quiet=2 wavelength-table
files >"$root/tmp/after"
if ! diff "$root/tmp/before" "$root/tmp/after"; then
    echo "FAIL: the purged package left files behind (above)"
    exit 1
fi
echo "purged: not a file left behind"
EOF
chmod +x "$scratch/use-the-package"
name=$(basename "$deb")
if mmdebstrap --quiet --variant=apt --include=man-db,bash "$suite" /dev/null \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook="'$scratch/use-the-package' \"\$1\" '$name'"; then
    echo "in a fresh Debian $suite root: installed, used and purged"
else
    fail "the package in a fresh Debian $suite root"
fi

# Builds with the tool preset where only CMake and a C++ compiler are.
cat >"$scratch/build-the-tool" <<'EOF'
#!/bin/sh
set -eu
root=$1 archive=/tmp/$2
mkdir "$root/tmp/src"
tar -xzf "$root/$archive" -C "$root/tmp/src" --strip-components=1
chroot "$root" sh -c 'cd /tmp/src && cmake --preset tool >/dev/null &&
    cmake --build --preset tool >/dev/null && build/tool/wavelength-table --version'
chroot "$root" sh -c 'cd /tmp/src && cmake --install build/tool --strip --prefix /tmp/prefix' |
    sed -n 's/^-- Installing: /installed: /p'
EOF
chmod +x "$scratch/build-the-tool"
if mmdebstrap --quiet --variant=apt --include=cmake,make,g++ "$suite" /dev/null \
    --customize-hook="copy-in '$source_archive' /tmp" \
    --customize-hook="'$scratch/build-the-tool' \"\$1\" '$(basename "$source_archive")'"; then
    echo "in a fresh Debian $suite root with only cmake, make and g++: the tool preset builds"
else
    fail "the tool preset where only cmake, make and g++ are"
fi
[ "$failures" -eq 0 ]
