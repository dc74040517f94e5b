#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A StatusNotifierItem watcher and host on the session bus, standing in for a desktop's tray
# (the watcher of a panel, with the panel as its host). It owns org.kde.StatusNotifierWatcher and
# takes the items that register, as a panel does, forgetting an item whose owner leaves the bus.
#
# Commands come on stdin, one a line; each gets one JSON line on stdout:
#   items              the registered items, as "service/path"
#   props              the first item's org.kde.StatusNotifierItem properties
#   activate           Activate(0, 0) on the first item, as a left click does
#   secondary          SecondaryActivate(0, 0), as a middle click does
#   layout             the first item's menu (com.canonical.dbusmenu GetLayout), flattened
#   event ID           Event(ID, "clicked") on that menu, as choosing an item does
#   signals            the item signals seen since the last "signals" (member names)
# A failed call answers {"error": "..."}.
import json
import sys

from gi.repository import Gio, GLib

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
items = []  # [(service, path)]
seen = []   # item signals since the last "signals"


def call(service, path, interface, method, args, reply_type=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType.new(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def on_item_signal(_conn, _sender, _path, _iface, member, _params):
    seen.append(member)


def on_name_owner_changed(_conn, _sender, _path, _iface, _member, params):
    name, _old, new = params.unpack()
    if new:
        return
    for entry in [e for e in items if e[0] == name]:
        items.remove(entry)
        bus.emit_signal(None, '/StatusNotifierWatcher', 'org.kde.StatusNotifierWatcher',
                        'StatusNotifierItemUnregistered', GLib.Variant('(s)', (entry[0] + entry[1],)))


def watcher_call(_conn, sender, _path, _iface, method, params, invocation):
    if method == 'RegisterStatusNotifierItem':
        (arg,) = params.unpack()
        # An object path names an object of the caller; anything else is a bus name.
        entry = (sender, arg) if arg.startswith('/') else (arg, '/StatusNotifierItem')
        if entry not in items:
            items.append(entry)
            bus.signal_subscribe(entry[0], 'org.kde.StatusNotifierItem', None, entry[1], None,
                                 Gio.DBusSignalFlags.NONE, on_item_signal)
        bus.emit_signal(None, '/StatusNotifierWatcher', 'org.kde.StatusNotifierWatcher',
                        'StatusNotifierItemRegistered', GLib.Variant('(s)', (entry[0] + entry[1],)))
    invocation.return_value(None)


def watcher_property(_conn, _sender, _path, _iface, name):
    if name == 'RegisteredStatusNotifierItems':
        return GLib.Variant('as', [s + p for s, p in items])
    if name == 'IsStatusNotifierHostRegistered':
        return GLib.Variant('b', True)
    return GLib.Variant('i', 0)


def flatten(node, out, depth=0):
    ident, props, children = node
    out.append({'id': ident, 'depth': depth, 'label': props.get('label', ''),
                'type': props.get('type', 'standard'), 'enabled': props.get('enabled', True),
                'visible': props.get('visible', True)})
    for child in children:
        flatten(child, out, depth + 1)


def answer(line):
    words = line.split()
    if not words:
        return None
    command = words[0]
    if command == 'items':
        return [s + p for s, p in items]
    if command == 'signals':
        out = list(seen)
        seen.clear()
        return out
    if not items:
        return {'error': 'no item registered'}
    service, path = items[0]
    if command == 'props':
        (props,) = call(service, path, 'org.freedesktop.DBus.Properties', 'GetAll',
                        GLib.Variant('(s)', ('org.kde.StatusNotifierItem',)), '(a{sv})')
        tip = props.get('ToolTip')
        if tip is not None:
            props['ToolTip'] = {'icon': tip[0], 'title': tip[2], 'body': tip[3]}
        for key in ('IconPixmap', 'OverlayIconPixmap', 'AttentionIconPixmap'):
            if key in props:
                props[key] = [[w, h, len(data)] for w, h, data in props[key]]
        return props
    if command in ('activate', 'secondary'):
        method = 'Activate' if command == 'activate' else 'SecondaryActivate'
        call(service, path, 'org.kde.StatusNotifierItem', method, GLib.Variant('(ii)', (0, 0)))
        return 'ok'
    if command in ('layout', 'event'):
        (menu,) = call(service, path, 'org.freedesktop.DBus.Properties', 'Get',
                       GLib.Variant('(ss)', ('org.kde.StatusNotifierItem', 'Menu')), '(v)')
        if command == 'event':
            call(service, menu, 'com.canonical.dbusmenu', 'Event',
                 GLib.Variant('(isvu)', (int(words[1]), 'clicked', GLib.Variant('i', 0), 0)))
            return 'ok'
        # A host asks before it opens the menu, then reads the whole tree.
        call(service, menu, 'com.canonical.dbusmenu', 'AboutToShow', GLib.Variant('(i)', (0,)), '(b)')
        _revision, layout = call(service, menu, 'com.canonical.dbusmenu', 'GetLayout',
                                 GLib.Variant('(iias)', (0, -1, [])), '(u(ia{sv}av))')
        out = []
        flatten(layout, out)
        return out
    return {'error': 'unknown command ' + command}


def on_stdin(channel, _condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    try:
        reply = answer(line)
    except GLib.Error as e:
        reply = {'error': e.message}
    if reply is not None:
        sys.stdout.write(json.dumps(reply) + '\n')
        sys.stdout.flush()
    return True


node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
bus.register_object('/StatusNotifierWatcher', node.interfaces[0], watcher_call, watcher_property, None)
bus.signal_subscribe('org.freedesktop.DBus', 'org.freedesktop.DBus', 'NameOwnerChanged', '/org/freedesktop/DBus',
                     None, Gio.DBusSignalFlags.NONE, on_name_owner_changed)
(reply,) = call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
                GLib.Variant('(su)', ('org.kde.StatusNotifierWatcher', 4)), '(u)')
if reply != 1:
    sys.stderr.write('org.kde.StatusNotifierWatcher is taken\n')
    sys.exit(1)
sys.stdout.write(json.dumps('ready') + '\n')
sys.stdout.flush()

loop = GLib.MainLoop()
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, on_stdin)
loop.run()
