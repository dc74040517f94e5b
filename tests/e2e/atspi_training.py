#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the training window through AT-SPI, as a screen reader does: every button, box and list of
the start screen, a content page and the registration frame has a name, and the labels that show
the page's title and how far the user has come say what they show. Run under Xvfb inside a D-Bus
session (see atspi_names.sh, which this shares)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import walk

home = tempfile.mkdtemp()
for d in ("config", "run", "prog"):
    os.makedirs(os.path.join(home, d), exist_ok=True)
os.chmod(os.path.join(home, "run"), 0o700)
program = os.path.join(home, "prog", "ergovana")
shutil.copy(sys.argv[1], program)
with open(os.path.join(home, "prog", "PSARO.INI"), "w") as ini:
    ini.write("[Training]\r\nUseGroups=Yes\r\nGroup1=Accounts\r\n")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_RUNTIME_DIR=home + "/run",
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
env.pop("PAUSARO_MESSAGE_LOG", None)
proc = subprocess.Popen([program, "/register"], env=env)

ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX}


def collect():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ergovana":
            nodes = []
            walk(app, nodes)
            named, unnamed = {}, []
            for n in nodes:
                try:
                    role, showing = n.getRole(), n.getState().contains(pyatspi.STATE_SHOWING)
                except Exception:
                    continue
                if showing and role in ROLES:
                    if n.name.strip():
                        named[n.name] = n
                    else:
                        unnamed.append(str(role))
            return named, unnamed
    return {}, []


def wait_for(names, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        named, unnamed = collect()
        if all(n in named for n in names):
            return named, unnamed
        time.sleep(0.5)
    named, unnamed = collect()
    print("missing:", [n for n in names if n not in named], "named:", sorted(named))
    sys.exit(1)


def shown_labels():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ergovana":
            nodes = []
            walk(app, nodes)
            found = set()
            for n in nodes:
                try:
                    if n.getRole() == pyatspi.ROLE_LABEL and n.getState().contains(pyatspi.STATE_SHOWING):
                        found.add(n.name)
                except Exception:
                    continue
            return found
    return set()


def wait_for_labels(names, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if all(n in shown_labels() for n in names):
            return
        time.sleep(0.3)
    print("labels missing:", [n for n in names if n not in shown_labels()], "shown:", sorted(shown_labels()))
    sys.exit(1)


try:
    named, unnamed = wait_for(["Press here to start the training", "Press here to do the training later",
                               "Move to the Next screen", "Exit"])
    if unnamed:
        print("start screen, unnamed:", unnamed)
        sys.exit(1)
    named["Press here to start the training"].queryAction().doAction(0)
    named, unnamed = wait_for(["Page text", "Go back to the Previous screen"])
    if unnamed:
        print("content page, unnamed:", unnamed)
        sys.exit(1)
    wait_for_labels(["Why is computer safety important to you?", "You are 0.0% through this training program."])
    named["Move to the Next screen"].queryAction().doAction(0)
    wait_for_labels(["Introduction", "You are 5.0% through this training program."])
    for _ in range(60):
        named, _ = collect()
        if "Your name" in named or "Move to the Next screen" not in named:
            break
        named["Move to the Next screen"].queryAction().doAction(0)
        time.sleep(0.2)
    named, unnamed = wait_for(["Your name", "Your user ID (log on name)", "Your group/department",
                               "Register and exit"])
    if unnamed:
        print("registration frame, unnamed:", unnamed)
        sys.exit(1)
    wait_for_labels(["You are 100.0% through this training program."])
    print("named controls:", sorted(named))
finally:
    proc.terminate()
    proc.wait(10)

# The same start on a German desktop: the buttons and the pages (read before the window is made)
# in German.
GERMAN_START = "Hier klicken, um die Schulung zu beginnen"
GERMAN_TITLE = "Warum ist sichere Bildschirmarbeit wichtig für Sie?"
german = dict(env, LANGUAGE="de", LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
proc = subprocess.Popen([program, "/register"], env=german)
try:
    named, _ = wait_for([GERMAN_START])
    if "Press here to start the training" in named:
        print("German desktop, English button")
        sys.exit(1)
    named[GERMAN_START].queryAction().doAction(0)
    wait_for_labels([GERMAN_TITLE])
    print("German desktop: German buttons and pages")
finally:
    proc.terminate()
    proc.wait(10)
