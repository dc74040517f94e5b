// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a window's texts are whole as its fonts draw them: no caption wider or higher than its
// widget, none cut off by the widget it sits in, and no two captions (or a caption and an edit box)
// on top of each other. The windows are laid out in twips by hand, so a longer translation or a
// larger resolution shows up here first.
//
//   const QStringList clipped = test::clippedTexts(&window, QStringLiteral("month chart"));
//   QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pausaro::test {

// Every fault among the visible widgets of `window` (labels, buttons, check and radio buttons,
// group boxes), each as "<objectName> (<where>): <what>". Widgets named in `overlapAllowed` may lie
// over others, or partly under an opaque panel, by design (a picture with a caption printed over it).
QStringList clippedTexts(const QWidget *window, const QString &where, const QStringList &overlapAllowed = {});

// The faults of the message box `show` opens (a modal QMessageBox, checked once it is on screen and
// closed again at once with Cancel); "no message box" when none opened. `where` names it in the faults.
QStringList clippedMessageBox(const std::function<void()> &show, const QString &where);

// Installs the translation the environment asks for, as the programs do at their start
// (LANGUAGE, LC_ALL ...): the tests' language runs set a translated locale, the others C.
// Returns the language installed, "" for English.
QString installDesktopLanguage();

} // namespace pausaro::test
