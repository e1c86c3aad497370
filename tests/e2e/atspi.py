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
  atspi.py spoken [LIST] prints what a reader reads of each row of the list (named LIST, by
                         default "Records found"): its cells' names, the empty ones left out,
                         between commas
  atspi.py headers       prints the list's column headers' names, one a line
  atspi.py checked NAME...
                         prints each named control's role and whether it is checked
  atspi.py focus NAME    gives the control named NAME the keyboard focus
  atspi.py keys KEY...   presses the keys (xdotool's names) in the program's window and prints
                         the focus moves and notifications they bring, one a line, as a screen
                         reader hears of them; the last key must bring a notification (a
                         filter's shortcut): everything before it has then been heard
Exits 2 when the program or the control is not found within 20 s."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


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


def spoken(name):
    table = control(name)
    columns = Atspi.Table.get_n_columns(table)
    for r in range(Atspi.Table.get_n_rows(table)):
        names = [Atspi.Table.get_accessible_at(table, r, c).get_name() for c in range(columns)]
        print(", ".join(n for n in names if n))
    return 0


def headers():
    table = control("Records found")
    for c in range(Atspi.Table.get_n_columns(table)):
        header = Atspi.Table.get_column_header(table, c)
        print(header.get_name() if header else "")
    return 0


def checked(names):
    for name in names:
        node = control(name)
        state = "checked" if node.get_state_set().contains(Atspi.StateType.CHECKED) else "not checked"
        print(f"{name}: {node.get_role_name()}, {state}")
    return 0


def heard(event):
    """A focus move or a notification as one line: a cell with its row and its table's name."""
    if not event.detail1:
        return None  # a focus lost or a control hidden: what comes next tells more
    source = event.source
    role = source.get_role()
    if event.type.startswith("object:state-changed:showing"):
        return f"notification: {source.get_name()}" if role == Atspi.Role.NOTIFICATION else None
    line = f"focus: {source.get_role_name()}: {source.get_name()}"
    if role == Atspi.Role.TABLE_CELL:
        table = source.get_parent()
        row = Atspi.Table.get_row_at_index(table, source.get_index_in_parent())
        line += f" (row {row} of {table.get_name() or 'a nameless table'})"
    return line


def keys(names):
    lines = []

    def hear(event):
        try:
            line = heard(event)
        except GLib.Error:
            line = f"{event.type}: an object gone before it was asked"
        if line:
            lines.append(line)

    listener = Atspi.EventListener.new(hear)
    for kind in ("object:state-changed:focused", "object:state-changed:showing"):
        listener.register(kind)

    def press(key):
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)

    # Each event is asked about as it comes, while what it names is still there.
    def hear_until(done, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            if done():
                return True
            time.sleep(0.02)
        return False

    def notified():
        return any(line.startswith("notification:") for line in lines)

    # The program hears of a new listener a moment later; the filter in force, chosen again,
    # is told without changing anything, and tells that it has.
    for _ in range(20):
        press("ctrl+5")
        if hear_until(notified, 1):
            break
    else:
        print("no notification came for ctrl+5")
        return 2
    hear_until(lambda: False, 1)  # what the tries before brought, heard to its end
    lines.clear()
    for key in names[:-1]:
        heard_before = len(lines)
        press(key)
        hear_until(lambda: len(lines) > heard_before, 10)
    press(names[-1])
    if not hear_until(notified, 20):
        print("no notification came after the keys")
    hear_until(lambda: False, 0.5)  # and the focus it brings
    for line in lines:
        print(line)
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
    elif args[0] == "spoken":
        return spoken(args[1] if len(args) > 1 else "Records found")
    elif args[0] == "headers":
        return headers()
    elif args[0] == "checked":
        return checked(args[1:])
    elif args[0] == "focus":
        Atspi.Component.grab_focus(control(args[1]))
    elif args[0] == "keys":
        return keys(args[1:])
    elif args[0] == "place":
        r = Atspi.Component.get_extents(control(args[1]), Atspi.CoordType.WINDOW)
        print(r.x, r.y, r.width, r.height)
    else:
        print(__doc__)
        return 2
    return 0


sys.exit(main(sys.argv[1:]))
