#!/usr/bin/env bash
# Takes the README's screenshots of the statistics window under Xvfb with openbox, in a private HOME,
# over tests/fixtures/log/two-months.log (October and November 2026): a day, a month and a year,
# each chosen as "A specific ..." period, so the shots do not depend on today's date.
#   [LANGUAGE=de] docs/make-statistics-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
mkdir -p "$HOME_DIR/config/Pausaro" "$HOME_DIR/run" "$HOME_DIR/data"
chmod 700 "$HOME_DIR/run"
cp "$ROOT/tests/fixtures/log/two-months.log" "$HOME_DIR/data/TWO-MONTHS.LOG"
cat >"$HOME_DIR/config/Pausaro/PSARO.INI.conf" <<INI
[Psaro]
UsedBefore=Yes
ExerciseTime=5
Timer=30
Sound=No
Record=Yes
FileForRecording=$HOME_DIR/data/TWO-MONTHS.LOG
INI

cat >"$HOME_DIR/session.sh" <<'SESSION'
#!/bin/bash
set -u
export HOME="$SHOT_HOME" XDG_CONFIG_HOME="$SHOT_HOME/config" XDG_DATA_HOME="$SHOT_HOME/data"
export XDG_RUNTIME_DIR="$SHOT_HOME/run" QT_SCALE_FACTOR=1
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
env $SHOT_ENV "$SHOT_BUILD/psaro/psaro" >/dev/null 2>&1 &
PSARO=$!
sleep 2
main=$(xdotool search --sync --onlyvisible --name '^Pausaro' | head -1)
xdotool windowactivate --sync "$main" key ctrl+b
# A window that goes while xdotool walks the tree stops the search with BadWindow: search again.
stats=""
for _ in $(seq 40); do
    stats=$(xdotool search --onlyvisible --name "$SHOT_STATS_TITLE" 2>/dev/null | head -1)
    [ -n "$stats" ] && break
    sleep 0.5
done
[ -n "$stats" ] || { echo "no statistics window" >&2; kill -TERM $PSARO; exit 1; }
sleep 1
# Window-relative pixels of the twips layout at 96 dots per inch (15 twips a pixel).
click() { xdotool mousemove --window "$stats" "$1" "$2" click 1; sleep 0.4; }
# A date list: open it, type the item, take it.
choose() { click "$1" "$2"; xdotool type --delay 60 "$3"; xdotool key Return; sleep 0.5; }
period3() { click 33 198; } # optPeriod(2), "A specific ...:"
shot() { sleep 0.5; import -frame -window "$stats" "$SHOT_OUT/statistics-$1.png"; }

# 1 Day: 12 November 2026.
period3
choose 79 224 "12"         # cboDay: frame 765, 2205 in the frame at 120, 1005
choose 178 224 "$SHOT_NOVEMBER" # cboMonth
choose 253 224 "2026"     # cboYear
shot day
# 1 Month: November 2026.
click 104 120              # optLength(1)
period3
choose 178 224 "$SHOT_NOVEMBER"
choose 253 224 "2026"
shot month
# 1 Year: 2026.
click 175 120              # optLength(2)
period3
choose 253 224 "2026"
shot year
kill -TERM $PSARO 2>/dev/null || true
sleep 1
SESSION
chmod +x "$HOME_DIR/session.sh"
SHOT_HOME="$HOME_DIR" SHOT_BUILD="$BUILD" SHOT_OUT="$OUT" \
    SHOT_STATS_TITLE="$(shot_title "Logging statistics for Pausaro")" \
    SHOT_NOVEMBER="$(shot_tr November pausaro::log::Statistics)" \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$HOME_DIR/session.sh"
echo "screenshots in $OUT"
