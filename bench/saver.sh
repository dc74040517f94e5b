#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running screen saver at 1280x1024 under Xvfb: start-up to the full-screen window, CPU time
# over a period (default 60 s), resident memory beside the minimal Qt program idle_reference, and
# the time from the first mouse movement to the end of the process.
#   bench/saver.sh [seconds] [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECS="${1:-60}"
BUILD="${2:-$ROOT/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/run" && chmod 700 "$home/run"

cat >"$home/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
now() { date +%s%N; }
ticks() { awk '{print \$14 + \$15}' /proc/\$1/stat; }
rss() { awk '/^VmRSS/ {print \$2}' /proc/\$1/status; }
xdotool mousemove 640 512
t0=\$(now)
"$BUILD/psaro/psaroscr" /s >/dev/null 2>&1 & P=\$!
until xdotool search --onlyvisible --name "Pausaro screen saver" >/dev/null 2>&1; do sleep 0.005; done
t1=\$(now)
"$BUILD/bench/idle_reference" >/dev/null 2>&1 & R=\$!
sleep 3
p0=\$(ticks \$P)
sleep $SECS
p1=\$(ticks \$P)
hz=\$(getconf CLK_TCK)
cpu=\$(echo "(\$p1 - \$p0) / \$hz" | bc -l)
echo "psaroscr /s at 1280x1024:"
printf '  start-up to the full-screen window  %d ms\n' \$(( (t1 - t0) / 1000000 ))
printf '  CPU over %d s                        %.2f s (%.2f %% of one core)\n' $SECS "\$cpu" "\$(echo "\$cpu * 100 / $SECS" | bc -l)"
printf '  RSS psaroscr %d KiB, idle_reference %d KiB, ratio %s\n' "\$(rss \$P)" "\$(rss \$R)" "\$(echo "scale=2; \$(rss \$P) / \$(rss \$R)" | bc -l)"
xdotool mousemove 700 600
t2=\$(now)
xdotool mousemove 702 602
while kill -0 \$P 2>/dev/null; do sleep 0.001; done
t3=\$(now)
printf '  first mouse movement to the end     %d ms\n' \$(( (t3 - t2) / 1000000 ))
kill -TERM \$R; wait \$R 2>/dev/null || true
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$home/session.sh"
