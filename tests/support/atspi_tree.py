#!/usr/bin/python3
"""The accessibility tree of a running program, as a screen reader reads it over AT-SPI.

  atspi_tree.py APP dump              every object: depth, role, name, description, states
  atspi_tree.py APP focused           the object that has the keyboard focus
  atspi_tree.py APP wait [SECONDS]    waits until APP shows up on the accessibility bus
  atspi_tree.py APP listen EVENT SECONDS
                                      the events of that kind (such as
                                      object:text-changed:insert) APP sends for SECONDS:
                                      the source's role and name, and the event's text

One JSON object a line, so that shell tests can read it with jq or python. Run it with
Debian's python3 (pyatspi is a Debian package), inside the D-Bus session the program uses.
"""
import json
import sys
import time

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
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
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
    if what == "listen":
        return listen(app_name, sys.argv[3], float(sys.argv[4]))
    app = find_app(app_name)
    if app is None:
        print(f"{app_name} is not on the accessibility bus", file=sys.stderr)
        return 1
    for obj, depth, window in walk(app):
        info = describe(obj, depth, window)
        if what == "dump" or (what == "focused" and info["focused"]):
            print(json.dumps(info, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
