// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the Quick Tour: short enough to read in a few seconds each.
#include "tourlogic.h"

#include <QCoreApplication>
#include <QStringList>

namespace pausaro::tour {

namespace {

// Holds the tour's pages as one table, built once and then only read. Two helpers put a page's
// words together: lines() translates and joins the separate lines, and noteLine() supplies a
// closing remark for pages that need it. pages() hands the finished table out, and pageContent()
// searches it by page number for the tour window. A page's number ties it to the rest of the tour:
// the tens are its section, the last digit its place there, and both have to agree with the
// section tables in the tour's logic.
const QString Crlf = QStringLiteral("\r\n");

// Pages that show a window the user might try to use say that it does not work yet.
QString noteLine()
{
    // The first break ends the page's last line and the second leaves an empty line before the
    // note. The text from lines() has no break at its end, so both are needed here. The note is a
    // single translated sentence shared by the pages that append it, 15 and 20, so a change of
    // wording reaches both.
    return Crlf + Crlf
        + QCoreApplication::translate("pausaro::tour",
                                      "Note that none of the screens actually work while this tour is running.");
}

// The lines of a page in the user's language, each one translated on its own.
QString lines(std::initializer_list<const char *> text)
{
    // Collects one entry for each source line, in the order given. Blank lines are entries as
    // well, so they keep their place when the list is joined.
    QStringList out;
    // A line whose first character is the closing zero is a blank line and is not looked up. Other
    // lines are looked up under the context "pausaro::tour", the same one their QT_TRANSLATE_NOOP
    // marks carry. That macro only marks the text for extraction and the translating happens here;
    // if context or text differed from the marked one, Qt would find no translation and return the
    // source text. A null pointer is not allowed, since the line is read before the call.
    for (const char *line : text)
        out << (*line ? QCoreApplication::translate("pausaro::tour", line) : QString());
    // The separator goes between entries, not after the last: three entries "a", blank and "b"
    // become a, CR LF, CR LF, b, which shows as two lines with an empty one between them.
    return out.join(Crlf);
}

} // namespace

// The table is a function-local static, made on the first call and kept until the program ends.
// The first call therefore has to come after the translators are installed: titles and words stay
// in the language of that moment, and a later change of language does not reach them. It must not
// come from another file's static initialiser either, because Crlf might not be constructed yet.
const std::vector<PageContent> &pages()
{
    using P = Placement;
    // Each entry gives number, title, words, placement, arrow position and arrow picture. Page 21
    // ends in B, 4, 1: beside the settings dialog, arrow in corner 4, picture 1. Numbers must run
    // without gaps inside a section, because "Continue" adds one and a number without an entry
    // leaves the old page showing. A new page 19 would also need section 1's count raised to 10
    // and its last page to 19. Ten pages are the limit, as 20 already opens section 2.
    static const std::vector<PageContent> all{
        {10, QCoreApplication::translate("pausaro::tour", "Welcome to Pausaro"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "This short tour shows you around Pausaro."), "",
                QT_TRANSLATE_NOOP("pausaro::tour",
                                  "Press 'Continue' to go to the next page and 'Back' to see the previous one again."),
                QT_TRANSLATE_NOOP("pausaro::tour", "Press 'Cancel' at any time to end the tour.")}),
         P::A, 0, 0},
        {11, QCoreApplication::translate("pausaro::tour", "Welcome to Pausaro"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour",
                                  "Working at a computer for hours without a pause can lead to injuries of:"),
                "", QT_TRANSLATE_NOOP("pausaro::tour", "  1. the fingers and wrists,"),
                QT_TRANSLATE_NOOP("pausaro::tour", "  2. the back and neck,"),
                QT_TRANSLATE_NOOP("pausaro::tour", "  3. the eyes."), "",
                QT_TRANSLATE_NOOP("pausaro::tour", "They are easy to prevent.")}),
         P::A, 0, 0},
        {12, QCoreApplication::translate("pausaro::tour", "Active protection"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "The most important protection is to take short breaks regularly."),
                "",
                QT_TRANSLATE_NOOP(
                    "pausaro::tour",
                    "A few minutes away from the keyboard and the screen let your muscles and eyes recover.")}),
         P::A, 0, 0},
        {13, QCoreApplication::translate("pausaro::tour", "Pro-active prompts"),
         lines(
             {QT_TRANSLATE_NOOP("pausaro::tour",
                                "Pausaro reminds you: it comes up at regular intervals and tells you to take a break."),
              "",
              QT_TRANSLATE_NOOP("pausaro::tour", "It can also show you stretching exercises to do during the break.")}),
         P::A, 0, 0},
        {14, QCoreApplication::translate("pausaro::tour", "What is Pausaro?"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "The window shown is Pausaro's main window."), "",
                QT_TRANSLATE_NOOP("pausaro::tour",
                                  "It comes up by itself when a break is due and tells you how long the break is.")}),
         P::A, 1, 1},
        {15, QCoreApplication::translate("pausaro::tour", "Using Pausaro"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour",
                                  "After your break press 'Restart Timer': the window hides until the next break."),
                "",
                QT_TRANSLATE_NOOP(
                    "pausaro::tour",
                    "To bring it back at any time, double-click the Pausaro icon in the notification area.")})
             + noteLine(),
         P::A, 0, 0},
        {16, QCoreApplication::translate("pausaro::tour", "The Pausaro options"),
         lines(
             {QT_TRANSLATE_NOOP("pausaro::tour", "The menus of the main window:"), "",
              QT_TRANSLATE_NOOP("pausaro::tour", "  Settings, Change Settings: how often and how long the breaks are."),
              QT_TRANSLATE_NOOP("pausaro::tour", "  Settings, Break Statistics: how well you take your breaks."),
              QT_TRANSLATE_NOOP("pausaro::tour", "  Stretch: the exercises, whenever you want them.")}),
         P::A, 0, 0},
        {17, QCoreApplication::translate("pausaro::tour", "Other options"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "  Suspend: switches the reminder off for a while."),
                QT_TRANSLATE_NOOP("pausaro::tour", "  Align: docks the window as a strip at the side of the screen."),
                QT_TRANSLATE_NOOP("pausaro::tour", "  Help: explains every part of Pausaro."),
                QT_TRANSLATE_NOOP("pausaro::tour", "  Ergovana: the computer-safety training, when it is installed.")}),
         P::A, 0, 0},
        {18, QCoreApplication::translate("pausaro::tour", "Tour of Pausaro"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour",
                                  "The tour now moves on to the settings, where you choose how Pausaro reminds you.")}),
         P::A, 0, 0},
        {20, QCoreApplication::translate("pausaro::tour", "Settings Screen"),
         lines({QT_TRANSLATE_NOOP(
                    "pausaro::tour",
                    "Type the timings into the boxes: the minutes between breaks and how long each break lasts."),
                "", QT_TRANSLATE_NOOP("pausaro::tour", "You can also choose breaks that grow longer through the day.")})
             + noteLine(),
         P::B, 1, 1},
        {21, QCoreApplication::translate("pausaro::tour", "Settings Screen"),
         lines({QT_TRANSLATE_NOOP(
             "pausaro::tour",
             "The options choose whether a break shows the exercise screen, fills the whole screen and "
             "plays a sound.")}),
         P::B, 4, 1},
        {22, QCoreApplication::translate("pausaro::tour", "Settings Screen"),
         lines(
             {QT_TRANSLATE_NOOP("pausaro::tour",
                                "Here you choose the colour of the Pausaro screens and for how many minutes 'Suspend' "
                                "switches the reminder off.")}),
         P::B, 4, 2},
        {30, QCoreApplication::translate("pausaro::tour", "Show the exercise screen"),
         lines(
             {QT_TRANSLATE_NOOP("pausaro::tour",
                                "The 'Stretch' menu of the main window shows the exercise screen at any time, not only "
                                "during a break.")}),
         P::A, 0, 0},
        {40, QCoreApplication::translate("pausaro::tour", "Exercise screen"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "Each picture is an exercise you can do at your desk."), "",
                QT_TRANSLATE_NOOP("pausaro::tour",
                                  "Choose one and press 'More exercise details' to see how it is done.")}),
         P::C, 1, 1},
        {50, QCoreApplication::translate("pausaro::tour", "Break Statistics"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour",
                                  "The 'Settings, Break Statistics' menu records when you use Pausaro and analyses the "
                                  "breaks you took and those you cancelled.")}),
         P::A, 0, 0},
        {60, QCoreApplication::translate("pausaro::tour", "Log analysis screen"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "First switch monitoring on, so that Pausaro records your breaks."),
                "", QT_TRANSLATE_NOOP("pausaro::tour", "Then choose a period to see how your breaks went.")}),
         P::D, 1, 1},
        {70, QCoreApplication::translate("pausaro::tour", "Summary of Pausaro"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "Pausaro helps you to stay healthy by reminding you to rest."), "",
                QT_TRANSLATE_NOOP("pausaro::tour",
                                  "Set it up the way you work: the breaks help most when they suit you.")}),
         P::A, 0, 0},
        {71, QCoreApplication::translate("pausaro::tour", "Pausaro screen saver"),
         lines({QT_TRANSLATE_NOOP(
             "pausaro::tour",
             "We recommend the Pausaro screen saver as well: it shows the exercises and short messages "
             "while you are away.")}),
         P::A, 0, 0},
        {72, QCoreApplication::translate("pausaro::tour", "End of tour"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour",
                                  "Pausaro is free software: you may share and change it under the GNU General Public "
                                  "Licence, version 3 or later."),
                "", QT_TRANSLATE_NOOP("pausaro::tour", "Look after yourself!")}),
         P::A, 0, 0},
        {73, QCoreApplication::translate("pausaro::tour", "End of tour"),
         lines({QT_TRANSLATE_NOOP("pausaro::tour", "Thank you for taking the tour."), "",
                QT_TRANSLATE_NOOP("pausaro::tour", "You can see it again at any time with 'Help, Quick Tour'."),
                QT_TRANSLATE_NOOP("pausaro::tour", "Now check the settings and change them to suit you.")}),
         P::A, 0, 0},
    };
    // Returned by reference, without copying. As the vector is const and never grows, the pointers
    // pageContent() takes into it stay valid from page to page.
    return all;
}

} // namespace pausaro::tour
