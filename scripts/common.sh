# Shared by the run and test scripts: installs what is missing and prepares
# a throw-away Wine prefix. Sourced, not run.

WL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build and the tests need; name:arch where it matters.
WL_PACKAGES=(
    cmake make g++ clang clang-format libclang-rt-14-dev libbenchmark-dev
    python3 python3-pefile black
    g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
    googletest
    wine wine32:i386 fonts-wine xvfb xauth x11-utils imagemagick
    groff-base man-db unzip gzip dpkg-dev lintian mmdebstrap
    emscripten chromium chromium-driver python3-selenium
    firefox-esr webkit2gtk-driver python3-websockets python3-pil binaryen terser cleancss
)

# Debian's emscripten finds its node modules (acorn) there when the node on
# PATH is not Debian's own.
if [ -d /usr/share/nodejs ]; then
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

# The project's Python modules (res/: the template's reader, the icon's
# drawing), for the generators and the tests the scripts run.
export PYTHONPATH="$WL_ROOT/res${PYTHONPATH:+:$PYTHONPATH}"

wl_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: need root or sudo to run: $*" >&2
        return 1
    fi
}

wl_missing_packages() {
    local pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = installed ] || echo "$pkg"
    done
}

# Installs what is missing; does nothing when everything is there.
wl_ensure_packages() {
    local missing
    missing=$(wl_missing_packages "${WL_PACKAGES[@]}" "$@")
    [ -z "$missing" ] && return 0
    echo "== installing: $(echo $missing)"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        wl_as_root dpkg --add-architecture i386
    fi
    wl_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    wl_as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends $missing
}

# The browser tests' npm packages, exactly as the lock file pins them.
wl_ensure_npm_packages() {
    if ! command -v npm >/dev/null 2>&1; then
        wl_ensure_packages npm
    fi
    local lock="$WL_ROOT/tests/web/package-lock.json"
    local installed="$WL_ROOT/tests/web/node_modules/.package-lock.json"
    if [ ! -f "$installed" ] || [ "$lock" -nt "$installed" ]; then
        echo "== installing the browser tests' npm packages"
        (cd "$WL_ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# How long the Wine server stays after the last program ends: a lane's
# programs come one after another; a run killed leaves no server for long.
WL_WINE_SERVER_SECONDS=120

# A fresh Wine prefix under a temporary folder, removed by wl_wine_cleanup.
# Every Wine program runs in one virtual desktop, which draws the window
# frames itself: Xvfb has no window manager.
wl_wine_prefix() {
    WL_WINE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-wine.XXXXXX")
    export WINEPREFIX="$WL_WINE_TMP/prefix"
    export WINEARCH=win32
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    wineboot --init >/dev/null 2>&1 || true
    # Wine draws the caption buttons with Marlett; a new prefix lacks it.
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
    # One server for the whole run, its services started here, reading and
    # writing nothing: else each program's first start launches them, they
    # hold its output pipes open, and whoever reads its output waits until
    # the server ends, seconds after every program.
    wineserver -p"$WL_WINE_SERVER_SECONDS" </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

wl_wine_cleanup() {
    if [ -n "${WL_WINE_TMP:-}" ]; then
        wineserver -k >/dev/null 2>&1 || true
        rm -rf "$WL_WINE_TMP"
    fi
}

# wl_build_release SOURCE: builds, in SOURCE/build, what a release holds: the
# Windows programs, the browser page and the command-line tool's preset,
# side by side.
wl_build_release() {
    local jobs=$(( ($(nproc) + 2) / 3 )) status=0
    (cd "$1" && cmake --preset windows -DWL_BUILD_TESTS=OFF -DWL_BUILD_BENCHMARKS=OFF >/dev/null &&
        cmake --build --preset windows --target wavelength wavelength-table -j "$jobs" >/dev/null) &
    local windows=$!
    (cd "$1" && cmake --preset web -DWL_BUILD_TESTS=OFF >/dev/null &&
        cmake --build --preset web --target wavelength -j "$jobs" >/dev/null) &
    local web=$!
    (cd "$1" && cmake --preset tool >/dev/null && cmake --build --preset tool -j "$jobs" >/dev/null) ||
        status=1
    wait "$windows" || status=1
    wait "$web" || status=1
    return "$status"
}

# The browser engines the page is tested in.
WL_ENGINES=(chromium firefox webkit)

# wl_in_engine ENGINE COMMAND...: runs a browser test in that engine
# (WL_ENGINE); WebKit's MiniBrowser, which has no headless mode, in an X
# display of its own, large enough for every window size the tests ask for.
wl_in_engine() {
    local engine=$1
    shift
    if [ "$engine" = webkit ]; then
        WL_ENGINE=$engine xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$@"
    else
        WL_ENGINE=$engine "$@"
    fi
}
