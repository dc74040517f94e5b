#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the Quick Tour beside each window it explains, and of the About
# box, under Xvfb with openbox, each in a private HOME.
#   [LANGUAGE=de] docs/make-tour-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

shot() { # name used-before keys...
    local name="$1" used="$2"
    shift 2
    local home
    home="$(mktemp -d)"
    mkdir -p "$home/config/Pausaro" "$home/run"
    chmod 700 "$home/run"
    {
        echo "[Psaro]"
        [ "$used" = yes ] && echo "UsedBefore=Yes"
        echo "Timer=30"
        echo "ExerciseTime=5"
        echo "Sound=No"
    } >"$home/config/Pausaro/PSARO.INI.conf"
    cat >"$home/session.sh" <<SESSION
#!/bin/sh
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$BUILD/psaro/psaro" >/dev/null 2>&1 &
sleep 3
for k in $*; do xdotool key "\$k"; sleep 0.6; done
# The arrow has blinked twice and stays.
sleep 2
import -window root "$OUT/$name.png"
kill -TERM \$! 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$home/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$home/session.sh"
    rm -rf "$home"
}

# Continue (Return) from page 10 to the page shown.
returns() { local i; for ((i = 0; i < $1; i++)); do printf 'Return '; done; }

shot tour-main no $(returns 4) &
shot tour-settings no $(returns 11) &
shot tour-exercises no $(returns 13) &
shot tour-statistics no $(returns 15) &
# Help > About: up from the first item past Quick Tour, whether or not Ergovana is in the menu.
shot about yes "alt+$(shot_key "&Help")" Up Up Return &
wait
echo "screenshots in $OUT"
