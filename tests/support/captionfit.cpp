// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/captionfit.h"

#include "platform/text/translation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace pausaro::test {

namespace {

bool isRich(const QLabel *l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// A caption as drawn: "&&" is one ampersand, a single "&" marks the underlined letter.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QChar(0xfffe));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xfffe), QLatin1Char('&'));
    return text;
}

QSize plainTextSize(const QFontMetrics &fm, const QString &text)
{
    return fm.boundingRect(QRect(), Qt::TextExpandTabs, text).size();
}

QRect groupTitleRect(const QGroupBox *g)
{
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!g->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        r |= g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, g);
    return r;
}

// Where a check box or radio button draws its caption: right of the indicator and its gap.
QRect indicatorButtonContents(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const bool radio = qobject_cast<const QRadioButton *>(b);
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
}

bool shows(const QWidget *w, const QWidget *window)
{
    return w == window || w->isVisibleTo(window);
}

// What is wrong with one widget's own caption: wider or higher than the widget gives it.
QString ownFault(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return {};
        // A window that shortens a caption itself ("…" in place of the rest) hides the rest as surely.
        if (l->text().endsWith(QChar(0x2026)))
            return QStringLiteral("shortened to \"…\"");
        if (l->wordWrap()) {
            // The last line may lose the part of the font's descent that none of the text's letters
            // reaches.
            const QFontMetrics fm = l->fontMetrics();
            const int unused = isRich(l) ? 0 : fm.descent() - (fm.tightBoundingRect(l->text()).bottom() + 1);
            const int needed = l->heightForWidth(l->width()) - std::max(0, unused);
            return needed > l->height() ? QStringLiteral("needs %1 high, has %2").arg(needed).arg(l->height())
                                        : QString();
        }
        const QSize needed = isRich(l) ? l->sizeHint()
                                       : plainTextSize(l->fontMetrics(), l->buddy() ? shownText(l->text()) : l->text());
        const QSize room = isRich(l) ? l->size() : l->contentsRect().size();
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return {};
        const QFontMetrics fm = b->fontMetrics();
        int needed = 0;
        int room = b->width();
        if (qobject_cast<const QPushButton *>(b) || qobject_cast<const QToolButton *>(b)) {
            // A button's caption wants a little air at both ends besides the frame (measured by its
            // advance, as the windows that widen a button for its caption measure it).
            needed = fm.horizontalAdvance(shownText(b->text())) + fm.averageCharWidth() * 2;
        } else {
            // The caption in the room the style gives it beside the indicator and its gap.
            needed = plainTextSize(fm, shownText(b->text())).width();
            room = indicatorButtonContents(b).width();
        }
        if (needed > room || fm.height() > b->height())
            return QStringLiteral("needs %1x%2, has %3x%4").arg(needed).arg(fm.height()).arg(room).arg(b->height());
        return {};
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return {};
        const int needed = g->fontMetrics().horizontalAdvance(shownText(g->title()));
        if (needed >= g->width())
            return QStringLiteral("title needs %1 wide, has %2").arg(needed).arg(g->width());
    }
    return {};
}

bool takesPart(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().isEmpty();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return !b->text().isEmpty() || qobject_cast<const QPushButton *>(b);
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return !g->title().isEmpty();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w);
}

// Where a widget's caption is drawn, in its parent's coordinates (its whole box when it has none
// or the caption is wrapped rich text). Empty for a widget without text.
QRect captionRect(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return {};
        if (l->wordWrap()) {
            if (isRich(l))
                return l->geometry();
            // The lines as laid out in the label's box, aligned as it aligns them.
            return l->fontMetrics()
                .boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs, l->text())
                .translated(l->pos());
        }
        const QSize size = isRich(l) ? l->sizeHint() : plainTextSize(l->fontMetrics(), l->text());
        const QRect room = isRich(l) ? l->rect() : l->contentsRect();
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room).translated(l->pos());
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title().isEmpty() ? QRect() : groupTitleRect(g).translated(g->pos());
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *b = static_cast<const QAbstractButton *>(w);
        if (b->text().isEmpty())
            return {};
        const QSize hint(std::min(b->sizeHint().width(), b->width()), std::min(b->sizeHint().height(), b->height()));
        return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, hint, b->rect())
            .translated(b->pos());
    }
    return w->geometry();
}

// A widget as the faults name it: its object name, else its class.
QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The opaque widget (one that fills its background) drawn above `w`'s caption, or above the widget
// it sits in, when there is one; `whole` says whether it hides all of it.
const QWidget *coverOf(const QWidget *w, const QWidget *window, bool *whole)
{
    QRect r = captionRect(w);
    for (const QWidget *node = w; node != window && node->parentWidget(); node = node->parentWidget()) {
        const QWidget *p = node->parentWidget();
        const QObjectList &siblings = p->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(node)) + 1; i < siblings.size(); ++i) {
            const auto *s = qobject_cast<const QWidget *>(siblings.at(i));
            if (!s || s->isWindow() || !s->autoFillBackground() || !s->isVisibleTo(window))
                continue;
            if (s->geometry().intersects(r)) {
                *whole = s->geometry().contains(r);
                return s;
            }
        }
        if (p == window)
            break;
        r.translate(p->pos());
    }
    return nullptr;
}

// A layout gives a push button its style's own size for its caption (its size hint): the room the
// style wants for it, frame and margins included. Such a button fits while it has that size.
bool laidOutAtItsSize(const QWidget *w)
{
    const auto *b = qobject_cast<const QPushButton *>(w);
    if (!b || !b->parentWidget() || !b->parentWidget()->layout())
        return false;
    const QSize hint = b->sizeHint();
    return b->width() >= hint.width() && b->height() >= hint.height();
}

} // namespace

QStringList clippedTexts(const QWidget *window, const QString &where, const QStringList &overlapAllowed)
{
    QStringList found;
    const auto say = [&](const QWidget *w, const QString &what) {
        found << QStringLiteral("%1 (%2): %3").arg(nameOf(w), where, what);
    };

    QList<const QWidget *> parts;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !shows(w, window) || !takesPart(w))
            continue;
        // Inner widgets of a combined one (a spin box's edit line) are the combined one's.
        if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<const QComboBox *>(w->parentWidget()))
            continue;
        bool whole = false;
        if (const QWidget *cover = coverOf(w, window, &whole)) {
            if (!whole && !overlapAllowed.contains(w->objectName()))
                say(w, QStringLiteral("partly under %1").arg(cover->objectName()));
            continue; // not seen
        }
        parts << w;
        const QString own = laidOutAtItsSize(w) ? QString() : ownFault(w);
        if (!own.isEmpty())
            say(w, own);
        // Cut off by any widget it sits in, up to the window.
        QRect r = captionRect(w);
        for (const QWidget *p = w->parentWidget(); p && r.isValid(); p = p->parentWidget()) {
            if (!p->rect().contains(r)) {
                say(w, QStringLiteral("cut off by %1").arg(nameOf(p)));
                break;
            }
            if (p == window)
                break;
            r.translate(p->pos());
        }
    }

    // Two captions, or a caption and a box, on top of each other (a widget and one inside it aside).
    const auto inWindow = [window](const QWidget *w) {
        const QRect r = captionRect(w);
        return QRect(w->parentWidget()->mapTo(window, r.topLeft()), r.size());
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const QWidget *a = parts.at(i);
            const QWidget *b = parts.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (overlapAllowed.contains(a->objectName()) || overlapAllowed.contains(b->objectName()))
                continue;
            const QRect both = inWindow(a) & inWindow(b);
            if (!both.isEmpty())
                say(a,
                    QStringLiteral("lies over %1 by %2x%3").arg(b->objectName()).arg(both.width()).arg(both.height()));
        }
    }
    return found;
}

QStringList clippedMessageBox(const std::function<void()> &show, const QString &where)
{
    QStringList clipped;
    bool seen = false;
    // The check goes with this function's locals when no box opened.
    const QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = QTest::qWaitForWindowExposed(box);
        clipped = clippedTexts(box, where);
        box->done(QMessageBox::Cancel);
    });
    show();
    if (!seen)
        clipped << QStringLiteral("%1: no message box").arg(where);
    return clipped;
}

QString installDesktopLanguage()
{
    return text::installTranslations(*QCoreApplication::instance());
}

} // namespace pausaro::test
