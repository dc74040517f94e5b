#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# AT-SPI needs a display and a session bus with the accessibility bus on it.
# Exit 77 (skipped) when the tools are not installed.
command -v dbus-run-session >/dev/null && /usr/bin/python3 -c "import pyatspi" 2>/dev/null || exit 77
[ -x /usr/libexec/at-spi-bus-launcher ] || exit 77
# A second argument names another script beside this one (the training has its own).
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 -B "$(dirname "$0")/${2:-atspi_names.py}" "$1"
