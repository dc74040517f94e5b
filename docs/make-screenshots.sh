#!/usr/bin/env bash
# Takes the README's screenshots of psaro under Xvfb with openbox, each in a private HOME.
#   [LANGUAGE=de] docs/make-screenshots.sh [build dir]
# The break shots wait for a one-minute break to fall due, so the whole run takes about 70 s.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

shot() { # name wait-seconds settings...
    local name="$1" wait="$2"
    shift 2
    local home
    home="$(mktemp -d)"
    mkdir -p "$home/config/Pausaro" "$home/run"
    chmod 700 "$home/run"
    {
        echo "[Psaro]"
        echo "UsedBefore=Yes"
        echo "ExerciseTime=5"
        echo "Sound=No"
        for kv in "$@"; do echo "$kv"; done
    } >"$home/config/Pausaro/PSARO.INI.conf"
    cat >"$home/session.sh" <<SESSION
#!/bin/sh
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$BUILD/psaro/psaro" >/dev/null 2>&1 &
sleep $wait
import -window root "$OUT/$name.png"
kill -TERM \$! 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$home/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$home/session.sh"
    rm -rf "$home"
}

shot main-normal 3 Timer=30 &
shot main-strip-left 3 Timer=30 Align=Left &
shot main-strip-right 3 Timer=30 Align=Right &
shot break-prompt 62 Timer=1 &
shot break-maximised 66 Timer=1 Maximise=Yes &
wait
echo "screenshots in $OUT"
