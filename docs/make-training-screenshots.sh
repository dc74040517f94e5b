#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the training under Xvfb with openbox, each in a private HOME and
# program folder, driving the window with its access keys through xdotool.
#   [LANGUAGE=de] docs/make-training-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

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
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/home/run LC_ALL=${SHOT_LOCALE:-en_GB.UTF-8}
${SHOT_LANG:+export LANGUAGE=$SHOT_LANG}
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
"$work/prog/ergovana" $args >/dev/null 2>&1 &
sleep 2
xdotool search --name Ergovana windowactivate --sync 2>/dev/null || true
$keys
sleep 1
import -window "\$(xdotool search --onlyvisible --name "^$(shot_title Ergovana)\$" | tail -n1)" "$OUT/$name.png"
kill -TERM \$! 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$work/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh"
    rm -rf "$work"
}

# The access keys of "Press here to &start the training" and "Move to the &Next screen".
start="alt+$(shot_key "Press here to &start the training")"
next="alt+$(shot_key "Move to the &Next screen")"
next21=$(printf "$next %.0s" $(seq 21))
# The administrator's groups and contact as a company of the language would name them.
case "$SHOT_LANG" in
de) groups="Group1=Buchhaltung\r\nGroup2=Vertrieb\r\nGroup3=Lager" contact="Erika Mustermann" ;;
fr) groups="Group1=Comptabilité\r\nGroup2=Ventes\r\nGroup3=Entrepôt" contact="Jean Dupont" ;;
*) groups="Group1=Accounts\r\nGroup2=Sales\r\nGroup3=Warehouse" contact="Jo Bloggs" ;;
esac
shot training-start "/register" "" ""
shot training-page "" "" "" "$start" "$next" "$next" "$next" "$next" "$next" "$next" "$next"
shot training-contents "" "" "" "$start" "$next" "$next"
# shellcheck disable=SC2086
shot training-register "/register" \
    "[Training]\r\nUseGroups=Yes\r\n$groups\r\nContactName=$contact\r\nContactNumber=0123 456 789\r\n" \
    "" "$start" $next21
shot training-fifth-day "/register" "" "[Cancelled]\nNumberOfTimes1=01/01/2020\nNumberOfTimes2=02/01/2020\nNumberOfTimes3=03/01/2020\nNumberOfTimes4=04/01/2020\n"
# shellcheck disable=SC2086
shot training-finish "" "" "" "$start" $next21
