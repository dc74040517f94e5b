#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running screen saver at 1280x1024 under one private Xvfb, beside its yardsticks in the same
# run: start-up to the full-screen window; the CPU of psaroscr /s and of saver_reference (the same
# motion through a bare QBackingStore) running side by side over one period (default 30 s), so a
# load on the machine weighs on both alike, and their ratio; then XScreenSaver's pacman on the root
# window alone over as long, when installed; resident memory beside idle_reference; the time from
# the first mouse movement to the end of the process.
#   bench/saver.sh [seconds] [build dir]
# The CPU figures are each client's own (user + system time of all its threads, /proc/<pid>/stat);
# Xvfb's CPU, which a real X server would spend differently, is shown apart.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECS="${1:-30}"
BUILD="${2:-$ROOT/build}"
PACMAN=/usr/libexec/xscreensaver/pacman
for exe in "$BUILD/psaro/psaroscr" "$BUILD/bench/saver_reference" "$BUILD/bench/idle_reference"; do
    [ -x "$exe" ] || { echo "saver.sh: $exe is not built" >&2; exit 1; }
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/run" && chmod 700 "$home/run"

cat >"$home/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
hz=\$(getconf CLK_TCK)
now() { date +%s%N; }
ticks() { awk '{print \$14 + \$15}' /proc/\$1/stat; }
rss() { awk '/^VmRSS/ {print \$2}' /proc/\$1/status; }
percent() { echo "(\$2 - \$1) * 100 / \$hz / $SECS" | bc -l; }
# The X server is the Xvfb child of xvfb-run, this script's parent.
X=\$(ps -o pid=,comm= --ppid \$PPID | awk '\$2 == "Xvfb" {print \$1}')

xdotool mousemove 640 512
t0=\$(now)
"$BUILD/psaro/psaroscr" /s >/dev/null 2>"$home/saver.err" & P=\$!
until xdotool search --onlyvisible --name "Pausaro screen saver" >/dev/null 2>&1; do
    if ! kill -0 \$P 2>/dev/null || [ \$(( \$(now) - t0 )) -gt 10000000000 ]; then
        kill \$P 2>/dev/null; wait \$P; echo "saver.sh: psaroscr /s showed no window (status \$?):" >&2; cat "$home/saver.err" >&2
        exit 1
    fi
    sleep 0.005
done
t1=\$(now)
"$BUILD/bench/saver_reference" >/dev/null 2>&1 & R=\$!
"$BUILD/bench/idle_reference" >/dev/null 2>&1 & I=\$!
sleep 3
p0=\$(ticks \$P); r0=\$(ticks \$R); x0=\$(ticks \$X)
sleep $SECS
p1=\$(ticks \$P); r1=\$(ticks \$R); x1=\$(ticks \$X)
saver=\$(percent \$p0 \$p1); reference=\$(percent \$r0 \$r1)
echo "At 1280x1024, each client's own CPU over $SECS s (user + system, all threads):"
printf '  psaroscr /s             %6.2f %% of one core\n' "\$saver"
printf '  saver_reference         %6.2f %% of one core  (running at the same time)\n' "\$reference"
printf '  ratio                   %6.2f\n' "\$(echo "\$saver / \$reference" | bc -l)"
printf '  Xvfb for both           %6.2f %% of one core\n' "\$(percent \$x0 \$x1)"
rss_saver=\$(rss \$P); rss_idle=\$(rss \$I)
kill -TERM \$R \$I; wait \$R \$I 2>/dev/null || true

# With the reference gone the saver's window is the top one again and gets the pointer's motion.
sleep 0.5
xdotool mousemove 700 600
t2=\$(now)
xdotool mousemove 702 602
while kill -0 \$P 2>/dev/null; do sleep 0.001; done
t3=\$(now)

if [ -x $PACMAN ]; then
    $PACMAN -root >/dev/null 2>&1 & M=\$!
    sleep 3
    m0=\$(ticks \$M); x0=\$(ticks \$X)
    sleep $SECS
    m1=\$(ticks \$M); x1=\$(ticks \$X)
    printf '  xscreensaver pacman     %6.2f %% of one core  (alone after; Xvfb meanwhile %.2f %%)\n' \
        "\$(percent \$m0 \$m1)" "\$(percent \$x0 \$x1)"
    kill -TERM \$M; wait \$M 2>/dev/null || true
else
    echo "  xscreensaver pacman     not installed (package xscreensaver-data-extra)"
fi
printf 'start-up to the full-screen window  %d ms\n' \$(( (t1 - t0) / 1000000 ))
printf 'first mouse movement to the end     %d ms\n' \$(( (t3 - t2) / 1000000 ))
printf 'RSS psaroscr %d KiB, idle_reference %d KiB, ratio %.2f\n' "\$rss_saver" "\$rss_idle" "\$(echo "\$rss_saver / \$rss_idle" | bc -l)"
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$home/session.sh"
