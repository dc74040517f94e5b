# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: walking an application's tree of accessible objects."""


def walk(node, out):
    """Appends node and everything below it to out; a part of the tree that goes away is skipped."""
    try:
        out.append(node)
        for child in node:
            if child is not None:
                walk(child, out)
    except Exception:
        pass
