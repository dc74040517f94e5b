// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pseudo translation's marks: every translated text is "⟦" + its English + "⟧", so a text a
// user sees without them never went through the translation (or is missing from the .ts files:
// `cmake --build <folder> --target update_translations`).

#include <QString>
#include <QStringList>

class QWidget;

namespace pausaro::test {

// Whether the text holds nothing but marked texts (nested ones too), product names, figures, signs
// and a shortcut's keys in a tool tip ("(Alt+Left)", which Qt's own translation gives).
bool isMarked(const QString &text);

// Adds "<where>: "<text>"" to `found` when the text lacks the marks; one character is a key's name
// (the colour swatches' "0" to "9", "a", "b"), the same in every language.
void checkMarked(QStringList &found, const QString &where, const QString &text);

// Every text of the window's visible widgets that lacks the marks: window title, tool tips,
// accessible names and descriptions, captions, group titles, placeholders and list items.
QStringList unmarkedTexts(QWidget *window);

} // namespace pausaro::test
