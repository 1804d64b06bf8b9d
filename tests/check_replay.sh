#!/usr/bin/env bash
# One seeded list of user actions, replayed on the exe under Wine and on the
# page in each browser engine: after every action both must show the same 32 texts,
# slider position and pressed toggle (and each what the shared model
# expects). Drags go to positions that both sliders reach.
# Usage: check_replay.sh [SEED [EVENTS]]; run from the test script (Wine's
# prefix and display set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seed=${1:-20261222}
events=${2:-300}
page=$root/build/web/wavelength.html
exe=$root/build/windows/wavelength.exe
tool=$root/build/native/tests/model/expected_state_tool
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wavelength-replay.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

source "$root/scripts/common.sh"
exe_slider=$(wine "$root/build/windows/tests/e2e/e2e.exe" geometry "$exe" | tr -d '\r' |
    sed -n 's/^slider //p')
status=0
for engine in "${WL_ENGINES[@]}"; do
    page_slider=$(wl_in_engine "$engine" /usr/bin/python3 "$root/tests/web/soak.py" geometry \
        "$page")
    echo "sliders (width:channel:thumb, px): the exe's $exe_slider, the page's in $engine" \
        "$page_slider"
    # One list of actions and the exe's record of it for each page slider.
    actions=$scratch/actions-$page_slider.txt record=$scratch/exe-record-$page_slider.txt
    if [ ! -f "$record" ]; then
        "$tool" actions "$seed" "$events" "$exe_slider" "$page_slider" >"$actions"
        echo "$(wc -l <"$actions") actions from seed $seed, $events events"
        wine "$root/build/windows/tests/e2e/e2e.exe" replay "$exe" "$actions" "$record" || status=1
    fi
    wl_in_engine "$engine" /usr/bin/python3 "$root/tests/web/soak.py" replay "$page" "$tool" \
        "$actions" "$record" || status=1
done
exit "$status"
