// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every message box and answers from a queue (default: the first button's natural answer).

#include "platform/desktop/messages.h"

#include <QList>

namespace pausaro::test {

struct RecordedMessage
{
    QString text;
    QString title;
    desktop::MessageIcon icon;
    desktop::MessageButtons buttons;
};

class MessageRecorder : public desktop::Messages
{
public:
    desktop::MessageAnswer show(const QString &text, const QString &title, desktop::MessageIcon icon,
                                desktop::MessageButtons buttons) override
    {
        shown.append({text, title, icon, buttons});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == desktop::MessageButtons::Ok || buttons == desktop::MessageButtons::OkCancel
            ? desktop::MessageAnswer::Ok
            : desktop::MessageAnswer::Yes;
    }

    QList<RecordedMessage> shown;
    QList<desktop::MessageAnswer> answers;
};

} // namespace pausaro::test
