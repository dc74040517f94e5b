#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost of psaro while it counts: CPU time, resident memory and wake-ups over a period
# (default 600 s), beside a minimal Qt Widgets program with one window and a tray icon, both in
# the same Xvfb session with openbox and a tray (trayer when installed).
#   bench/idle.sh [seconds] [build dir]
# NATURAL_BREAKS=Yes runs psaro with time away counting as a break.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECS="${1:-600}"
BUILD="${2:-$ROOT/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Pausaro" "$home/run" && chmod 700 "$home/run"
printf '[Psaro]\nTimer=240\nExerciseTime=5\nUsedBefore=Yes\nRecord=Yes\nFileForRecording=%s/PSARO.LOG\nNaturalBreaks=%s\n' \
    "$home" "${NATURAL_BREAKS:-No}" >"$home/config/Pausaro/PSARO.INI.conf"

cat >"$home/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
openbox --sm-disable >/dev/null 2>&1 &
command -v trayer >/dev/null && { trayer --edge bottom >/dev/null 2>&1 & }
sleep 1
"$BUILD/psaro/psaro" >/dev/null 2>&1 & P=\$!
"$BUILD/bench/idle_reference" >/dev/null 2>&1 & R=\$!
sleep 5 # past start-up
ticks() { awk '{print \$14 + \$15}' /proc/\$1/stat; }
wakes() { awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ {s += \$2} END {print s}' /proc/\$1/status; }
rss() { awk '/^VmRSS/ {print \$2}' /proc/\$1/status; }
p0=\$(ticks \$P); r0=\$(ticks \$R); pw0=\$(wakes \$P); rw0=\$(wakes \$R)
sleep $SECS
p1=\$(ticks \$P); r1=\$(ticks \$R); pw1=\$(wakes \$P); rw1=\$(wakes \$R)
hz=\$(getconf CLK_TCK)
echo "over $SECS s idle:"
printf '  psaro           CPU %.3f s   RSS %6d KiB   wake-ups %d\n' "\$(echo "(\$p1 - \$p0) / \$hz" | bc -l)" "\$(rss \$P)" "\$((pw1 - pw0))"
printf '  idle_reference  CPU %.3f s   RSS %6d KiB   wake-ups %d\n' "\$(echo "(\$r1 - \$r0) / \$hz" | bc -l)" "\$(rss \$R)" "\$((rw1 - rw0))"
echo "  memory ratio psaro / reference: \$(echo "scale=2; \$(rss \$P) / \$(rss \$R)" | bc -l)"
kill -TERM \$P \$R
wait \$P \$R 2>/dev/null || true
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$home/session.sh"
