#!/usr/bin/python3
"""Reads psaro's windows through AT-SPI, as a screen reader does, and checks that every box and
button a user meets has a name. Run under Xvfb inside a D-Bus session (see atspi_names.sh)."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

psaro = sys.argv[1]
home = tempfile.mkdtemp()
for d in ("config", "data", "run"):
    os.makedirs(os.path.join(home, d), exist_ok=True)
os.chmod(os.path.join(home, "run"), 0o700)
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
           XDG_RUNTIME_DIR=home + "/run", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
env.pop("PAUSARO_MESSAGE_LOG", None)
# First run: the tour's end opens the settings dialog beside the main window.
proc = subprocess.Popen([psaro], env=env)

ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
         pyatspi.ROLE_ENTRY}


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "psaro":
            return app
    return None


def walk(node, out):
    try:
        out.append(node)
        for child in node:
            if child is not None:
                walk(child, out)
    except Exception:
        pass


try:
    names = {}
    unnamed = []
    deadline = time.time() + 30
    while time.time() < deadline:
        app = find_app()
        if app is not None:
            nodes = []
            walk(app, nodes)
            names = {}
            unnamed = []
            for n in nodes:
                try:
                    role = n.getRole()
                    showing = n.getState().contains(pyatspi.STATE_SHOWING)
                except Exception:
                    continue
                if role in ROLES and showing:
                    if n.name.strip():
                        names[n.name] = role
                    else:
                        unnamed.append(str(role))
            if "Time between breaks" in names and "Restart Timer" in names:
                break
        time.sleep(0.5)

    expected = ["Restart Timer", "Time between breaks", "Duration of break",
                "Minutes to de-activate when Suspend is pressed", "Use warning sounds", "Appear on Top",
                "Breaks at regular intervals", "Change Screen Colour", "OK"]
    missing = [e for e in expected if e not in names]
    print("named controls:", sorted(names))
    if missing or unnamed:
        print("missing:", missing, "unnamed:", unnamed)
        sys.exit(1)
    print("1 passed, 0 failed")
finally:
    proc.terminate()
    proc.wait(10)
