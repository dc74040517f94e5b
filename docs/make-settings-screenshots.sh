#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the settings dialog under Xvfb with openbox, each in a private HOME
# and program folder: as the user opens it, its colour choice, and with the timings fixed by the
# administrator's PSARO.INI beside the program.
#   [LANGUAGE=de] docs/make-settings-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

shot() { # name "administrator's PSARO.INI text" xdotool-commands-in-the-dialog
    local name="$1" ini="$2" steps="$3"
    local work
    work="$(mktemp -d)"
    mkdir -p "$work/prog" "$work/home/config/Pausaro" "$work/home/run"
    chmod 700 "$work/home/run"
    cp "$BUILD/psaro/psaro" "$work/prog/"
    [ -n "$ini" ] && printf '%b' "$ini" >"$work/prog/PSARO.INI"
    printf '[Psaro]\nUsedBefore=Yes\nTimer=30\nExerciseTime=5\nSound=No\n' \
        >"$work/home/config/Pausaro/PSARO.INI.conf"
    cat >"$work/session.sh" <<SESSION
#!/bin/sh
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/home/run
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$work/prog/psaro" >/dev/null 2>&1 &
P=\$!
sleep 3
xdotool key ctrl+s
sleep 1.5
W=\$(xdotool getactivewindow)
$steps
# The dialog's inside, without the window manager's frame.
import -window "\$W" "$OUT/$name.png"
kill -TERM \$P 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$work/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh"
    rm -rf "$work"
}

shot settings "" "" &
# "Change Screen Colour" by the mouse: it has no access key. "$W" is the session's, not ours.
# shellcheck disable=SC2016
shot settings-colour "" 'xdotool mousemove --window "$W" 316 283 click 1; sleep 1' &
shot settings-locked "[Psaro]\r\nUseHierarchy=Yes\r\nCanChangeTimings=No\r\nSound=No\r\nPauseTime=20\r\nShowStartUp=No\r\n" "" &
wait
echo "screenshots in $OUT"
