"""The running Pindrel as a screen reader or an assistive tool meets it, over AT-SPI.
  atspi.py tree          prints each control the keyboard can reach, with its role and name, one
                         a line; exits 1 when one has no name
  atspi.py set NAME TEXT sets the text of the control named NAME (as a tool for typing does)
  atspi.py press NAME    presses the button named NAME
  atspi.py text NAME     prints the text of the control named NAME
  atspi.py rows          prints the list's keywords column, one row a line
  atspi.py end NAME      puts the caret of the text control named NAME at its end
  atspi.py place NAME    prints the place of the control named NAME in its window: x y width
                         height
Exits 2 when the program or the control is not found within 20 s."""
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
            if app is not None and (app.get_name() or "").lower() == "pindrel":
                return app
        time.sleep(0.2)
    print("Pindrel is not on the accessibility bus")
    sys.exit(2)


def nodes(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from nodes(node.get_child_at_index(i), depth + 1)


def reachable(node):
    # A table's cells are its content, read as they stand (an empty one is empty), not controls.
    states = node.get_state_set()
    return (node.get_role() != Atspi.Role.TABLE_CELL
            and states.contains(Atspi.StateType.FOCUSABLE)
            and states.contains(Atspi.StateType.SHOWING))


def control(name):
    for _ in range(100):
        for node in nodes(find_program()):
            if node.get_name() == name and node.get_state_set().contains(Atspi.StateType.SHOWING):
                return node
        time.sleep(0.2)
    print(f"no control named {name}")
    sys.exit(2)


def tree():
    found = [(n.get_role_name(), n.get_name() or "") for n in nodes(find_program()) if reachable(n)]
    nameless = 0
    for role, name in found:
        print(f"{role}: {name}")
        nameless += not name.strip()
    print(f"{len(found)} controls the keyboard reaches, {nameless} without a name")
    return 1 if nameless or len(found) < 10 else 0


def rows():
    table = control("Records found")
    for r in range(Atspi.Table.get_n_rows(table)):
        print(Atspi.Table.get_accessible_at(table, r, 1).get_name())
    return 0


def main(args):
    if not args or args[0] == "tree":
        return tree()
    if args[0] == "set":
        Atspi.EditableText.set_text_contents(control(args[1]), args[2])
    elif args[0] == "press":
        Atspi.Action.do_action(control(args[1]), 0)
    elif args[0] == "text":
        text = control(args[1])
        print(Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text)))
    elif args[0] == "rows":
        return rows()
    elif args[0] == "end":
        text = control(args[1])
        Atspi.Text.set_caret_offset(text, Atspi.Text.get_character_count(text))
    elif args[0] == "place":
        r = Atspi.Component.get_extents(control(args[1]), Atspi.CoordType.WINDOW)
        print(r.x, r.y, r.width, r.height)
    else:
        print(__doc__)
        return 2
    return 0


sys.exit(main(sys.argv[1:]))
