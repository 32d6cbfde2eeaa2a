"""The moves an assistive tool makes on the calculator over the accessibility bus.

    atspi.py <application> tree               role|name|description of every object in
                                              the main window, then of every window,
                                              the role in this tool's words (ROLE_WORDS)
    atspi.py <application> type <name> <text> replace the text of the object so named
    atspi.py <application> text <name>        print its text
    atspi.py <application> press <name>       press the button so named in the main window
    atspi.py <application> alert <caption>    print the text of the alert so captioned
    atspi.py <application> dismiss <caption>  press the alert's one button
    atspi.py <application> unavailable        role|name of the main window and of every
                                              object in it that is neither enabled nor
                                              sensitive
    atspi.py <application> listen             event|role|name|detail of every state
                                              change the application tells, one a line,
                                              as it comes, until ended

Objects are found by role and accessible name, never by widget class, so the entry may
be any widget that offers the Text and EditableText interfaces; roles by their number,
never by the name the library gives them. Exit status 1 when the object is not there
(yet), 2 on a wrong call.
"""

import sys
import time

import pyatspi

MAIN_WINDOW = "Form1"

# AT-SPI's role numbers (AtspiRole, atspi-constants.h), which the bus carries and which
# hold across releases; the library's names for them do not (at-spi2-core 2.56 calls a
# push button "button", 2.46 "push button"). The words are this tool's own, for its tree.
ALERT, FRAME, LABEL, PUSH_BUTTON, TEXT = 2, 23, 29, 43, 61
ROLE_WORDS = {ALERT: "alert", FRAME: "frame", LABEL: "label", PUSH_BUTTON: "push button",
              TEXT: "text"}


def role_word(role):
    return ROLE_WORDS.get(role, f"role {role}")


def role_of(accessible):
    return int(accessible.getRole())


class Missing(Exception):
    pass


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        if candidate is not None and candidate.name == name:
            return candidate
    raise Missing(f"no application {name} on the accessibility bus")


def descendants(root):
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(app, role, caption):
    for index in range(app.childCount):
        candidate = app.getChildAtIndex(index)
        if candidate is not None and role_of(candidate) == role and candidate.name == caption:
            return candidate
    raise Missing(f"no {role_word(role)} named {caption}")


def named(root, name, role=None):
    for candidate in descendants(root):
        if candidate.name == name and (role is None or role_of(candidate) == role):
            return candidate
    raise Missing(f"no {'object' if role is None else role_word(role)} named {name}")


def released(button):
    try:
        return not button.getState().contains(pyatspi.STATE_PRESSED)
    except Exception:  # the button went away with its box: the press is over
        return True


def press(button):
    """Returns once the press has clicked: Qt holds the button down for a moment first,
    and the next call would overtake the click."""
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise Missing(f"{button.name} offers no Press action")
    action.doAction(names.index("Press"))
    deadline = time.monotonic() + 5
    while not released(button):
        if time.monotonic() > deadline:
            raise Missing(f"{button.name} stays pressed")
        time.sleep(0.02)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def tree(app):
    for accessible in descendants(window(app, FRAME, MAIN_WINDOW)):
        print(f"{role_word(role_of(accessible))}|{accessible.name}|{accessible.description}")
    for index in range(app.childCount):
        top = app.getChildAtIndex(index)
        print(f"{role_word(role_of(top))}|{top.name}|{top.description}")


def type_in(app, name, text):
    entry = named(window(app, FRAME, MAIN_WINDOW), name)
    if not entry.queryEditableText().setTextContents(text):
        raise Missing(f"{name} refused the text")


def read(app, name):
    print(text_of(named(window(app, FRAME, MAIN_WINDOW), name)))


def press_in_window(app, name):
    press(named(window(app, FRAME, MAIN_WINDOW), name, PUSH_BUTTON))


def alert(app, caption):
    for accessible in descendants(window(app, ALERT, caption)):
        if role_of(accessible) == LABEL and accessible.name:
            print(accessible.name)


def dismiss(app, caption):
    alert_window = window(app, ALERT, caption)
    buttons = [b for b in descendants(alert_window) if role_of(b) == PUSH_BUTTON]
    if len(buttons) != 1:
        raise Missing(f"the alert has {len(buttons)} buttons")
    press(buttons[0])


def unavailable(app):
    frame = window(app, FRAME, MAIN_WINDOW)
    for accessible in [frame, *descendants(frame)]:
        states = accessible.getState()
        if not (states.contains(pyatspi.STATE_ENABLED) or states.contains(pyatspi.STATE_SENSITIVE)):
            print(f"{role_word(role_of(accessible))}|{accessible.name}")


def listen(app):
    def told(event):
        if event.source is not None and event.host_application == app:
            source = event.source
            print(f"{event.type}|{role_word(role_of(source))}|{source.name}|{event.detail1}",
                  flush=True)

    pyatspi.Registry.registerEventListener(told, "object:state-changed")
    pyatspi.Registry.start()


COMMANDS = {
    "tree": tree,
    "type": type_in,
    "text": read,
    "press": press_in_window,
    "alert": alert,
    "dismiss": dismiss,
    "unavailable": unavailable,
    "listen": listen,
}


def main(arguments):
    command = COMMANDS.get(arguments[1]) if len(arguments) >= 2 else None
    if command is None or command.__code__.co_argcount != len(arguments) - 1:
        print(__doc__, file=sys.stderr)
        return 2
    command(application(arguments[0]), *arguments[2:])
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Missing as missing:
        print(missing, file=sys.stderr)
        sys.exit(1)
