// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the Quick Tour: short enough to read in a few seconds each.
#include "tourlogic.h"

#include <QStringList>

namespace pausaro::tour {

namespace {

const QString Crlf = QStringLiteral("\r\n");
// Pages that show a window the user might try to use say that it does not work yet.
const QString NoteLine = QStringLiteral(
    "\r\n\r\nNote that none of the screens actually work while this tour is running.");

QString lines(std::initializer_list<const char *> text)
{
    QStringList out;
    for (const char *line : text)
        out << QString::fromUtf8(line);
    return out.join(Crlf);
}

} // namespace

const std::vector<PageContent> &pages()
{
    using P = Placement;
    static const std::vector<PageContent> all{
        {10, QStringLiteral("Welcome to Pausaro"),
         lines({"This short tour shows you around Pausaro.", "",
                "Press 'Continue' to go to the next page and 'Back' to see the previous one again.",
                "Press 'Cancel' at any time to end the tour."}),
         P::A, 0, 0},
        {11, QStringLiteral("Welcome to Pausaro"),
         lines({"Working at a computer for hours without a pause can lead to injuries of:", "",
                "  1. the fingers and wrists,", "  2. the back and neck,", "  3. the eyes.", "",
                "They are easy to prevent."}),
         P::A, 0, 0},
        {12, QStringLiteral("Active protection"),
         lines({"The most important protection is to take short breaks regularly.", "",
                "A few minutes away from the keyboard and the screen let your muscles and eyes recover."}),
         P::A, 0, 0},
        {13, QStringLiteral("Pro-active prompts"),
         lines({"Pausaro reminds you: it comes up at regular intervals and tells you to take a break.", "",
                "It can also show you stretching exercises to do during the break."}),
         P::A, 0, 0},
        {14, QStringLiteral("What is Pausaro?"),
         lines({"The window shown is Pausaro's main window.", "",
                "It comes up by itself when a break is due and tells you how long the break is."}),
         P::A, 1, 1},
        {15, QStringLiteral("Using Pausaro"),
         lines({"After your break press 'Restart Timer': the window hides until the next break.", "",
                "To bring it back at any time, double-click the Pausaro icon in the notification area."})
             + NoteLine,
         P::A, 0, 0},
        {16, QStringLiteral("The Pausaro options"),
         lines({"The menus of the main window:", "",
                "  Settings, Change Settings: how often and how long the breaks are.",
                "  Settings, Break Statistics: how well you take your breaks.",
                "  Stretch: the exercises, whenever you want them."}),
         P::A, 0, 0},
        {17, QStringLiteral("Other options"),
         lines({"  Suspend: switches the reminder off for a while.",
                "  Align: docks the window as a strip at the side of the screen.",
                "  Help: explains every part of Pausaro.",
                "  Ergovana: the computer-safety training, when it is installed."}),
         P::A, 0, 0},
        {18, QStringLiteral("Tour of Pausaro"),
         lines({"The tour now moves on to the settings, where you choose how Pausaro reminds you."}), P::A, 0, 0},
        {20, QStringLiteral("Settings Screen"),
         lines({"Type the timings into the boxes: the minutes between breaks and how long each break lasts.", "",
                "You can also choose breaks that grow longer through the day."})
             + NoteLine,
         P::B, 1, 1},
        {21, QStringLiteral("Settings Screen"),
         lines({"The options choose whether a break shows the exercise screen, fills the whole screen and "
                "plays a sound."}),
         P::B, 4, 1},
        {22, QStringLiteral("Settings Screen"),
         lines({"Here you choose the colour of the Pausaro screens and for how many minutes 'Suspend' "
                "switches the reminder off."}),
         P::B, 4, 2},
        {30, QStringLiteral("Show the exercise screen"),
         lines({"The 'Stretch' menu of the main window shows the exercise screen at any time, not only "
                "during a break."}),
         P::A, 0, 0},
        {40, QStringLiteral("Exercise screen"),
         lines({"Each picture is an exercise you can do at your desk.", "",
                "Choose one and press 'More exercise details' to see how it is done."}),
         P::C, 1, 1},
        {50, QStringLiteral("Break Statistics"),
         lines({"The 'Settings, Break Statistics' menu records when you use Pausaro and analyses the "
                "breaks you took and those you cancelled."}),
         P::A, 0, 0},
        {60, QStringLiteral("Log analysis screen"),
         lines({"First switch monitoring on, so that Pausaro records your breaks.", "",
                "Then choose a period to see how your breaks went."}),
         P::D, 1, 1},
        {70, QStringLiteral("Summary of Pausaro"),
         lines({"Pausaro helps you to stay healthy by reminding you to rest.", "",
                "Set it up the way you work: the breaks help most when they suit you."}),
         P::A, 0, 0},
        {71, QStringLiteral("Pausaro screen saver"),
         lines({"We recommend the Pausaro screen saver as well: it shows the exercises and short messages "
                "while you are away."}),
         P::A, 0, 0},
        {72, QStringLiteral("End of tour"),
         lines({"Pausaro is free software: you may share and change it under the GNU General Public "
                "Licence, version 3 or later.",
                "", "Look after yourself!"}),
         P::A, 0, 0},
        {73, QStringLiteral("End of tour"),
         lines({"Thank you for taking the tour.", "", "You can see it again at any time with 'Help, Quick Tour'.",
                "Now check the settings and change them to suit you."}),
         P::A, 0, 0},
    };
    return all;
}

} // namespace pausaro::tour
