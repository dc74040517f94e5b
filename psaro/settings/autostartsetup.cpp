// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostartsetup.h"

#include "platform/desktop/autostart.h"
#include "platform/desktop/messages.h"

#include <QCoreApplication>

namespace pausaro::settings {

using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;

// Runs the dialogue that turns starting with the session on or off. The question's answer decides
// whether the start-up entry is created or removed, with the busy cursor held around that step,
// and a confirmation follows; Cancel changes nothing. The message boxes, entries and host are kept
// by reference and have to outlive this object.
AutoStartSetup::AutoStartSetup(desktop::Messages &messages, desktop::StartupEntries &entries, SetupHost &host,
                               const QByteArray &programFile)
    : m_messages(messages)
    , m_entries(entries)
    , m_host(host)
    , m_programFile(programFile)
{
}

// Nested use keeps the cursor busy until the last release: 11, 11, 0 leaves a count of 1 and 0
// once more ends it. Other values, and a 0 at count 0, do not reach the host.
void AutoStartSetup::SetMousePtr(int pointer)
{
    if (pointer == 11)
        ++m_busy;
    else if (pointer == 0 && m_busy > 0)
        --m_busy;
    else
        return;
    m_host.setBusyCursor(m_busy > 0);
}

void AutoStartSetup::run()
{
    const QString title = QCoreApplication::translate("pausaro::settings::AutoStartSetup", "Pausaro");
    const MessageAnswer answer = m_messages.show(
        QCoreApplication::translate("pausaro::settings::AutoStartSetup",
                                    "Do you want %1 to start up every time you open Windows?")
            .arg(LinkName),
        title, MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes || answer == MessageAnswer::No) {
        const bool add = answer == MessageAnswer::Yes;
        // A failure is not reported: the confirmation below is shown either way.
        SetMousePtr(11);
        // Both branches use the same LinkName, which is how a later No finds the entry an earlier
        // Yes made.
        if (add)
            m_entries.create(LinkName, m_programFile);
        else
            m_entries.remove(LinkName);
        // Released before the confirmation, so the box does not appear under a busy cursor.
        SetMousePtr(0);
        m_host.letEventsRun();
        m_messages.show(
            add ? QCoreApplication::translate("pausaro::settings::AutoStartSetup",
                                              "An icon has been added to your StartUp group.  If the StartUp group "
                                              "folder appears, please close it down and continue setting up Pausaro")
                : QCoreApplication::translate("pausaro::settings::AutoStartSetup",
                                              "An icon has been deleted from your StartUp group.  If the StartUp group "
                                              "folder appears, please close it down and continue setting up Pausaro"),
            title, MessageIcon::Information);
    }
    m_host.letEventsRun();
}

} // namespace pausaro::settings
