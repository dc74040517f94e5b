// SPDX-License-Identifier: GPL-3.0-or-later
#include "saverlink.h"

#include "platform/link/names.h"

namespace pausaro::saver {

namespace names = link::names;

void ReminderLink::SendLinkMessage(const QString &state)
{
    m_text = state;
    // Short waits: the saver must start and end at once even when a reminder hangs.
    constexpr int TimeoutMs = 500;
    if (m_client.isConnected()) {
        m_client.poke(names::LinkItem, m_text, TimeoutMs);
        // A refusal is an answer; only a conversation that was gone (the reminder restarted) is
        // opened anew, and this is then the first try on it.
        if (m_client.isConnected())
            return;
    }
    if (m_client.initiate(names::ReminderService, names::FormTopic, TimeoutMs))
        m_client.poke(names::LinkItem, m_text, TimeoutMs);
}

} // namespace pausaro::saver
