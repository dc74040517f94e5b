#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads psaro's windows through AT-SPI, as a screen reader does, and checks that every box and
button a user meets has a name, and that the texts that change (the selected colour swatch, the
exercise time left, the statistics' figures) are read with it, labelled by their captions, and that
an option's Toggle action runs its steps. Run under Xvfb inside a D-Bus session (see atspi_names.sh)."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import walk

psaro = sys.argv[1]
home = tempfile.mkdtemp()
for d in ("config", "data", "run"):
    os.makedirs(os.path.join(home, d), exist_ok=True)
os.chmod(os.path.join(home, "run"), 0o700)
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
           XDG_RUNTIME_DIR=home + "/run", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
env.pop("PAUSARO_MESSAGE_LOG", None)
# First run: the Quick Tour comes first, and its end opens the settings dialog beside the main window.
proc = subprocess.Popen([psaro], env=env)
TOUR_NAMES = ["<< Back", "Cancel", "Continue >>"]

ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
         pyatspi.ROLE_ENTRY}
# The exercise pictures are focusable images; the time left is a label.
EXERCISE_NAMES = ["Good posture", "Finger stretches", "Wrist stretches", "Eye relaxation", "Back exercises",
                  "Neck stretches", "Shoulder rolls", "Short walk", "Exit", "More exercise details"]


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "psaro":
            return app
    return None


def collect(app, roles=None):
    nodes = []
    walk(app, nodes)
    named, unnamed = {}, []
    for n in nodes:
        try:
            role = n.getRole()
            showing = n.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            continue
        if not showing or (roles is not None and role not in roles):
            continue
        if n.name.strip():
            named[n.name] = n
        elif roles is not None:
            unnamed.append(str(role))
    return named, unnamed


def wait_for_name(test, seconds=20):
    """The first showing name that test accepts, or None when none appears in time."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        everything, _ = collect(find_app())
        for name in everything:
            if test(name):
                return name
        time.sleep(0.5)
    return None


def walk_the_tour():
    """Reads the tour window's buttons and presses "Continue >>" through its 20 pages."""
    pressed = 0
    deadline = time.time() + 60
    while time.time() < deadline and pressed < 20:
        app = find_app()
        if app is None:
            time.sleep(0.5)
            continue
        everything, _ = collect(app, ROLES)
        if all(n in everything for n in TOUR_NAMES):
            everything["Continue >>"].queryAction().doAction(0)
            pressed += 1
            time.sleep(0.3)
        else:
            time.sleep(0.3)
    return pressed


try:
    pages = walk_the_tour()
    if pages != 20:
        print("tour: pressed Continue on", pages, "pages of 20")
        sys.exit(1)
    print("tour: named", TOUR_NAMES, "and walked through 20 pages")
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

    # "Change Screen Colour" opens the swatches with the current colour marked "Selected".
    everything, _ = collect(find_app())
    everything["Change Screen Colour"].queryAction().doAction(0)
    selected = wait_for_name(lambda n: n.startswith("Colour ") and ", Selected:" in n)
    if selected is None:
        print("colour choice: no swatch is read as selected")
        sys.exit(1)
    print("selected swatch:", selected)

    # "Stretch" on the menu bar opens the exercise window; its pictures and buttons have names too.
    app = find_app()
    everything, _ = collect(app)
    stretch = everything.get("Stretch")
    if stretch is None:
        print("no Stretch menu item")
        sys.exit(1)
    stretch.queryAction().doAction(0)
    deadline = time.time() + 20
    missing = EXERCISE_NAMES
    while time.time() < deadline and missing:
        time.sleep(0.5)
        everything, _ = collect(find_app())
        missing = [e for e in EXERCISE_NAMES if e not in everything]
    if missing:
        print("exercise window, missing:", missing)
        sys.exit(1)
    print("exercise window names:", [e for e in EXERCISE_NAMES])
    # The time left is read as shown, and labelled by its caption.
    time_left = wait_for_name(lambda n: n.strip().endswith("minute(s) left"))
    if time_left is None:
        print("exercise window: the time left is not read")
        sys.exit(1)
    everything, _ = collect(find_app())
    captions = [r.getTarget(i).name for r in everything[time_left].getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    if "Time remaining for exercises:" not in captions:
        print("exercise window: the time left is labelled by", captions)
        sys.exit(1)
    print("time left:", time_left.strip(), "labelled by", captions)

    # The statistics window: each figure is read as its value, labelled by its caption; the Toggle
    # action on a length option runs its steps, as a click does.
    nodes = []
    walk(find_app(), nodes)
    item = next((n for n in nodes if n.name == "Breaks statistics" and n.getRole() == pyatspi.ROLE_MENU_ITEM), None)
    if item is None:
        print("no Breaks statistics menu item")
        sys.exit(1)
    item.queryAction().doAction(0)

    def labelled_by(caption):
        """The name of the showing object that caption labels, or None."""
        found = []
        walk(find_app(), found)
        for node in found:
            try:
                if not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                for r in node.getRelationSet():
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY and any(
                            r.getTarget(i).name == caption for i in range(r.getNTargets())):
                        return node.name
            except Exception:
                continue
        return None

    deadline = time.time() + 20
    breaks = None
    while time.time() < deadline and breaks is None:
        time.sleep(0.5)
        breaks = labelled_by("Number of breaks")
    if breaks != "0":
        print("statistics: the number of breaks is read as", repr(breaks))
        sys.exit(1)
    everything, _ = collect(find_app(), ROLES)
    month = everything.get("1 Month")
    if month is None:
        print("statistics: no 1 Month option")
        sys.exit(1)
    action = month.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" not in names:
        print("statistics: 1 Month offers", names)
        sys.exit(1)
    action.doAction(names.index("Toggle"))
    if wait_for_name(lambda n: n == "This month") is None:
        print("statistics: Toggle on 1 Month did not choose the month")
        sys.exit(1)
    print("statistics: number of breaks read as", repr(breaks), "; Toggle on 1 Month shows This month")
    print("6 passed, 0 failed")
finally:
    proc.terminate()
    proc.wait(10)
