// SPDX-License-Identifier: GPL-3.0-or-later
// The unshifted character of the key that types each character, through real keyboard layouts.

#include "platform/desktop/keyboardlayout.h"

#include <QTest>

using namespace pausaro;

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

class TestKeyboardLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with normalise() by the _data suffix and runs that once per row.
    void normalise_data();
    void normalise();
};

void TestKeyboardLayout::normalise_data()
{
    // Column names and types must match the QFETCH lines in normalise(); a mismatch shows only at
    // run time.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("us: shifted and unshifted keys") << u("us") << u("Abc!") << u("ABC1");
    QTest::newRow("us: symbols of the number row") << u("us") << u("@#%") << u("235");
    QTest::newRow("us: characters of other keys") << u("us") << u("?:\"") << u("/;'");
    QTest::newRow("us: a character no key types is kept") << u("us") << u("\u20ac\u00e9") << u("\u20ac\u00c9");
    QTest::newRow("de: z and y swapped, ! on the 1 key") << u("de") << u("zy!") << u("ZY1");
    QTest::newRow("de: an AltGr character gives the key's own") << u("de") << u("@") << u("Q");
    // 1 and & share a key whose unshifted character is &, so both give &.
    QTest::newRow("fr: digits are the shifted number row") << u("fr") << u("1&") << u("&&");
    QTest::newRow("no layout: letters upper-cased, the rest kept") << u("") << u("Abc!") << u("ABC!");
}

void TestKeyboardLayout::normalise()
{
    QFETCH(QString, layout);
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    const desktop::KeyboardLayout keyboard(
        desktop::KeymapNames{QStringLiteral("evdev"), QStringLiteral("pc105"), layout, QString(), QString()});
    // The row without a layout needs no installed data, so it runs everywhere; a skip ends only
    // the current row.
    if (!layout.isEmpty() && !keyboard.isKnown())
        QSKIP("no keyboard layouts installed (xkb-data)");
    QCOMPARE(keyboard.normalise(text), normalised);
}

QTEST_GUILESS_MAIN(TestKeyboardLayout)
#include "test_keyboardlayout.moc"
