#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle cost of psaro while it counts: CPU time, resident memory and wake-ups over a period
# (default 600 s), beside a minimal Qt Widgets program with one window and a tray icon, both in
# the same Xvfb session with openbox and a tray (trayer when installed).
#   bench/idle.sh [seconds] [build dir]
# NATURAL_BREAKS=Yes runs psaro with time away counting as a break.
# OPTIONS=all runs it with every option on: time away as a break, the full-screen hold and the
# desktop notifications, on a session bus of its own (dbus-run-session) with the tests'
# StatusNotifierItem watcher and host (tests/psaro/mainwindow/sni_host.py, when python3-gi is there)
# and, when sway is installed, a headless sway whose idle protocols psaro's time away uses while its
# windows stay on the X display.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECS="${1:-600}"
BUILD="${2:-$ROOT/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Pausaro" "$home/run" && chmod 700 "$home/run"
all=No
[ "${OPTIONS:-}" = all ] && all=Yes
natural="${NATURAL_BREAKS:-No}"
[ "$all" = Yes ] && natural=Yes
printf '[Psaro]\nTimer=240\nExerciseTime=5\nUsedBefore=Yes\nRecord=Yes\nFileForRecording=%s/PSARO.LOG\nNaturalBreaks=%s\nHoldFullScreen=%s\nNotifications=%s\n' \
    "$home" "$natural" "$all" "$all" >"$home/config/Pausaro/PSARO.INI.conf"

# Every option: a session bus, a tray on it and a Wayland compositor beside the X display.
bus=()
tray=""
wayland=""
if [ "$all" = Yes ]; then
    command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
    if [ -f "$ROOT/tests/psaro/mainwindow/sni_host.py" ] && /usr/bin/python3 -c 'import gi' 2>/dev/null; then
        # Its input stays open for the run and closes after it, which ends it.
        tray="sleep $((SECS + 30)) | /usr/bin/python3 $ROOT/tests/psaro/mainwindow/sni_host.py >/dev/null 2>&1 &"
    fi
    if command -v sway >/dev/null; then
        # sway refuses to run as root: as root it runs as nobody, in a runtime folder of its own.
        wl="$(mktemp -d /tmp/pausaro-wl-XXXXXX)"
        trap 'rm -rf "$home" "$wl"' EXIT
        echo 'xwayland disable' >"$wl/config"
        as=()
        if [ "$(id -u)" = 0 ]; then
            chown 65534:65534 "$wl" "$wl/config"
            as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
        fi
        "${as[@]}" env -i PATH="$PATH" HOME="$wl" XDG_RUNTIME_DIR="$wl" WLR_BACKENDS=headless \
            WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$wl/config" >/dev/null 2>&1 &
        sway_pid=$!
        trap 'kill $sway_pid 2>/dev/null; rm -rf "$home" "$wl"' EXIT
        for _ in $(seq 50); do
            socket="$(find "$wl" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' | head -n 1)"
            [ -n "$socket" ] && break
            sleep 0.1
        done
        if [ -n "$socket" ]; then wayland="WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=xcb"; fi
    fi
    echo "every option on; session bus: ${bus[*]:-none}; tray: $([ -n "$tray" ] && echo sni_host.py || echo none); Wayland: ${socket:-none}"
fi

cat >"$home/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
openbox --sm-disable >/dev/null 2>&1 &
command -v trayer >/dev/null && { trayer --edge bottom >/dev/null 2>&1 & }
$tray
sleep 1
$wayland "$BUILD/psaro/psaro" >/dev/null 2>&1 & P=\$!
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
printf '  psaro           CPU %.3f s   RSS %6d KiB   wake-ups %d (%.1f a minute)\n' "\$(echo "(\$p1 - \$p0) / \$hz" | bc -l)" "\$(rss \$P)" "\$((pw1 - pw0))" "\$(echo "(\$pw1 - \$pw0) * 60 / $SECS" | bc -l)"
printf '  idle_reference  CPU %.3f s   RSS %6d KiB   wake-ups %d (%.1f a minute)\n' "\$(echo "(\$r1 - \$r0) / \$hz" | bc -l)" "\$(rss \$R)" "\$((rw1 - rw0))" "\$(echo "(\$rw1 - \$rw0) * 60 / $SECS" | bc -l)"
echo "  memory ratio psaro / reference: \$(echo "scale=2; \$(rss \$P) / \$(rss \$R)" | bc -l)"
kill -TERM \$P \$R
wait \$P \$R 2>/dev/null || true
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "${bus[@]}" "$home/session.sh"
