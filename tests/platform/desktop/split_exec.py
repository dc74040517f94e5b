#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the Exec line of a desktop entry split into arguments as GLib's desktop sessions split
it: the key file's string escapes undone, the quoting undone, "%%" read as "%". One argument a
line; exit 77 when GLib's Python bindings are missing."""

import sys

try:
    import gi
    gi.require_version("GLib", "2.0")
    from gi.repository import GLib
except (ImportError, ValueError):
    sys.exit(77)

keyfile = GLib.KeyFile()
keyfile.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)
exec_value = keyfile.get_string("Desktop Entry", "Exec")
ok, argv = GLib.shell_parse_argv(exec_value)
for arg in argv:
    sys.stdout.write(arg.replace("%%", "%") + "\n")
