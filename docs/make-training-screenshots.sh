#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the training under Xvfb with openbox, each in a private HOME and
# program folder, driving the window with its access keys through xdotool.
#   docs/make-training-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="$ROOT/docs"

shot() { # name "arguments" "PSARO.INI text" "store text" keys...
    local name="$1" args="$2" ini="$3" store="$4"
    shift 4
    local work
    work="$(mktemp -d)"
    mkdir -p "$work/prog" "$work/home/config/Pausaro" "$work/home/run"
    chmod 700 "$work/home/run"
    cp "$BUILD/psaro/ergovana" "$work/prog/"
    printf '%b' "$ini" >"$work/prog/PSARO.INI"
    printf '%b' "$store" >"$work/home/config/Pausaro/PSARO.INI.conf"
    local keys=""
    for k in "$@"; do keys="$keys xdotool key --delay 80 $k;"; done
    cat >"$work/session.sh" <<SESSION
#!/bin/sh
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/home/run LC_ALL=en_GB.UTF-8
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
"$work/prog/ergovana" $args >/dev/null 2>&1 &
sleep 2
xdotool search --name Ergovana windowactivate --sync 2>/dev/null || true
$keys
sleep 1
import -window "\$(xdotool search --onlyvisible --name "^Ergovana\$" | tail -n1)" "$OUT/$name.png"
kill -TERM \$! 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$work/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh"
    rm -rf "$work"
}

next21=$(printf 'alt+n %.0s' $(seq 21))
shot training-start "/register" "" ""
shot training-page "" "" "" alt+s alt+n alt+n alt+n alt+n alt+n alt+n alt+n
shot training-contents "" "" "" alt+s alt+n alt+n
# shellcheck disable=SC2086
shot training-register "/register" \
    "[Training]\r\nUseGroups=Yes\r\nGroup1=Accounts\r\nGroup2=Sales\r\nGroup3=Warehouse\r\nContactName=Jo Bloggs\r\nContactNumber=0123 456 789\r\n" \
    "" alt+s $next21
shot training-fifth-day "/register" "" "[Cancelled]\nNumberOfTimes1=01/01/2020\nNumberOfTimes2=02/01/2020\nNumberOfTimes3=03/01/2020\nNumberOfTimes4=04/01/2020\n"
# shellcheck disable=SC2086
shot training-finish "" "" "" alt+s $next21
