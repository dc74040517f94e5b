// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "dates.h"
#include "registration.h"

#include "platform/version/version.h"

namespace pausaro::training {

using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;

// The English text is itself the lookup key, under the context "Training" that the
// QT_TRANSLATE_NOOP marks use. Changing either breaks the match, and the English text is then
// shown.
QString texts::translated(const QString &text)
{
    return QCoreApplication::translate("Training", text.toUtf8().constData());
}

QString texts::saveFailed(const QString &path)
{
    // The path is put in after the lookup, since the key must hold "%1" and not a real path.
    return QCoreApplication::translate("Training",
                                       "You were not able to write to the file which records that you have done the "
                                       "training (%1) and will need to go through it again. Please inform your "
                                       "computer department of this problem.")
        .arg(path);
}

QString texts::thankYou(const QString &name)
{
    return QCoreApplication::translate("Training", "Thank you for doing this training, %1.").arg(name);
}

// Moving the list out of `pages` leaves the optional engaged, so `!pages` still tells whether the
// caller gave any.
TrainingSession::TrainingSession(Mode mode, TrainingSettings settings, Schedule &schedule, desktop::Messages &messages,
                                 const QLocale &locale, std::optional<QList<TrainingPage>> pages)
    : m_mode(mode)
    , m_settings(std::move(settings))
    , m_schedule(schedule)
    , m_messages(messages)
    , m_navigator(pages ? std::move(*pages) : QList<TrainingPage>())
    , m_ownPages(!pages)
    , m_locale(locale)
{
}

// Only registration mode asks the schedule. In the other modes the rule is None, so closing is
// allowed and records no postponement.
bool TrainingSession::checkDue()
{
    if (m_mode == Mode::Register) {
        const std::optional<CloseRule> rule = m_schedule.dueCheck(m_settings);
        if (!rule)
            return false;
        m_closeRule = *rule;
    } else {
        m_closeRule = CloseRule::None;
    }
    // Only a training that is shown needs the groups.
    loadGroups(m_settings);
    return true;
}

bool TrainingSession::fillPages()
{
    // Pages given to the constructor stay in the navigator; otherwise it is replaced here, before
    // the list is filled.
    if (m_ownPages)
        m_navigator = Navigator(LoadTrainingPages());
    if (m_navigator.FillPageList() == 0) {
        m_messages.show(texts::translated(texts::NoTraining), Title, MessageIcon::Information);
        return false;
    }
    return true;
}

QString TrainingSession::noticeText() const
{
    return texts::translated(m_closeRule == CloseRule::Forced ? texts::FifthDay : texts::Notice);
}

QString TrainingSession::contactText() const
{
    // A number without a name is not shown, because the name is tested first.
    if (m_settings.ContactName.isEmpty())
        return texts::translated(texts::BuiltInContact);
    if (m_settings.ContactNumber.isEmpty())
        return QCoreApplication::translate("Training", "Please contact %1 if you have any safety related questions.")
            .arg(m_settings.ContactName);
    // Both values go into one arg() call, so a "%2" inside the name is not taken for the place of
    // the number.
    return QCoreApplication::translate("Training", "Please contact %1 on %2 if you have any safety related questions.")
        .arg(m_settings.ContactName, m_settings.ContactNumber);
}

QString TrainingSession::versionText()
{
    return QCoreApplication::translate("Training", "Version: %1.%2")
        .arg(QString::number(version::current.major), QString::number(version::current.minor));
}

// m_ended is tested first, so a close that follows a finished exit, a registration or a log-out
// records no postponement. A forced rule refuses without setting m_ended, and the next request is
// refused again.
bool TrainingSession::requestClose()
{
    if (m_ended)
        return true;
    switch (m_closeRule) {
    case CloseRule::None:
        break;
    case CloseRule::Forced:
        m_messages.show(texts::translated(texts::MustComplete), Title, MessageIcon::Warning);
        return false;
    case CloseRule::Ordinary:
        m_schedule.recordPostponement();
        break;
    }
    // Set after the postponement, so a repeated close request is accepted without going through
    // the rule again.
    m_ended = true;
    return true;
}

// No is the default button. The callers test only for Yes, so Cancel counts as No.
MessageAnswer TrainingSession::ask(const QString &text)
{
    return m_messages.show(text, Title, MessageIcon::Warning, MessageButtons::YesNoCancelDefaultNo);
}

// Close leaves m_ended unset, so a requestClose() that follows still applies the close rule and
// may record a postponement. End sets it, and the close is then accepted with nothing recorded.
TrainingSession::ExitAction TrainingSession::exitClicked(EndFrame shown)
{
    switch (shown) {
    case EndFrame::None:
        return ask(texts::translated(texts::ExitUnfinished)) == MessageAnswer::Yes ? ExitAction::Close
                                                                                   : ExitAction::Stay;
    case EndFrame::Register:
        return ask(texts::translated(texts::ExitUnregistered)) == MessageAnswer::Yes ? ExitAction::Close
                                                                                     : ExitAction::FocusName;
    case EndFrame::Finish:
        break;
    }
    m_ended = true;
    return ExitAction::End;
}

bool TrainingSession::registerClicked(const QString &name, const QString &userId, const QString &group)
{
    // The question comes up only while pages are unvisited. Any answer but Yes returns to the form
    // before anything is written.
    if (!m_navigator.AllPagesVisited() && ask(texts::translated(texts::RegisterUnvisited)) != MessageAnswer::Yes)
        return false;
    const QDate today = m_schedule.today();
    // With the administrator's keys the record names the account that registered, and its date reads
    // the same in every locale.
    const QString account = m_settings.UserIdFromAccount ? logOnName() : QString();
    // An empty account name, with the setting off or no name found, falls back to the typed user
    // id.
    const QString id = account.isEmpty() ? userId : account;
    const QString date = m_settings.RecordDateIso ? today.toString(Qt::ISODate) : dates::recordDate(today, m_locale);
    // The schedule is reset only after the record is written. On failure the last date and the
    // slots stay as they were, so the training comes up again, as the message says.
    if (registration::SaveRegistration(m_settings.RegistrationFile, group, name, id, date)) {
        m_messages.show(texts::translated(texts::Saved), Title, MessageIcon::Information);
        m_schedule.resetAfterCompletion();
    } else {
        m_messages.show(texts::saveFailed(m_settings.RegistrationFile), Title, MessageIcon::Warning);
        m_messages.show(texts::thankYou(name), Title, MessageIcon::Information);
    }
    // Set in both outcomes, so the close that follows is accepted and does not count as a
    // postponement.
    m_ended = true;
    return true;
}

} // namespace pausaro::training
