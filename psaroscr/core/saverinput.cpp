// SPDX-License-Identifier: GPL-3.0-or-later
#include "saverinput.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QStringView>
#include <QThreadPool>

#include <cstdlib>

namespace pausaro::saver {

namespace {

// Entries typed faster than they are checked wait up to this many; more are refused with a beep.
constexpr qsizetype MaxQueuedChecks = 8;

// Characters as a person counts them.
qsizetype length(const QString &s)
{
    return QStringView(s).toUcs4().size();
}

} // namespace

QString prompt(const QString &caption)
{
    return QCoreApplication::translate("Saver", caption.toUtf8().constData());
}

SaverInput::SaverInput(StoredPassword password, std::function<void()> beep, Checker checker)
    : m_password(std::move(password))
    , m_beep(std::move(beep))
    , m_checker(std::move(checker))
{
    if (!m_checker) {
        m_checker = [](const StoredPassword &p, const QString &typed, std::function<void(bool)> done) {
            done(p.matches(typed));
        };
    }
}

SaverInput::~SaverInput()
{
    *m_alive = false;
}

void checkOffThread(const StoredPassword &password, const QString &typed, std::function<void(bool)> done)
{
    // The answer goes through the application object, which outlives every task of the global pool
    // (its destructor waits for them).
    QCoreApplication *app = QCoreApplication::instance();
    QThreadPool::globalInstance()->start([password, typed, app, done = std::move(done)]() mutable {
        const bool matched = password.matches(typed);
        if (app)
            QMetaObject::invokeMethod(
                app, [done = std::move(done), matched] { done(matched); }, Qt::QueuedConnection);
    });
}

void SaverInput::checkNext()
{
    if (m_checking || m_queued.isEmpty() || m_matched)
        return;
    m_checking = true;
    const QString text = m_queued.takeFirst();
    m_checker(m_password, text, [this, alive = std::weak_ptr<bool>(m_alive)](bool matched) {
        const std::shared_ptr<bool> still = alive.lock();
        if (still && *still)
            checked(matched);
    });
}

void SaverInput::checked(bool matched)
{
    m_checking = false;
    if (m_matched)
        return;
    if (matched) {
        m_matched = true;
        if (!m_inKeyDown && m_onChecked)
            m_onChecked(End);
        return;
    }
    wrongPassword();
    if (!m_inKeyDown && m_onChecked)
        m_onChecked(Continue);
    checkNext();
}

// The wrong-password step: "Password Invalid  " and a beep. Typed at once, the prompt is hidden here
// and shown again by the key's character event; an answer that comes later shows it itself. Keys
// typed while the check ran stay, with their stars.
void SaverInput::wrongPassword()
{
    m_beep();
    if (!m_typed.isEmpty())
        return;
    m_caption = prompt(PromptInvalid);
    m_promptVisible = !m_inKeyDown;
}

SaverInput::Result SaverInput::closeRequest()
{
    if (!m_password.isSet())
        return End;
    reshowPrompt();
    return m_matched ? End : Continue;
}

SaverInput::Result SaverInput::keyDown(char32_t c)
{
    if (!m_password.isSet())
        return End;
    if (c == 27 && !m_typed.isEmpty()) {
        m_promptVisible = false;
        m_typed.clear();
        return Continue;
    }
    reshowPrompt();
    if (c == 13) {
        if (m_matched)
            return End;
        if (m_typed.isEmpty() || m_queued.size() >= MaxQueuedChecks) {
            // An empty entry is never a set password: no slow check is needed to say so.
            m_inKeyDown = true;
            wrongPassword();
            m_inKeyDown = false;
            return Continue;
        }
        m_queued.append(m_typed);
        m_typed.clear();
        m_inKeyDown = true;
        checkNext();
        m_inKeyDown = false;
        if (m_matched)
            return End;
        // Being checked: its stars go, and keys typed meanwhile start a new entry.
        if (checking())
            m_caption = prompt(PromptPassword);
        return Continue;
    }
    if (c == 8) {
        if (m_typed.isEmpty())
            m_beep();
        else
            m_typed.chop(m_typed.size() > 1 && m_typed.back().isLowSurrogate() ? 2 : 1);
    } else if (length(m_typed) >= MaxPasswordLength) {
        m_beep();
    } else if (c >= 32) {
        const char32_t upper = QChar::toUpper(c);
        m_typed += QString::fromUcs4(&upper, 1);
    }
    m_caption = prompt(PromptPassword) + QString(length(m_typed), QLatin1Char('*'));
    return Continue;
}

void SaverInput::keyPress(char32_t c)
{
    if (!m_password.isSet())
        return;
    m_promptVisible = c != 27;
}

SaverInput::Result SaverInput::mouseMove(int x, int y)
{
    if (!m_lastX || !m_lastY) {
        m_lastX = x;
        m_lastY = y;
    }
    Result result = Continue;
    if (std::abs(x - *m_lastX) > 2 || std::abs(y - *m_lastY) > 2) {
        if (!m_password.isSet())
            result = End;
        else
            reshowPrompt();
    }
    m_lastX = x;
    m_lastY = y;
    return result;
}

void SaverInput::tick()
{
    m_tickCounter = (m_tickCounter + 1) % 50;
    if (m_tickCounter == 0 && !m_caption.endsWith(QLatin1Char('*')))
        m_promptVisible = false;
}

} // namespace pausaro::saver
