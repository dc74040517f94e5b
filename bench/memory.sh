#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory above the process's size just before the work, and time, of
#   1. one statistics computation over a break log of about 600 MB (21 000 000 lines, bench_log's
#      layout), for the log's middle month and for every line (an empty criterion);
#   2. the statistics window (offscreen) opened over that log, "Today" a day in its middle, then
#      "1 Year" chosen: two computations and the window;
#   3. one registration into a REGISTER.TXT of 3 000 000 records (a fresh copy each run).
# Aim: at most 64 MB above the idle size for each. Each measurement runs in a process of its own.
#   bench/memory.sh [build folder] [log lines] [records]    defaults: build, 21000000, 3000000
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
LINES="${2:-21000000}"
RECORDS="${3:-3000000}"
PEAK="$BUILD/bench/memory_peak"
[ -x "$PEAK" ] || { echo "missing $PEAK (build with -DPAUSARO_BUILD_BENCH=ON first)" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR="$WORK/run"

made="$("$PEAK" make-log "$WORK/PSARO.LOG" "$LINES")"
echo "log: $made"
month="$(sed -n 's/.*month=\(.*\)$/\1/p' <<<"$made")"
day="$(sed -n 's/.*day=\([^ ]*\) .*$/\1/p' <<<"$made")"
"$PEAK" make-register "$WORK/REGISTER.SRC" "$RECORDS"
echo "register: $RECORDS records, $(stat -c %s "$WORK/REGISTER.SRC") bytes"

echo "== statistics, month $month"
"$PEAK" stats "$WORK/PSARO.LOG" "$month "
echo "== statistics, every line"
"$PEAK" stats "$WORK/PSARO.LOG"
echo "== statistics window, today $day"
"$PEAK" window "$WORK/PSARO.LOG" "$day"
echo "== registration"
cp "$WORK/REGISTER.SRC" "$WORK/REGISTER.TXT"
"$PEAK" register "$WORK/REGISTER.TXT"
tail -c 64 "$WORK/REGISTER.TXT" | tr -d '\r' | tail -n 1
