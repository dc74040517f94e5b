#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up of psaro: from starting the executable until its window is mapped on a
# private Xvfb display, for a user who has used it before (settings saved, recording on).
#   bench/startup_process.sh [path/to/psaro] [runs]
# Defaults: build/psaro/psaro, 5 runs. Prints each run and the median, in milliseconds.
# Needs Xvfb and xwininfo (packages xvfb, x11-utils).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PSARO="${1:-$ROOT/build/psaro/psaro}"
RUNS="${2:-5}"
TIMEOUT_MS=10000

[ -x "$PSARO" ] || { echo "no psaro executable at $PSARO (build first)" >&2; exit 1; }
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
PSARO_PID=""
cleanup() {
    if [ -n "$PSARO_PID" ]; then
        kill -TERM "$PSARO_PID" 2>/dev/null || true
        wait "$PSARO_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
[ -s "$WORK/display" ] || { echo "Xvfb did not start:" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
DISPLAY_NAME=":$(head -n1 "$WORK/display")"

# A private home: saved settings, a log of about a year of use (4 250 lines), a private runtime
# folder (so the single-instance lock never meets a psaro the user runs).
HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR/config/Pausaro" "$HOME_DIR/data" "$HOME_DIR/cache" "$HOME_DIR/run"
chmod 700 "$HOME_DIR/run"
cat >"$HOME_DIR/config/Pausaro/PSARO.INI.conf" <<INI
[Psaro]
Timer=30
ExerciseTime=5
PauseTime=10
Sound=Yes
OnTop=Yes
Minimise=No
Maximise=No
ShowExercise=No
UsedBefore=Yes
Record=Yes
FileForRecording=$HOME_DIR/PSARO.LOG
INI
{
    printf '[Program Started]\r\n'
    for d in $(seq 1 250); do
        printf '%02d/%02d/24 08:5%d:1%d=Start\r\n' $((d % 28 + 1)) $((d / 28 + 1)) $((d % 10)) $((d % 7))
    done
    printf '[Break started]\r\n'
    for d in $(seq 1 250); do
        for h in 09 10 11 12 13 14 15 16; do
            printf '%02d/%02d/24 %s:2%d:0%d=5 min break\r\n' $((d % 28 + 1)) $((d / 28 + 1)) "$h" $((d % 10)) $((d % 7))
            printf '%02d/%02d/24 %s:5%d:0%d=5 min break\r\n' $((d % 28 + 1)) $((d / 28 + 1)) "$h" $((d % 10)) $((d % 7))
        done
    done
} >"$HOME_DIR/PSARO.LOG"

now_ns() { date +%s%N; }

times=()
for run in $(seq "$RUNS"); do
    start=$(now_ns)
    env HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/config" XDG_DATA_HOME="$HOME_DIR/data" \
        XDG_CACHE_HOME="$HOME_DIR/cache" XDG_RUNTIME_DIR="$HOME_DIR/run" \
        DISPLAY="$DISPLAY_NAME" QT_QPA_PLATFORM=xcb PAUSARO_MESSAGE_LOG="$WORK/messages.txt" \
        "$PSARO" >"$WORK/psaro.log" 2>&1 &
    PSARO_PID=$!
    mapped=""
    while :; do
        if xwininfo -display "$DISPLAY_NAME" -name Pausaro 2>/dev/null | grep -q 'Map State: IsViewable'; then
            mapped=$(now_ns)
            break
        fi
        kill -0 "$PSARO_PID" 2>/dev/null || break
        [ $(( ($(now_ns) - start) / 1000000 )) -lt "$TIMEOUT_MS" ] || break
    done
    kill -TERM "$PSARO_PID" 2>/dev/null || true
    status=0
    wait "$PSARO_PID" 2>/dev/null || status=$?
    PSARO_PID=""
    if [ -z "$mapped" ]; then
        echo "run $run: the window was not mapped within ${TIMEOUT_MS} ms; psaro said:" >&2
        cat "$WORK/psaro.log" >&2
        exit 1
    fi
    if [ -s "$WORK/messages.txt" ]; then
        echo "run $run: a message box was shown:" >&2
        cat "$WORK/messages.txt" >&2
        exit 1
    fi
    # SIGTERM is the session's stop request: psaro logs its stop and ends normally.
    [ "$status" -eq 0 ] || echo "run $run: psaro ended with status $status after SIGTERM" >&2
    ms=$(( (mapped - start) / 1000 ))
    times+=("$ms")
    printf 'run %d: %d.%03d ms\n' "$run" $((ms / 1000)) $((ms % 1000))
done

median=$(printf '%s\n' "${times[@]}" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }')
printf 'median of %d: %d.%03d ms (exec to window mapped)\n' "$RUNS" $((median / 1000)) $((median % 1000))
