#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a pseudo translation from a .ts file: every text becomes "⟦" + its English + "⟧", so a window
# shown with it tells at a glance which of its texts never went through the translation.
#   pseudo-translation.py translations/pausaro_de.ts pausaro_pseudo.ts
import sys
import xml.etree.ElementTree as ET


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_GB")
    for message in root.iter("message"):
        text = message.findtext("source", default="")
        pseudo = "\u27e6" + text + "\u27e7"
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms:
                form.text = pseudo
            if not forms:
                ET.SubElement(translation, "numerusform").text = pseudo
        else:
            translation.text = pseudo
    with open(target, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
