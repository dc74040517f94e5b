// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one seam every message box of the programs goes through. Windows use the QMessageBox
// implementation (platform/widgets); tests use a recorder that answers in advance and keeps text,
// title, icon and buttons of every box.

#include <QString>

namespace pausaro::desktop {

enum class MessageIcon { None, Information, Question, Warning, Critical };
// YesNoCancelDefaultNo: the same buttons with No as the default, for questions before leaving
// something undone.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoCancelDefaultNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Messages
{
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(const QString &text, const QString &title, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

} // namespace pausaro::desktop
