#!/usr/bin/python3
"""The Qt window as a screen reader finds it over AT-SPI.

Starts its own virtual display (Xvfb, which picks a free display number
itself), its own D-Bus session (the accessibility bus and registry are
started on it by D-Bus activation) and the window with a calibration file,
and then checks, against the design table the window is built from
(as design_json writes it):
  - the window is a frame with the window's caption;
  - every control has the role of its kind, the name and description of the
    design, and is linked to the label that names it;
  - every radio item is named by its caption, described with its group
    ("field delimiter: TAB"), linked to its group, and checked as designed;
  - the page control's tabs are page tabs: one selected, a disabled page's
    tab (and the controls on it) unavailable, pressing a tab shows its page;
  - every focusable control in sight on every page has a name;
  - the text views give their text, the read-only one moves its caret by the
    arrow keys, and their selection can be read and set.

Usage: accessibility_check.py DESIGN_JSON_PROGRAM WINDOW_PROGRAM XCF_FILE CAPTION
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROLE_OF_KIND = {
    "Window": "frame",
    "Picture": "image",
    "Label": "label",
    "PathLine": "label",
    "PageControl": "filler",
    "Page": "filler",
    "GroupBox": "panel",
    "Panel": "filler",
    "PushButton": "push button",
    "ToggleButton": "check box",  # pressed or released: Qt's checkable button
    "FormatList": "combo box",
    "OptionGroup": "panel",
    "CheckBox": "check box",
    "TextView": "text",
    "Plot": "filler",
    "Warnings": "filler",  # the scroll area around the list
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def read_line(fd):
    """One line a child writes on its end of a pipe."""
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 1)
        if not chunk:
            raise SystemExit("the child ended before it said where it is")
        data += chunk
    os.close(fd)
    return data.decode().strip()


def start(command, env):
    """Starts `command` with "{fd}" standing for the end of a pipe it answers on."""
    r, w = os.pipe()
    child = subprocess.Popen([part.replace("{fd}", str(w)) for part in command], pass_fds=[w],
                             env=env, stdout=subprocess.DEVNULL)
    os.close(w)
    return child, read_line(r)


def wait_for(what, condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def tree(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from tree(child)


def main():
    design_program, program, xcf, caption = sys.argv[1:5]
    design = json.loads(subprocess.run([design_program], check=True, capture_output=True).stdout)
    children = []
    folder = tempfile.mkdtemp(prefix="vxcf-atspi-")
    os.chmod(folder, 0o700)
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder)
        xvfb, display = start(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], env)
        children.append(xvfb)
        env["DISPLAY"] = ":" + display
        bus, address = start(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"],
                             env)
        children.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(env)  # for pyatspi, which reads them on import
        # Under the sanitizers: a fault in the X keyboard library is not the window's.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "xkbcommon_asan.supp")
        asan = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "suppressions=" + suppressions]))
        window = subprocess.Popen(
            [program, xcf],
            env=dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                     ASAN_OPTIONS=asan))
        children.append(window)
        run_checks(design, xcf, caption)
    finally:
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print("accessibility: %d failed" % len(failures))
    return 1 if failures else 0


def run_checks(design, xcf, caption):
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)

    def frame_of_window():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.childCount and app.getChildAtIndex(0).name == caption:
                return app.getChildAtIndex(0)
        return None

    frame = wait_for("the window over AT-SPI", frame_of_window)
    wait_for("the loaded file", lambda: any(
        n.getRoleName() == "text" and n.queryText().characterCount > 0 for n in tree(frame)))

    def states(node):
        return set(node.getState().getStates())

    def relation_targets(node, kind):
        return [r.getTarget(k) for r in node.getRelationSet() if r.getRelationType() == kind
                for k in range(r.getNTargets())]

    def snapshot():
        return [(n, n.getRoleName(), n.name, n.description) for n in tree(frame)]

    nodes = snapshot()
    check(frame.getRoleName() == "frame", "the window is a frame, not %r" % frame.getRoleName())

    # Every control of the design: its role, name and description.
    for c in design:
        if c["kind"] == "Window":
            check(frame.description == c["description"], "the window's description")
            continue
        role = ROLE_OF_KIND[c["kind"]]
        if c["kind"] == "FormatList":  # Qt on Linux names it by its text, its field by the label
            found = [n for n, r, name, d in nodes if r == role]
        elif c["accessibleName"]:
            found = [n for n, r, name, d in nodes if r == role and name == c["accessibleName"]]
        elif c["description"]:  # a value: its name is what it shows
            found = [n for n, r, name, d in nodes if r == role and d == c["description"]]
        else:
            found = [n for n, r, name, d in nodes if r == role and name == c["caption"]]
        if not check(found, "%s %r: no %s named %r" % (c["kind"], c["name"], role,
                                                        c["accessibleName"] or c["caption"])):
            continue
        if c["description"]:
            check(any(n.description == c["description"] for n in found),
                  "%s: description %r" % (c["name"], c["description"]))
        if c["label"]:
            check(any(t.name == c["label"] for n in found
                      for t in relation_targets(n, pyatspi.RELATION_LABELLED_BY)),
                  "%s is not labelled by %r" % (c["name"], c["label"]))
        if c["kind"] == "FormatList":
            field = [n for n in tree(found[0]) if n.getRoleName() == "text"]
            check(field and field[0].name == c["label"], "the format list's field is unnamed")
        if c["kind"] == "OptionGroup":
            group = found[0]
            items = [n for n in tree(group) if n.getRoleName() == "radio button"]
            check([n.name for n in items] == c["items"], "%s: items %r" % (c["name"], c["items"]))
            for k, item in enumerate(items):
                check(item.description == c["itemDescriptions"][k],
                      "%s item %d: description %r" % (c["name"], k, item.description))
                check(group in relation_targets(item, pyatspi.RELATION_LABELLED_BY),
                      "%s item %d is not linked to its group" % (c["name"], k))
                check((pyatspi.STATE_CHECKED in states(item)) == (k == c["selected"]),
                      "%s item %d: checked state" % (c["name"], k))

    # The tabs: page tabs in design order, the shown one selected, a
    # disabled page's tab unavailable and without an action.
    pages = [c for c in design if c["kind"] == "Page"]
    tab_list = [n for n, r, name, d in nodes if r == "page tab list"]
    if not check(len(tab_list) == 1, "one page tab list"):
        return
    tabs = [n for n in tree(tab_list[0]) if n.getRoleName() == "page tab"]
    check([t.name for t in tabs] == [p["caption"] for p in pages], "the tabs' names")
    page_fillers = {name: n for n, r, name, d in nodes
                    if r == "filler" and name in [p["caption"] for p in pages]}

    def selected_tabs():
        return [t.name for t in tabs if pyatspi.STATE_SELECTED in states(t)]

    check(selected_tabs() == [pages[0]["caption"]], "the first tab selected at start")
    disabled = [t for t in tabs if pyatspi.STATE_ENABLED not in states(t)]
    check([t.name for t in disabled] == ["CalCorrection"],
          "CalCorrection alone unavailable at start, not %r" % [t.name for t in disabled])
    for tab in tabs:
        page_enabled = pyatspi.STATE_ENABLED in states(page_fillers[tab.name])
        check((pyatspi.STATE_ENABLED in states(tab)) == page_enabled,
              "tab %s: its state is its page's" % tab.name)
    for tab in disabled:
        check(tab.queryAction().nActions == 0, "the disabled tab %s can be pressed" % tab.name)
        for n in tree(page_fillers[tab.name]):
            if n.getRoleName() in ("radio button", "panel"):
                check(pyatspi.STATE_ENABLED not in states(n),
                      "%r on the disabled page %s reports itself available" % (n.name, tab.name))

    # Every page in turn, pressed as a screen reader presses it: it is then
    # the selected tab, and every focusable control in sight has a name.
    for tab in tabs:
        if tab in disabled:
            continue
        tab.queryAction().doAction(0)
        check(wait_for_value(selected_tabs, [tab.name]) == [tab.name],
              "pressing the tab %s selects it, not %r" % (tab.name, selected_tabs()))
        for n in tree(frame):
            s = states(n)
            if {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING} <= s and n.getRoleName() not in (
                    "list item", "list"):
                check(n.name, "a focusable %s on %s has no name" % (n.getRoleName(), tab.name))

    check_text_views(pyatspi, frame, tabs, xcf, states)


def check_text_views(pyatspi, frame, tabs, xcf, states):
    views = {n.name: n for n in tree(frame) if n.getRoleName() == "text" and n.name in (
        "INFILE", "OUTFILE")}
    if not check(set(views) == {"INFILE", "OUTFILE"}, "the text views INFILE and OUTFILE"):
        return
    source, dest = views["INFILE"], views["OUTFILE"]
    check(pyatspi.STATE_EDITABLE not in states(source), "meSource is read only")
    check(pyatspi.STATE_EDITABLE in states(dest), "meDest is editable")

    text = source.queryText()
    with open(xcf, "rb") as f:
        shown = f.read().decode("latin-1").replace("\r\n", "\n")
    whole = text.getText(0, -1)
    check(whole and shown.startswith(whole.rstrip("\n")[:200]),
          "meSource gives the file's text, not %r" % whole[:80])

    # The keyboard: the window active (a click on its logo), the view focused
    # as a screen reader focuses it, then the arrow keys.
    logo = next(n for n in tree(frame) if n.getRoleName() == "image")
    x, y, w, h = logo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")
    wait_for("the window active", lambda: pyatspi.STATE_ACTIVE in states(frame), 5)
    next(t for t in tabs if t.name == "FILEview").queryAction().doAction(0)
    source.queryComponent().grabFocus()
    wait_for("meSource focused", lambda: pyatspi.STATE_FOCUSED in states(source), 5)
    text.setCaretOffset(0)
    second_line = whole.index("\n") + 1
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    check(wait_for_value(lambda: text.caretOffset, second_line) == second_line,
          "Down moves meSource's caret to the second line, at %d" % text.caretOffset)
    end_of_line = whole.index("\n", second_line)
    pyatspi.Registry.generateKeyboardEvent(0xFF57, None, pyatspi.KEY_SYM)  # End
    check(wait_for_value(lambda: text.caretOffset, end_of_line) == end_of_line,
          "End moves meSource's caret to the line's end, at %d" % text.caretOffset)
    check(text.setSelection(0, 0, 5) or text.addSelection(0, 5), "meSource takes a selection")
    check(text.getNSelections() == 1 and tuple(text.getSelection(0)) == (0, 5),
          "meSource gives its selection")


def wait_for_value(read, wanted, seconds=5):
    end = time.monotonic() + seconds
    value = read()
    while value != wanted and time.monotonic() < end:
        time.sleep(0.05)
        value = read()
    return value


if __name__ == "__main__":
    sys.exit(main())
