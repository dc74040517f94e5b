#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the training to its end and registers, as a user would, through AT-SPI:
    atspi_register.py <ergovana> <name> <user id>
Runs the program as it is installed (its own program folder, no administrator's file) with the
caller's HOME, under Xvfb inside a D-Bus session (see register_as_user.sh, which copies this beside atspi_tree.py). Exits 0 once the
program has registered and ended by itself."""

import os
import subprocess
import sys
import time

import pyatspi

from atspi_tree import walk

program, name, user_id = sys.argv[1:4]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
env.pop("PAUSARO_MESSAGE_LOG", None)
proc = subprocess.Popen([program, "/register"], env=env)


def controls():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ergovana":
            nodes = []
            walk(app, nodes)
            found = {}
            for n in nodes:
                try:
                    if n.getState().contains(pyatspi.STATE_SHOWING) and n.name.strip():
                        found.setdefault(n.name, n)
                except Exception:
                    continue
            return found
    return {}


def wait_for(names, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = controls()
        if all(n in found for n in names):
            return found
        if proc.poll() is not None:
            break
        time.sleep(0.3)
    print("missing:", [n for n in names if n not in controls()], "exit:", proc.poll())
    sys.exit(1)


try:
    found = wait_for(["Press here to start the training"])
    found["Press here to start the training"].queryAction().doAction(0)
    for _ in range(80):
        found = wait_for(["Go back to the Previous screen"])
        if "Your name" in found:
            break
        found["Move to the Next screen"].queryAction().doAction(0)
        time.sleep(0.1)
    found = wait_for(["Your name", "Your user ID (log on name)", "Register and exit"])
    found["Your name"].queryEditableText().setTextContents(name)
    found["Your user ID (log on name)"].queryEditableText().setTextContents(user_id)
    found["Register and exit"].queryAction().doAction(0)
    # The record is written before the message that says so; each message is answered with OK
    # and printed, so a failure shows what the user was told.
    deadline = time.time() + 30
    while proc.poll() is None and time.time() < deadline:
        found = controls()
        if "OK" in found:
            said = [n for n, node in found.items() if node.getRole() == pyatspi.ROLE_LABEL]
            print("message:", said)
            found["OK"].queryAction().doAction(0)
        time.sleep(0.3)
    status = proc.wait(10)
    if status != 0:
        print("ergovana ended with", status)
        sys.exit(1)
finally:
    if proc.poll() is None:
        proc.terminate()
        proc.wait(10)
        sys.exit(1)
