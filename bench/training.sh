#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The training's process-level aims, on a private Xvfb display:
#   1. start-up to the shown window (browse mode) against the minimal Qt Widgets program
#      idle_reference, measured in the same run (aim: within 1.3 times);
#   2. registration mode when not due: start to exit, no window (aim: within 100 ms);
#   3. wake-ups while the window waits: context switches of the process over 5 s (aim: none
#      beyond the window manager's own events; there is no timer).
#   bench/training.sh [build folder] [runs]     defaults: build, 7 runs. Needs Xvfb and xwininfo.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${2:-7}"
ERGOVANA="$BUILD/psaro/ergovana"
REFERENCE="$BUILD/bench/idle_reference"
for f in "$ERGOVANA" "$REFERENCE"; do
    [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
CHILD=""
cleanup() {
    [ -n "$CHILD" ] && { kill -TERM "$CHILD" 2>/dev/null || true; wait "$CHILD" 2>/dev/null || true; }
    [ -n "$XVFB_PID" ] && { kill -TERM "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; }
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
DISPLAY_NAME=":$(head -n1 "$WORK/display")"

# A program folder and home of the run's own.
mkdir -p "$WORK/prog" "$WORK/home/config/Pausaro" "$WORK/home/run"
chmod 700 "$WORK/home/run"
cp "$ERGOVANA" "$WORK/prog/ergovana"
ENVIRONMENT=(HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_RUNTIME_DIR="$WORK/home/run"
             DISPLAY="$DISPLAY_NAME" QT_QPA_PLATFORM=xcb PAUSARO_MESSAGE_LOG="$WORK/messages.txt")

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Microseconds from exec until a window of that name is viewable.
until_mapped() {
    local name="$1"; shift
    local start mapped=""
    start=$(now_ns)
    env "${ENVIRONMENT[@]}" "$@" >/dev/null 2>&1 &
    CHILD=$!
    while kill -0 "$CHILD" 2>/dev/null; do
        if xwininfo -display "$DISPLAY_NAME" -name "$name" 2>/dev/null | grep -q 'IsViewable'; then
            mapped=$(now_ns); break
        fi
    done
    kill -TERM "$CHILD" 2>/dev/null || true
    wait "$CHILD" 2>/dev/null || true
    CHILD=""
    [ -n "$mapped" ] || { echo "no $name window" >&2; exit 1; }
    echo $(( (mapped - start) / 1000 ))
}

ref=(); erg=()
for _ in $(seq "$RUNS"); do
    ref+=("$(until_mapped idle_reference "$REFERENCE")")
    erg+=("$(until_mapped Ergovana "$WORK/prog/ergovana")")
done
ref_median=$(printf '%s\n' "${ref[@]}" | median)
erg_median=$(printf '%s\n' "${erg[@]}" | median)
printf 'start-up to window: ergovana %d us, reference %d us, ratio %s (aim <= 1.3)\n' \
    "$erg_median" "$ref_median" "$(echo "scale=2; $erg_median / $ref_median" | bc)"

# Not due: completed today. Qt takes the locale from LC_ALL's name, so en_GB gives the short
# format dd/MM/yyyy that the shell writes here.
cat >"$WORK/home/config/Pausaro/PSARO.INI.conf" <<INI
[LastTraining]
Date=$(date +%d/%m/%Y)
INI
nd=()
for _ in $(seq "$RUNS"); do
    start=$(now_ns)
    env "${ENVIRONMENT[@]}" LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=offscreen timeout 5 "$WORK/prog/ergovana" /register >/dev/null 2>&1 \
        || { echo "registration mode did not end at once (is the stored date in this locale's format?)" >&2; exit 1; }
    nd+=($(( ($(now_ns) - start) / 1000 )))
done
printf 'registration mode, not due: %d us (aim <= 100000)\n' "$(printf '%s\n' "${nd[@]}" | median)"

# Waiting window: context switches over 5 s.
env "${ENVIRONMENT[@]}" "$WORK/prog/ergovana" >/dev/null 2>&1 &
CHILD=$!
sleep 2
before=$(awk '/ctxt_switches/ { s += $2 } END { print s }' /proc/$CHILD/status)
sleep 5
after=$(awk '/ctxt_switches/ { s += $2 } END { print s }' /proc/$CHILD/status)
printf 'wake-ups while waiting: %d context switches in 5 s\n' $((after - before))
