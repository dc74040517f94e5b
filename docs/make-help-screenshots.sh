#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot of the help viewer under Xvfb with openbox, in a private HOME: F1 in
# the main window opens it at the main window's page.
#   [LANGUAGE=de] docs/make-help-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Pausaro" "$home/run"
chmod 700 "$home/run"
printf '[Psaro]\nUsedBefore=Yes\nTimer=30\nExerciseTime=5\nSound=No\n' >"$home/config/Pausaro/PSARO.INI.conf"
cat >"$home/session.sh" <<SESSION
#!/bin/sh
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$BUILD/psaro/psaro" >/dev/null 2>&1 &
P=\$!
sleep 3
xdotool key F1
sleep 2
import -frame -window "\$(xdotool getactivewindow)" "$OUT/help-viewer.png"
kill -TERM \$P 2>/dev/null || true
sleep 1
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$home/session.sh"
echo "screenshot in $OUT"
