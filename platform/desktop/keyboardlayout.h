// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which key types a character, and what that key types without Shift, from a keyboard layout.
//
//   desktop::KeyboardLayout layout({"evdev", "pc105", "de", "", ""});   // names as X reports them
//   QString n = layout.normalise(QStringLiteral("Abc!"));                // "ABC1"
//
// normalise() replaces each character by the unshifted character of the key that types it (the
// first layout of the keymap that has the character wins), letters in upper case. Characters no key
// types, and every character when no layout is known (no names given, the keymap cannot be built,
// or the program was built without libxkbcommon), are only upper-cased.

#include <QHash>
#include <QString>

#include <memory>

namespace pausaro::desktop {

// The rules, model, layout, variant and options of a keymap ("" lets libxkbcommon choose).
struct KeymapNames
{
    QString rules;
    QString model;
    QString layout;
    QString variant;
    QString options;
};

class KeyboardLayout
{
public:
    // No layout known: normalise() only upper-cases.
    KeyboardLayout();
    explicit KeyboardLayout(const KeymapNames &names);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout &) = delete;
    KeyboardLayout &operator=(const KeyboardLayout &) = delete;

    bool isKnown() const;
    QString normalise(const QString &text) const;
    // One character (a code point).
    char32_t normalise(char32_t c) const;

private:
    struct Keymap;
    std::unique_ptr<Keymap> m_keymap;
    mutable QHash<char32_t, char32_t> m_cache;
};

} // namespace pausaro::desktop
