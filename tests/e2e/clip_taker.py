#!/usr/bin/env python3
"""Another program on the display that wants the clipboard for itself, as a
clipboard manager does: it takes the clipboard, serves TEXT as plain text,
and whenever a program takes the clipboard from it, it takes it back at once
with the time that program took it at (the time the display gave it when it
told of the loss), so that the loser is told with the very time it won.

Usage: clip_taker.py TEXT. Says "ready" on stdout once it owns the clipboard
and then runs until it is ended.
"""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")

Atom = ctypes.c_ulong
Window = ctypes.c_ulong
Time = ctypes.c_ulong


class SelectionClear(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("selection", Atom), ("time", Time)]


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", Window), ("requestor", Window),
                ("selection", Atom), ("target", Atom), ("property", Atom), ("time", Time)]


class SelectionNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", Time)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("clear", SelectionClear), ("request", SelectionRequest),
                ("notify", SelectionNotify), ("pad", ctypes.c_long * 24)]


x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = Window
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = Window
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XInternAtom.restype = Atom
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, Time]
x.XGetSelectionOwner.restype = Window
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, Atom]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int,
                              ctypes.c_void_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]

SELECTION_CLEAR, SELECTION_REQUEST, SELECTION_NOTIFY = 29, 30, 31
CURRENT_TIME = 0
PROP_MODE_REPLACE = 0
XA_ATOM = 4

display = x.XOpenDisplay(None)
if not display:
    sys.exit("clip_taker: cannot open the display")
text = sys.argv[1].encode() if len(sys.argv) > 1 else b"taker"
window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
clipboard = x.XInternAtom(display, b"CLIPBOARD", 0)
targets = x.XInternAtom(display, b"TARGETS", 0)
utf8 = x.XInternAtom(display, b"UTF8_STRING", 0)
string = 31  # XA_STRING
x.XSetSelectionOwner(display, clipboard, window, CURRENT_TIME)
if x.XGetSelectionOwner(display, clipboard) != window:
    sys.exit("clip_taker: cannot take the clipboard")
print("ready", flush=True)

event = Event()
while True:
    x.XNextEvent(display, ctypes.byref(event))
    if event.type == SELECTION_CLEAR and event.clear.selection == clipboard:
        # Back at once, at the time the other program took it.
        x.XSetSelectionOwner(display, clipboard, window, event.clear.time)
        x.XFlush(display)
    elif event.type == SELECTION_REQUEST:
        request = event.request
        answer = Event()
        answer.notify.type = SELECTION_NOTIFY
        answer.notify.requestor = request.requestor
        answer.notify.selection = request.selection
        answer.notify.target = request.target
        answer.notify.time = request.time
        answer.notify.property = request.property or request.target
        if request.target == targets:
            offered = (Atom * 3)(targets, utf8, string)
            x.XChangeProperty(display, request.requestor, answer.notify.property, XA_ATOM, 32,
                              PROP_MODE_REPLACE, offered, 3)
        elif request.target in (utf8, string):
            x.XChangeProperty(display, request.requestor, answer.notify.property, request.target, 8,
                              PROP_MODE_REPLACE, text, len(text))
        else:
            answer.notify.property = 0
        x.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(answer))
        x.XFlush(display)
