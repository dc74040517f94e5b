// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver telling the reminder that it runs ("On") and that it ended ("Off").
//
//   saver::ReminderLink link;
//   link.SendLinkMessage(link::names::SaverOn);
//
// Every error is ignored: with no reminder running the saver goes on as if it had been told. The
// conversation stays open after a message, and the next message goes over it when it is still
// there (else over a new one): the reminder counts the end of a conversation whose last word was
// "On" as "Off", which is how it hears of a saver that was killed.

#include "platform/link/link.h"

#include <QString>

namespace pausaro::saver {

class LinkSender
{
public:
    virtual ~LinkSender() = default;
    virtual void SendLinkMessage(const QString &state) = 0;
};

class ReminderLink : public LinkSender
{
public:
    void SendLinkMessage(const QString &state) override;

private:
    // PausaroLink: what was put in it last.
    QString m_text;
    link::LinkClient m_client;
};

} // namespace pausaro::saver
