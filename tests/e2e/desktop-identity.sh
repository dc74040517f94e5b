#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Docks and task managers tie a window to its menu entry by the entry's StartupWMClass (X11, and
# XWayland, where the programs run on Wayland): the class in each program's WM_CLASS must be that
# name. Runs each program's first window under Xvfb (psaro, ergovana, the saver's settings dialog).
#   desktop-identity.sh <program folder> <folder of the desktop entries>
set -euo pipefail
programs="$1"
entries="$2"
command -v xprop >/dev/null && command -v xwininfo >/dev/null || exit 77
fail() { echo "FAIL: $*" >&2; exit 1; }

check() {
    local entry="$1" title="$2"
    shift 2
    local class
    class="$(sed -n 's/^StartupWMClass=//p' "$entries/$entry")"
    [ -n "$class" ] || fail "$entry has no StartupWMClass"
    local home
    home="$(mktemp -d)"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        DBUS_SESSION_BUS_ADDRESS= QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
    local pid=$! id="" wmclass=""
    for _ in $(seq 1 100); do
        id="$(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)"
        [ -n "$id" ] && wmclass="$(xprop -id "$id" WM_CLASS)" && [[ "$wmclass" == *'", "'* ]] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    [ -n "$id" ] || fail "no window \"$title\" of $*"
    [[ "$wmclass" == *", \"$class\"" ]] || fail "$entry names StartupWMClass=$class, the window has $wmclass"
    echo "ok: $entry, window \"$title\": $wmclass"
}

check org.pausaro.Psaro.desktop "Pausaro" "$programs/psaro"
check org.pausaro.Ergovana.desktop "Ergovana" "$programs/ergovana"
check org.pausaro.PsaroScr.desktop "Pausaro screen saver" "$programs/psaroscr" /c
echo PASS
