# Asks the game, through the accessibility bus as switch access or voice control does, for the
# action named ACTION (its first when none is named) of its object named NAME (of role ROLE, as
# Atspi's roles are named: MENU_ITEM, PUSH_BUTTON; the role's spoken name differs between
# releases), and prints how the call ended: "replied after N ms", "no reply: ...", or "no
# action ...".
# usage: do_action.py NAME ROLE [ACTION]
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(accessible, name, role, depth=0):
    if accessible is None or depth > 12:
        return None
    try:
        # A piece's name goes on with what it is and where: "Ficha 6, pequeña, ...".
        if accessible.get_name().split(', ')[0] == name and accessible.get_role() == role:
            return accessible
        children = [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except gi.repository.GLib.Error:
        return None
    for child in children:
        found = find(child, name, role, depth + 1)
        if found is not None:
            return found
    return None


def main():
    name, role = sys.argv[1], getattr(Atspi.Role, sys.argv[2])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name().lower() == "trabadillo":
            target = find(application, name, role)
            break
    else:
        target = None
    if target is None:
        print(f"not found: {name} ({sys.argv[2]})")
        return 1
    index = 0
    if len(sys.argv) > 3:
        names = [Atspi.Action.get_action_name(target, i) for i in range(Atspi.Action.get_n_actions(target))]
        if sys.argv[3] not in names:
            print(f"no action {sys.argv[3]!r} of {name}: it has {names}")
            return 1
        index = names.index(sys.argv[3])
    start = time.monotonic()
    try:
        Atspi.Action.do_action(target, index)
    except gi.repository.GLib.Error as error:
        print(f"no reply: {error.message}")
        return 1
    print(f"replied after {int((time.monotonic() - start) * 1000)} ms")
    return 0


sys.exit(main())
