// SPDX-License-Identifier: GPL-3.0-or-later
#include "saverinput.h"

#include <QList>
#include <QStringView>

#include <cstdlib>

namespace pausaro::saver {

namespace {

// Characters as a person counts them.
qsizetype length(const QString &s)
{
    return QStringView(s).toUcs4().size();
}

} // namespace

SaverInput::SaverInput(StoredPassword password, std::function<void()> beep)
    : m_password(std::move(password))
    , m_beep(std::move(beep))
{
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
        if (m_password.matches(m_typed))
            return End;
        m_typed.clear();
        m_caption = PromptInvalid;
        m_beep();
        m_promptVisible = false;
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
    m_caption = PromptPassword + QString(length(m_typed), QLatin1Char('*'));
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
