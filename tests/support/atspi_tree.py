#!/usr/bin/python3
"""The accessibility tree of a running program, as a screen reader reads it over AT-SPI.

  atspi_tree.py APP dump              every object: depth, role, name, description, states
  atspi_tree.py APP focused           the object that has the keyboard focus
  atspi_tree.py APP wait [SECONDS]    waits until APP shows up on the accessibility bus
  atspi_tree.py APP check WINDOW      what a screen reader cannot tell apart in the window
                                      whose name matches the pattern WINDOW: focusable
                                      showing controls without a name, or named only by
                                      their value; Alt+letters given twice (in the window,
                                      or within one menu). One line each; status 1 if any
  atspi_tree.py APP tabs COUNT        presses Tab COUNT times (xdotool) and prints the
                                      name and role of each object that takes the focus
  atspi_tree.py APP listen EVENT SECONDS
                                      the events of that kind (such as
                                      object:text-changed:insert) APP sends for SECONDS:
                                      the source's role and name, and the event's text

One JSON object a line, so that shell tests can read it with jq or python. Run it with
Debian's python3 (pyatspi is a Debian package), inside the D-Bus session the program uses.
"""
import json
import re
import subprocess
import sys
import time
from collections import defaultdict

import pyatspi


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None
    except Exception:
        return None


def key_bindings(obj):
    try:
        action = obj.queryAction()
        return [action.getKeyBinding(i) for i in range(action.nActions)]
    except NotImplementedError:
        return []
    except Exception:
        return []


def describe(obj, depth, window):
    states = obj.getState()
    return {
        "depth": depth,
        "window": window,
        "role": obj.getRoleName(),
        "name": obj.name or "",
        "description": obj.description or "",
        "text": text_of(obj),
        "keys": key_bindings(obj),
        "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
        "focused": states.contains(pyatspi.STATE_FOCUSED),
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "enabled": states.contains(pyatspi.STATE_ENABLED),
    }


def walk(obj, depth=0, window=""):
    if obj is None:
        return
    if depth == 1:
        window = obj.name or ""
    yield obj, depth, window
    for i in range(obj.childCount):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, window)


def listen(app_name, event_kind, seconds):
    def heard(event):
        try:
            if event.host_application is None or event.host_application.name != app_name:
                return
            data = event.any_data if isinstance(event.any_data, str) else ""
            print(json.dumps({"type": str(event.type), "role": event.source.getRoleName(),
                              "name": event.source.name or "", "text": data}, ensure_ascii=False), flush=True)
        except Exception:
            pass

    from gi.repository import GLib
    pyatspi.Registry.registerEventListener(heard, event_kind)
    # Said once the listener hears, so that a test acts only then, however loaded the machine.
    GLib.idle_add(lambda: print("listening", file=sys.stderr, flush=True) and False)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return 0


ITEM_ROLES = {"list item", "table cell", "tree item", "menu item", "check menu item", "radio menu item",
              "page tab"}


def alt_letters(info):
    """The Alt+letters an object answers to, in capitals."""
    letters = set()
    for key in info["keys"]:
        for part in (key or "").split(";"):
            found = re.fullmatch(r"(?:<Alt>|Alt\+)(\w)", part.strip(), re.IGNORECASE)
            if found:
                letters.add(found.group(1).upper())
    return letters


def check(app, window_pattern):
    problems = []
    seen_window = False
    window_letters = defaultdict(list)
    menu_letters = defaultdict(lambda: defaultdict(list))
    parents = []
    for obj, depth, window in walk(app):
        del parents[depth:]
        info = describe(obj, depth, window)
        parents.append(info)
        if not re.search(window_pattern, window):
            continue
        seen_window = True
        role = info["role"]
        parent = parents[-2] if len(parents) > 1 else None
        in_menu = parent is not None and parent["role"] in ("menu", "menu bar")
        if in_menu and parent["role"] == "menu bar":
            # The menu bar's titles answer to Alt+letter like the window's controls.
            for letter in alt_letters(info):
                window_letters[letter].append(f"menu {info['name']!r}")
            continue
        if in_menu and role in ("menu", "menu item", "check menu item", "radio menu item"):
            # An entry with a shortcut shows that instead of its letter.
            for letter in alt_letters(info):
                menu_letters[parent["name"] or parent["role"]][letter].append(info["name"])
            continue
        if not (info["focusable"] and info["showing"]):
            continue
        if not info["name"].strip():
            problems.append(f"no name: a {role} (text {info['text']!r}, under the {parent and parent['role']} "
                            f"{parent and parent['name']!r})")
        elif role not in ITEM_ROLES and info["text"] and info["name"] == info["text"]:
            problems.append(f"named only by its value: a {role} {info['name']!r}")
        for letter in alt_letters(info):
            window_letters[letter].append(f"{role} {info['name']!r}")
    if not seen_window:
        problems.append(f"no window matches {window_pattern!r}")
    for letter, holders in sorted(window_letters.items()):
        if len(holders) > 1:
            problems.append(f"Alt+{letter} given twice: {', '.join(holders)}")
    for menu, letters in sorted(menu_letters.items()):
        for letter, holders in sorted(letters.items()):
            if len(set(holders)) > 1:
                problems.append(f"{letter} given twice in the menu {menu!r}: {', '.join(holders)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def tabs(app_name, count):
    from gi.repository import GLib
    heard = []

    def focused(event):
        try:
            if event.detail1 != 1 or event.host_application is None or event.host_application.name != app_name:
                return
            name = event.source.name or ""
            entry = {"role": event.source.getRoleName(), "name": name}
            if not heard or heard[-1] != entry:
                heard.append(entry)
                print(json.dumps(entry, ensure_ascii=False), flush=True)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    left = [count]

    def press():
        if left[0] == 0:
            GLib.timeout_add(400, pyatspi.Registry.stop)
            return False
        left[0] -= 1
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        return True

    GLib.timeout_add(150, press)
    pyatspi.Registry.start()
    return 0


def main():
    app_name, what = sys.argv[1], sys.argv[2]
    if what == "wait":
        deadline = time.time() + float(sys.argv[3] if len(sys.argv) > 3 else 10)
        while time.time() < deadline:
            if find_app(app_name) is not None:
                return 0
            time.sleep(0.2)
        print(f"{app_name} is not on the accessibility bus", file=sys.stderr)
        return 1
    if what == "tabs":
        return tabs(app_name, int(sys.argv[3]))
    if what == "listen":
        return listen(app_name, sys.argv[3], float(sys.argv[4]))
    app = find_app(app_name)
    if app is None:
        print(f"{app_name} is not on the accessibility bus", file=sys.stderr)
        return 1
    if what == "check":
        return check(app, sys.argv[3])
    for obj, depth, window in walk(app):
        info = describe(obj, depth, window)
        if what == "dump" or (what == "focused" and info["focused"]):
            print(json.dumps(info, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
