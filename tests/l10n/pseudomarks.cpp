// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/l10n/pseudomarks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace pausaro::test {

// Finds texts in a window that are not wrapped in the marks ⟦ and ⟧. unmarkedTexts() walks the
// window and its visible descendants and hands their texts to checkMarked(), which notes the ones
// isMarked() refuses. A text passes if no letter is left once marked stretches, the listed names
// and shortcuts such as "(Ctrl+S)" have been taken out, so "30 %" and an empty text pass as well.
bool isMarked(const QString &text)
{
    // Neither bracket may occur inside a match, so one pass takes out only innermost pairs; the
    // nested example below needs two passes, and a third that changes nothing ends the loop.
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    static const QRegularExpression keys(QStringLiteral("\\((Alt|Ctrl|Shift|Meta)\\+[^)]*\\)"));
    static const QRegularExpression names(QStringLiteral("\\b(Pausaro|Psaro|Ergovana|psaro|ergovana|psaroscr)\\b"));
    QString rest = text;
    // Innermost first: a marked text may hold another one ("⟦Colour 8, ⟦Selected⟧⟧").
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(marked);
    }
    rest.remove(names).remove(keys);
    for (const QChar c : rest) {
        if (c.isLetter())
            return false;
    }
    return true;
}

void checkMarked(QStringList &found, const QString &where, const QString &text)
{
    // A single character is let through even if it is a letter.
    if (text.size() != 1 && !isMarked(text))
        found << QStringLiteral("%1: \"%2\"").arg(where, text);
}

QStringList unmarkedTexts(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        // isVisibleTo() asks whether a widget would show if the window did, so the window need not
        // be on screen; the second test keeps the window itself in even when hidden.
        if (!w->isVisibleTo(window) && w != window)
            continue;
        const QString name = w->objectName();
        if (w->isWindow())
            checkMarked(found, name + QStringLiteral(" window title"), w->windowTitle());
        checkMarked(found, name + QStringLiteral(" tool tip"), w->toolTip());
        checkMarked(found, name + QStringLiteral(" accessible name"), w->accessibleName());
        checkMarked(found, name + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkMarked(found, name, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            checkMarked(found, name, button->text());
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            checkMarked(found, name + QStringLiteral(" title"), box->title());
        else if (const auto *line = qobject_cast<const QLineEdit *>(w))
            checkMarked(found, name + QStringLiteral(" placeholder"), line->placeholderText());
        else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                checkMarked(found, name + QStringLiteral(" item"), combo->itemText(i));
        }
    }
    return found;
}

} // namespace pausaro::test
