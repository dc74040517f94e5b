#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as the user who registers: a display and a D-Bus session of that user's own, then the
# training taken to its end through AT-SPI.
#   register_as_user.sh <ergovana> <name> <user id>
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
fd_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fd_file"' EXIT
i=0
while [ ! -s "$fd_file" ] && [ "$i" -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
DISPLAY=":$(head -n1 "$fd_file")"
export DISPLAY
dbus-run-session -- /usr/bin/python3 -B "$here/atspi_register.py" "$@"
