// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisecountdown.h"

#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"

#include <QCoreApplication>

#include <limits>

namespace pausaro::exercises {

BreakCycleHost::BreakCycleHost(core::Reminder &reminder, core::BreakCycle &cycle, core::BreakView &mainWindow)
    : m_reminder(reminder)
    , m_cycle(cycle)
    , m_main(mainWindow)
{
}

void BreakCycleHost::pressRestartTimer()
{
    m_cycle.restartTimer();
}
void BreakCycleHost::exercisesClosed()
{
    m_cycle.exercisesClosed();
}
void BreakCycleHost::resetMainHeading()
{
    m_cycle.showIntervalHeading(m_reminder.window.lblSetTime);
}
void BreakCycleHost::beep()
{
    m_main.beep();
}

ExerciseCountdown::ExerciseCountdown(core::Reminder &reminder, ExerciseHost &host, ExerciseView &view)
    : m_reminder(reminder)
    , m_host(host)
    , m_view(view)
{
}

QString ExerciseCountdown::remainingText(int minutes)
{
    return QCoreApplication::translate("pausaro::exercises::ExerciseCountdown", " %1 minute(s) left ").arg(minutes);
}

void ExerciseCountdown::setTimeLeft(const QString &text)
{
    m_timeLeft = text;
    m_view.setTimeLeft(text);
}

void ExerciseCountdown::open(const QString &timeLabel)
{
    if (!m_open)
        load();
    ExerciseElapsed = 0;
    if (!timeLabel.isEmpty())
        setTimeLeft(timeLabel);
}

void ExerciseCountdown::load()
{
    const qint16 breakMinutes = m_reminder.state.BreakMinutes;
    ExerciseMinutes = breakMinutes == 0 ? qint16(5) : breakMinutes;
    m_open = true;
    m_asking = false;
    start();
}

void ExerciseCountdown::start()
{
    m_view.startTimer();
    ExerciseElapsed = 0;
    setTimeLeft(remainingText(ExerciseMinutes));
}

ExerciseCountdown::Tick ExerciseCountdown::minuteTick()
{
    if (!m_open)
        return Tick::Idle;
    // The counter is 16 bits wide: at its top the step fails and the count stays where it is.
    if (ExerciseElapsed < std::numeric_limits<qint16>::max())
        ExerciseElapsed = qint16(ExerciseElapsed + 1);

    if (ExerciseElapsed >= ExerciseMinutes)
        setTimeLeft(QString());
    else
        setTimeLeft(remainingText(int(ExerciseMinutes) - int(ExerciseElapsed)));

    // The question has been showing for a full minute: nobody is there. The main countdown is left
    // as it is.
    if (m_asking) {
        close();
        return Tick::Closed;
    }

    if (ExerciseElapsed != ExerciseMinutes)
        return Tick::Counted;
    // The heading no longer shows the break, so a later "Restart Timer" logs no cancelled break.
    m_host.resetMainHeading();
    m_asking = true;
    m_view.showQuestion();
    if (m_reminder.settings.chkBeep.checked)
        m_host.beep();
    return Tick::Asked;
}

void ExerciseCountdown::answerYes()
{
    close();
    m_host.pressRestartTimer();
}

void ExerciseCountdown::answerNo()
{
    m_asking = false;
    m_view.hideQuestion();
    start();
}

void ExerciseCountdown::exit()
{
    close();
    m_view.letEventsRun();
    m_host.exercisesClosed();
}

void ExerciseCountdown::close()
{
    if (!m_open)
        return;
    windowClosed();
    m_view.closeWindow();
}

void ExerciseCountdown::windowClosed()
{
    m_open = false;
    m_asking = false;
    m_view.stopTimer();
}

} // namespace pausaro::exercises
