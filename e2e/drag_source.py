"""A small window that offers one file for dragging, as a file manager does.

/usr/bin/python3 drag_source.py URI X Y: shows a 200 x 200 window at X, Y
whose whole area drags URI as "text/uri-list"; prints "ready" once shown and
ends when a drag is over."""

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

uri, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
window = Gtk.Window(title="drag source")
window.set_default_size(200, 200)
window.move(x, y)
area = Gtk.EventBox()
area.add(Gtk.Label(label=uri))
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [Gtk.TargetEntry.new("text/uri-list", 0, 0)],
                     Gdk.DragAction.COPY)
area.connect("drag-data-get", lambda _w, _c, data, _i, _t: data.set_uris([uri]))
area.connect("drag-end", lambda *_: Gtk.main_quit())
window.add(area)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *_: print("ready", flush=True))
window.show_all()
Gtk.main()
