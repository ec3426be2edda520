#!/usr/bin/python3
# What the program shows, read through the accessibility bus (AT-SPI), for check_desktop.sh:
#   a11y.py focus                     the control with the keys: "ROLE<TAB>WINDOW<TAB>TEXT", where
#                                     WINDOW is the child window (or "status bar", or the main
#                                     window) it lies in and TEXT its text (a box's, else its name)
#   a11y.py focus ROLE WINDOW [TEXT]  exits 0 when the control with the keys is that one (TEXT, when
#                                     given, is a pattern the whole text must match, as in Python's re)
#   a11y.py window TITLE              the child window with that title: "STATE X Y W H TOP", STATE
#                                     one of shown, maximised, minimised or hidden, X Y W H its
#                                     frame on the screen and TOP the top of its contents (its title
#                                     bar's height is TOP - Y)
#   a11y.py window TITLE STATE        exits 0 when the child window is in that state ("gone": no
#                                     such window at all, which "hidden" includes)
#   a11y.py box                       the message box shown: "TITLE<TAB>TEXT", or nothing
#   a11y.py box TEXT                  exits 0 when a message box with that text (a pattern the whole
#                                     text must match) is shown
#   a11y.py control ROLE WINDOW TEXT  the shown control of that role in the child window whose text
#                                     matches (as in focus): "X Y W H" on the screen; exits 1 when
#                                     there is none
#   a11y.py texts TITLE               the text boxes of the child window, one line each, in the order
#                                     of its tree ("\t" and "\n" written so)
#   a11y.py menubar                   the main window's menu bar: "X Y W H"
# The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same session bus.
import re
import sys

import pyatspi

APP = "Kanvelo"
# Lists and trees hold a node for every row: nothing of the keys' way lies below their own node.
LEAVES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST}


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    sys.exit(f"no application {APP} on the accessibility bus")


def has(acc, state):
    return acc.getState().contains(state)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return acc.name


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def children(acc):
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield c


def child_windows(app):
    # The main window's MDI area holds the child windows, each a frame named by its title.
    for top in children(app):
        for part in children(top):
            if part.getRole() == pyatspi.ROLE_LAYERED_PANE:
                yield from (w for w in children(part) if w.getRole() == pyatspi.ROLE_FRAME)


def focused(app):
    """The control that has the keys, with the window it lies in."""
    found = []

    def walk(acc, window, depth, in_box):
        role = acc.getRole()
        if role == pyatspi.ROLE_STATUS_BAR:
            window = "status bar"
        elif role == pyatspi.ROLE_FRAME:
            window = acc.name
        # A tab says it is focused whenever it is the current one: only its strip says whether the
        # keys are there. The line of an editable combo box has the keys for its box.
        mine = has(acc, pyatspi.STATE_FOCUSED) and role != pyatspi.ROLE_PAGE_TAB and not in_box
        if mine:
            found.append((acc, window, depth))
            if role == pyatspi.ROLE_PAGE_TAB_LIST:
                found.extend((t, window, depth + 1) for t in children(acc) if has(t, pyatspi.STATE_FOCUSED))
        if role not in LEAVES:
            for c in children(acc):
                walk(c, window, depth + 1, mine and role == pyatspi.ROLE_COMBO_BOX)

    walk(app, "", 0, False)
    if not found:
        return None, ""
    # A window holding the control with the keys may say it has them too: the control is deepest.
    acc, window, _ = max(reversed(found), key=lambda f: f[2])
    return acc, window


def describe_focus(app):
    acc, window = focused(app)
    if acc is None:
        return "none\t\t"
    shown = "" if has(acc, pyatspi.STATE_SHOWING) else " (not shown)"
    return f"{acc.getRoleName()}{shown}\t{window}\t{text_of(acc)}"


def window_state(app, title):
    for w in child_windows(app):
        if w.name != title:
            continue
        if not has(w, pyatspi.STATE_SHOWING):
            return "hidden", None
        contents = next(children(w), None)
        x, y, width, height = extents(w)
        if contents is None or not has(contents, pyatspi.STATE_SHOWING):
            return "minimised", (x, y, width, height, y + height)
        top = extents(contents)[1]
        # Maximised, the window gives its title bar to the main window's menu bar.
        return "maximised" if top <= y else "shown", (x, y, width, height, top)
    return "gone", None


def controls(acc, role):
    """The shown controls of that role at or below acc, in the order of its tree."""
    if not has(acc, pyatspi.STATE_SHOWING) and acc.getRole() != pyatspi.ROLE_APPLICATION:
        return
    if acc.getRoleName() == role:
        yield acc
    if acc.getRole() not in LEAVES:
        for c in children(acc):
            yield from controls(c, role)


def child_window(app, title):
    return next((w for w in child_windows(app) if w.name == title and has(w, pyatspi.STATE_SHOWING)), None)


def message_box(app):
    """The title and text of the message box shown, if any."""
    for top in children(app):
        if top.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and has(top, pyatspi.STATE_SHOWING):
            texts = [c.name for c in children(top) if c.getRole() == pyatspi.ROLE_LABEL and c.name]
            return top.name, "\n".join(texts)
    return None


def main(argv):
    app = application()
    if argv[:1] == ["focus"]:
        found = describe_focus(app)
        if len(argv) == 1:
            print(found)
            return 0
        role, window, text = found.split("\t", 2)
        want = argv[1:]
        ok = role == want[0] and window == want[1] and (len(want) < 3 or re.fullmatch(want[2], text, re.S))
        return 0 if ok else 1
    if argv[:1] == ["window"] and len(argv) in (2, 3):
        state, geometry = window_state(app, argv[1])
        if len(argv) == 2:
            print(state, *(geometry or ()))
            return 0
        return 0 if state == argv[2] or (state, argv[2]) == ("gone", "hidden") else 1
    if argv[:1] == ["box"] and len(argv) in (1, 2):
        box = message_box(app)
        if len(argv) == 1:
            if box:
                print(*box, sep="\t")
            return 0
        return 0 if box and re.fullmatch(argv[1], box[1], re.S) else 1
    if argv[:1] == ["control"] and len(argv) == 4:
        window = child_window(app, argv[2])
        shown = controls(window, argv[1]) if window else ()
        found = next((c for c in shown if re.fullmatch(argv[3], text_of(c), re.S)), None)
        if not found:
            return 1
        print(*extents(found))
        return 0
    if argv[:1] == ["texts"] and len(argv) == 2:
        window = child_window(app, argv[1])
        for c in controls(window, "text") if window else ():
            print(text_of(c).replace("\t", "\\t").replace("\n", "\\n"))
        return 0
    if argv == ["menubar"]:
        bar = next((b for top in children(app) for b in controls(top, "menu bar")), None)
        if not bar:
            return 1
        print(*extents(bar))
        return 0
    sys.exit("usage: a11y.py focus [ROLE WINDOW [TEXT]] | window TITLE [STATE] | box [TEXT]"
             " | control ROLE WINDOW TEXT | texts TITLE | menubar")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
