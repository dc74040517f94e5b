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
// Enter hands what was typed to the checker and collecting starts afresh. The checker may answer
// later (the slow hash off the GUI thread, saver::checkOffThread): keys typed meanwhile are kept,
// a further Enter waits its turn, and the answer comes through onChecked() — End for the right
// password, Continue with the prompt changed for a wrong one. Without a checker the check runs at
// once and keyDown() itself returns End.
//
// A key's character is the unshifted character of the key, letters upper-cased (27 Escape,
// 13 Enter, 8 Backspace; below 32 for keys that type nothing, such as Shift).

#include "password.h"

#include <QString>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace pausaro::saver {

// The prompt's captions as written; prompt() gives one in the user's language.
inline const QString PromptCaption = QStringLiteral(QT_TRANSLATE_NOOP("Saver", "Need Password"));
inline const QString PromptPassword = QStringLiteral(QT_TRANSLATE_NOOP("Saver", "Password: "));
inline const QString PromptInvalid = QStringLiteral(QT_TRANSLATE_NOOP("Saver", "Password Invalid  "));
QString prompt(const QString &caption);

class SaverInput
{
public:
    enum Result { Continue, End };
    // Checks a typed text against the password and calls `done` with the answer on the thread that
    // asked, now or later.
    using Checker = std::function<void(const StoredPassword &, const QString &typed, std::function<void(bool)> done)>;

    SaverInput(StoredPassword password, std::function<void()> beep, Checker checker = {});
    ~SaverInput();

    // Called with the outcome of a check that answered after its keyDown() returned.
    void onChecked(std::function<void(Result)> handler) { m_onChecked = std::move(handler); }
    // A close request (the window manager's close, Alt+F4, a close message from any program):
    // without a password it ends the saver like any input; with one it only shows the prompt.
    Result closeRequest();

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
    // Whether a typed password is being checked or waits for its check.
    bool checking() const { return m_checking || !m_queued.isEmpty(); }

private:
    void reshowPrompt() { m_promptVisible = true; }
    void checkNext();
    void checked(bool matched);
    void wrongPassword();

    StoredPassword m_password;
    std::function<void()> m_beep;
    QString m_typed; // TypedPassword
    QString m_caption = prompt(PromptCaption);
    bool m_promptVisible = false;
    int m_tickCounter = 0;
    std::optional<int> m_lastX; // LastMouseX, LastMouseY
    std::optional<int> m_lastY;
    Checker m_checker;
    std::function<void(Result)> m_onChecked;
    QStringList m_queued; // entered, not yet checked
    bool m_checking = false;
    bool m_inKeyDown = false;
    bool m_matched = false;
    // Tells an answer that comes after this object is gone to drop itself.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Runs the check on a thread of the global thread pool, so the pictures keep moving for the tenth
// of a second (or more on a slow machine) the hash takes, and answers on the GUI thread.
void checkOffThread(const StoredPassword &password, const QString &typed, std::function<void(bool)> done);

} // namespace pausaro::saver
