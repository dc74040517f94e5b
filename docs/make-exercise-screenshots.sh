#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the exercise window (File > Stretch, Ctrl+T) under Xvfb with
# openbox, each in a private HOME and program folder: as it opens, with a company picture
# (COMPANY.BMP beside the program, made here with the language's "Your Company"), and with the
# question at the end of a one-minute exercise time, which takes about 70 s.
#   [LANGUAGE=de] docs/make-exercise-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"

case "$SHOT_LANG" in
de) company="Ihre Firma" ;;
fr) company="Votre entreprise" ;;
*) company="Your Company" ;;
esac

shot() { # name exercise-minutes wait-seconds with-company-picture
    local name="$1" minutes="$2" wait="$3" picture="$4"
    local work
    work="$(mktemp -d)"
    mkdir -p "$work/prog" "$work/home/config/Pausaro" "$work/home/run"
    chmod 700 "$work/home/run"
    cp "$BUILD/psaro/psaro" "$work/prog/"
    if [ "$picture" = yes ]; then
        convert -size 84x305 gradient:'#1d5c8a'-'#3f9f6f' -rotate -90 -bordercolor white -border 4 \
            -fill white -font DejaVu-Sans-Bold -pointsize 28 -gravity center -annotate +0+0 "$company" \
            "BMP3:$work/prog/COMPANY.BMP"
    fi
    printf '[Psaro]\nUsedBefore=Yes\nTimer=30\nExerciseTime=%s\nSound=No\n' "$minutes" \
        >"$work/home/config/Pausaro/PSARO.INI.conf"
    cat >"$work/session.sh" <<SESSION
#!/bin/sh
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/home/run
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$work/prog/psaro" >/dev/null 2>&1 &
P=\$!
sleep 3
xdotool key ctrl+t
sleep $wait
import -frame -window "\$(xdotool getactivewindow)" "$OUT/$name.png"
kill -TERM \$P 2>/dev/null || true
sleep 1
SESSION
    chmod +x "$work/session.sh"
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh"
    rm -rf "$work"
}

shot exercises 5 2 no &
shot exercises-company 5 2 yes &
shot exercises-question 1 62 no &
wait
echo "screenshots in $OUT"
