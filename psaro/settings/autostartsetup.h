// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Auto Start" of the settings dialog: asks whether the reminder should start with the desktop
// session and adds or removes its start-up entry. Nothing is stored; the entry is the only record.
//
//   AutoStartSetup setup(messages, entries, host, desktop::programFile());
//   setup.run();

#include <QByteArray>
#include <QString>

namespace pausaro::desktop {
class Messages;
class StartupEntries;
} // namespace pausaro::desktop

namespace pausaro::settings {

// What the dialogue needs of the desktop besides the entry and the message boxes.
class SetupHost
{
public:
    virtual ~SetupHost() = default;
    virtual void setBusyCursor(bool busy) = 0;
    virtual void letEventsRun() = 0;
};

class AutoStartSetup
{
public:
    // The title of the entry and the product name in the question.
    static inline const QString LinkName = QStringLiteral("Pausaro");
    static inline const QString GroupName = QStringLiteral("StartUp");

    AutoStartSetup(desktop::Messages &messages, desktop::StartupEntries &entries, SetupHost &host,
                   const QByteArray &programFile);

    // The whole dialogue: the question, the entry made or removed, the confirmation.
    void run();

    // The nesting busy cursor: 11 adds one, 0 takes one away (never below 0).
    void SetMousePtr(int pointer);
    int busyCount() const { return m_busy; }

private:
    desktop::Messages &m_messages;
    desktop::StartupEntries &m_entries;
    SetupHost &m_host;
    QByteArray m_programFile;
    int m_busy = 0;
};

} // namespace pausaro::settings
