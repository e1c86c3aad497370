"""Walks the accessibility tree (AT-SPI) of the running Pindrel as a screen reader sees it and
prints each control the keyboard can reach, with its role and name, one a line. Exits 1 when one
has no name, 2 when the program is not found on the accessibility bus within 20 s.
Usage: accessibility_tree.py"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_program():
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == "pindrel":
                return app
        time.sleep(0.2)
    return None


def walk(node, found, depth=0):
    if node is None or depth > 40:
        return
    states = node.get_state_set()
    # A table's cells are its content, read as they stand (an empty one is empty), not controls.
    control = node.get_role() != Atspi.Role.TABLE_CELL
    if control and states.contains(Atspi.StateType.FOCUSABLE) and states.contains(
            Atspi.StateType.SHOWING):
        found.append((node.get_role_name(), node.get_name() or ""))
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), found, depth + 1)


def main():
    app = find_program()
    if app is None:
        print("Pindrel is not on the accessibility bus")
        return 2
    found = []
    walk(app, found)
    nameless = 0
    for role, name in found:
        print(f"{role}: {name}")
        if not name.strip():
            nameless += 1
    print(f"{len(found)} controls the keyboard reaches, {nameless} without a name")
    return 1 if nameless or len(found) < 10 else 0


sys.exit(main())
