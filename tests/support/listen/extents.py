# Where the accessibility bus tells a magnifier the game's windows and controls are, and what it
# finds at a point of the screen, as a magnifier, Orca's mouse review or voice control asks.
#   extents.py dump OUT     each window and control on the screen as a line
#                           "PATH|ROLE|NAME|X Y WIDTH HEIGHT", in screen coordinates; PATH is
#                           its window's name and its place in it ("Trabadillo 1.0/0/3"); and
#                           in OUT.hits, for each control, "PATH|FOUND": the PATH of what its
#                           window answers at the control's centre
#   extents.py hits DUMP    each control larger than a pixel or two whose centre lies on no
#                           smaller control must be what its window answers there
#   extents.py focus OUT KEY...
#                           presses the KEYs (xdotool's names) and writes, for each control
#                           that the bus then says has the focus, "ROLE|NAME|X Y WIDTH HEIGHT":
#                           where the focus event's own source says it is
#   extents.py check-focus SCALE FOCUS DUMP SCALED_FOCUS SCALED_DUMP WINDOW
#                           each focus event's source at SCALE times its place from WINDOW's
#                           corner and its size at scale 1
#   extents.py check SCALE X_WINDOWS DUMP SCALED_X_WINDOWS SCALED_DUMP
#                           each window where the X server has one of the game's windows
#                           (X_WINDOWS: a line "X Y WIDTH HEIGHT" each), and each control at
#                           SCALE times its place in its window and its size at scale 1
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def shown(accessible):
    states = accessible.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def walk(accessible, path, lines, depth=0):
    if accessible is None or depth > 12:
        return
    if not shown(accessible):
        return
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    if box.width > 0 and box.height > 0:
        lines.append(f"{path}|{accessible.get_role_name()}|{accessible.get_name()}|{box.x} {box.y} {box.width} {box.height}")
    for i in range(accessible.get_child_count()):
        walk(accessible.get_child_at_index(i), f"{path}/{i}", lines, depth + 1)


def path_in(window, accessible):
    """The PATH of `accessible` in `window`, as walk() names it; None when it is not there."""
    indices = []
    for _ in range(14):
        if accessible is None:
            return None
        if accessible == window:
            return "/".join([window.get_name()] + [str(i) for i in reversed(indices)])
        indices.append(accessible.get_index_in_parent())
        accessible = accessible.get_parent()
    return None


def hits(window, lines):
    """What `window` answers at the centre of each of its controls in `lines`."""
    found = []
    for line in lines:
        path, _, _, box = line.rsplit("|", 3)
        if "/" not in path:
            continue
        x, y, w, h = (int(n) for n in box.split())
        hit = window.get_accessible_at_point(x + w // 2, y + h // 2, Atspi.CoordType.SCREEN)
        found.append(f"{path}|{path_in(window, hit) if hit is not None else 'nothing'}")
    return found


def dump(out_file):
    desktop = Atspi.get_desktop(0)
    lines, found = [], []
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name().lower() == "trabadillo":
            for j in range(application.get_child_count()):
                window = application.get_child_at_index(j)
                mine = []
                walk(window, window.get_name(), mine)
                lines += mine
                found += hits(window, mine)
    with open(out_file, "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in lines))
    with open(out_file + ".hits", "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in found))
    return 0 if lines else 1


def check_hits(dump_file):
    """Each control whose centre lies on no smaller control is what its window finds there."""
    places = read(dump_file)
    with open(dump_file + ".hits", encoding="utf-8") as lines:
        found = dict(line.rstrip("\n").split("|", 1) for line in lines)
    faults, asked = [], 0

    def holds(box, x, y):
        return box[0] <= x < box[0] + box[2] and box[1] <= y < box[1] + box[3]

    for path, (role, name, box) in places.items():
        if "/" not in path:
            continue
        if box[2] <= 2 or box[3] <= 2:
            continue  # a pixel that paints nothing (the news's notice) is nothing to point at
        x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
        covered = any(other != path and "/" in other and other.split("/")[0] == path.split("/")[0]
                      and not other.startswith(path + "/") and not path.startswith(other + "/")
                      and o_box[2] * o_box[3] < box[2] * box[3] and holds(o_box, x, y)
                      for other, (_, _, o_box) in places.items())
        inner = any(other.startswith(path + "/") and holds(o_box, x, y) for other, (_, _, o_box) in places.items())
        if covered or inner:
            continue
        asked += 1
        if found.get(path) != path:
            faults.append(f"at the centre of {role} {name!r} ({path}) its window finds {found.get(path)}")
    for fault in faults:
        print(fault)
    print(f"{asked} points asked")
    return 1 if faults or asked == 0 else 0


def read(dump_file):
    places = {}
    with open(dump_file, encoding="utf-8") as lines:
        for line in lines:
            path, role, name, box = line.rstrip("\n").rsplit("|", 3)
            places[path] = (role, name, [int(n) for n in box.split()])
    return places


def x_windows(file):
    with open(file, encoding="utf-8") as lines:
        return [[int(n) for n in line.split()] for line in lines if line.strip()]


def near(a, b, slack):
    return all(abs(p - q) <= slack for p, q in zip(a, b))


def misplaced(scale, box, corner, scaled_box, scaled_corner):
    """None when `scaled_box` is `box` at `scale` from its window's corner, in place and size;
    else what was said and what is drawn, each as place from the corner and size."""
    expected = [scale * (box[0] - corner[0]), scale * (box[1] - corner[1]), scale * box[2], scale * box[3]]
    seen = [scaled_box[0] - scaled_corner[0], scaled_box[1] - scaled_corner[1], scaled_box[2], scaled_box[3]]
    return None if near(seen, expected, 2) else (seen, expected)


def check(scale, plain_windows, plain_dump, scaled_windows, scaled_dump):
    faults = []
    plain, scaled = read(plain_dump), read(scaled_dump)
    for places, windows, at in ((plain, x_windows(plain_windows), 1), (scaled, x_windows(scaled_windows), scale)):
        for path, (role, name, box) in places.items():
            if "/" not in path and not any(near(box, window, 1) for window in windows):
                faults.append(f"at scale {at}, window {name!r} ({role}) is said to be at {box}; "
                              f"the X server has the game's windows at {windows}")
    compared = 0
    for path, (role, name, box) in plain.items():
        if "/" not in path:
            continue
        window = path.split("/")[0]
        if path not in scaled or window not in plain or window not in scaled:
            faults.append(f"{role} {name!r} ({path}) is on the screen at scale 1 only")
            continue
        compared += 1
        wrong = misplaced(scale, box, plain[window][2], scaled[path][2], scaled[window][2])
        if wrong:
            faults.append(f"at scale {scale}, {role} {name!r} is said to be at {wrong[0]} in its window "
                          f"(place and size); it is drawn at {wrong[1]}")
    for fault in faults:
        print(fault)
    print(f"{compared} controls compared")
    return 1 if faults or compared == 0 else 0


def focus(out_file, keys):
    import subprocess
    seen = []

    def noted(event):
        if event.detail1 == 1:
            box = event.source.get_extents(Atspi.CoordType.SCREEN)
            seen.append(f"{event.source.get_role_name()}|{event.source.get_name()}|{box.x} {box.y} {box.width} {box.height}")

    listener = Atspi.EventListener.new(noted)
    listener.register("object:state-changed:focused")
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=False)
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
    listener.deregister("object:state-changed:focused")
    with open(out_file, "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in seen))
    return 0 if seen else 1


def check_focus(scale, plain_focus, plain_dump, scaled_focus, scaled_dump, window):
    """The focus events' sources at SCALE are at SCALE times their places and sizes at scale 1,
    from the corner of WINDOW (named so in the dumps)."""
    def read_focus(file):
        with open(file, encoding="utf-8") as lines:
            return [line.rstrip("\n").rsplit("|", 1) for line in lines if line.strip()]
    plain, scaled = read_focus(plain_focus), read_focus(scaled_focus)
    corner, scaled_corner = read(plain_dump)[window][2], read(scaled_dump)[window][2]
    faults = []
    # Each control the focus reached at both scales, by what it is: keys typed on a busy machine
    # may take the focus a step further at one scale than at the other.
    at_one = dict(plain)
    compared = 0
    for who, scaled_box in dict(scaled).items():
        if who not in at_one:
            continue
        compared += 1
        wrong = misplaced(scale, [int(n) for n in at_one[who].split()], corner,
                          [int(n) for n in scaled_box.split()], scaled_corner)
        if wrong:
            faults.append(f"at scale {scale} the focus event's {who} is said to be at {wrong[0]} from its "
                          f"window's corner (place and size); it is drawn at {wrong[1]}")
    if compared < 3:
        faults.append(f"the focus reached too few of the same controls at both scales: {plain} and {scaled}")
    for fault in faults:
        print(fault)
    print(f"{compared} focus events compared")
    return 1 if faults else 0


def main():
    if sys.argv[1] == "dump":
        return dump(sys.argv[2])
    if sys.argv[1] == "hits":
        return check_hits(sys.argv[2])
    if sys.argv[1] == "focus":
        return focus(sys.argv[2], sys.argv[3:])
    if sys.argv[1] == "check-focus":
        return check_focus(int(sys.argv[2]), *sys.argv[3:8])
    return check(int(sys.argv[2]), *sys.argv[3:7])


sys.exit(main())
