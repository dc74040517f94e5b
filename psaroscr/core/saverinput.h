// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver window's input rules and its password prompt: which key strokes and mouse moves end the
// saver, what the prompt shows, and where it stands on each tick.
//
//   saver::SaverInput input(password, [] { beep(); });
//   if (input.keyDown(c) == saver::SaverInput::End) ...   // c: the key's character, below
//   input.keyPress(ch);                                    // the character event that follows
//   input.tick();                                          // each tick of the 10 ms timer
//
// A key's character is the unshifted character of the key, letters upper-cased (27 Escape,
// 13 Enter, 8 Backspace; below 32 for keys that type nothing, such as Shift).

#include "password.h"

#include <QString>

#include <functional>
#include <optional>

namespace pausaro::saver {

inline const QString PromptCaption = QStringLiteral("Need Password");
inline const QString PromptPassword = QStringLiteral("Password: ");
inline const QString PromptInvalid = QStringLiteral("Password Invalid  ");

class SaverInput
{
public:
    enum Result { Continue, End };

    SaverInput(StoredPassword password, std::function<void()> beep);

    Result keyDown(char32_t c);
    void keyPress(char32_t c);
    // A mouse-move report at a position in twips.
    Result mouseMove(int x, int y);
    // The prompt's place and visibility on a tick of the saver timer.
    void tick();

    bool hasPassword() const { return m_password.isSet(); }
    bool promptVisible() const { return m_promptVisible; }
    QString promptCaption() const { return m_caption; }
    // The prompt's top in twips.
    int promptTop() const { return 1000 + 40 * m_tickCounter; }
    QString typed() const { return m_typed; }

private:
    void reshowPrompt() { m_promptVisible = true; }

    StoredPassword m_password;
    std::function<void()> m_beep;
    QString m_typed; // TypedPassword
    QString m_caption = PromptCaption;
    bool m_promptVisible = false;
    int m_tickCounter = 0;
    std::optional<int> m_lastX; // LastMouseX, LastMouseY
    std::optional<int> m_lastY;
};

} // namespace pausaro::saver
