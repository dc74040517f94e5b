// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the training: the mode, the due check, the close rule, the pages and the registration,
// with every message box of the program. The window forwards its events here and shows the result.
//
//   TrainingSession session(mode, ReadInSettings(dir), schedule, messages);
//   if (!session.start()) return 0;         // not due, or no pages: no window
//   window.closeEvent: event->setAccepted(session.requestClose());

#include "pages.h"
#include "schedule.h"
#include "settings.h"

#include "platform/desktop/messages.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <optional>

namespace pausaro::training {

inline const QString Title = QStringLiteral("Ergovana");

namespace texts {
inline const QString FifthDay = QStringLiteral(QT_TRANSLATE_NOOP(
    "Training",
    "This is the fifth day you have been prompted to do this training. This program will remain on your "
    "screen until you register that you have done the training. Please do it now, it will not take long."));
inline const QString Notice = QStringLiteral(QT_TRANSLATE_NOOP(
    "Training",
    "This program will keep appearing until you complete this training. If after 5 days you have not "
    "completed it, this screen will remain on your screen until you have done it. Please do it now, it "
    "will not take long."));
inline const QString MustComplete = QStringLiteral(
    QT_TRANSLATE_NOOP("Training", "It is important that you complete this training. It will not take long."));
inline const QString NoTraining = QStringLiteral(
    QT_TRANSLATE_NOOP("Training",
                      "No training files are available, please contact your network "
                      "administrator or Corvale Ltd"));
inline const QString ExitUnfinished = QStringLiteral(
    QT_TRANSLATE_NOOP("Training", "You have not yet completed this training package. Do you want to exit anyway?"));
inline const QString ExitUnregistered = QStringLiteral(QT_TRANSLATE_NOOP(
    "Training",
    "You have completed this training package but have not registered it. Do you want to exit without "
    "registering?"));
inline const QString RegisterUnvisited = QStringLiteral(
    QT_TRANSLATE_NOOP("Training", "You have not completed all of this training. Do you want to register anyway?"));
inline const QString Saved = QStringLiteral(QT_TRANSLATE_NOOP(
    "Training",
    "File successfully saved. This program will now be closed down.  Thank you for completing this training."));
// The maker's sentence, kept when the administrator names no contact.
inline const QString BuiltInContact = QStringLiteral(
    QT_TRANSLATE_NOOP("Training", "Please contact Corvale Ltd if you have any safety related questions."));
// The user's language's form of one of the texts above (the text itself in English).
QString translated(const QString &text);
QString saveFailed(const QString &path);
QString thankYou(const QString &name);
} // namespace texts

class TrainingSession
{
public:
    TrainingSession(Mode mode, TrainingSettings settings, Schedule &schedule, desktop::Messages &messages,
                    const QLocale &locale, std::optional<QList<TrainingPage>> pages = std::nullopt);

    // The start-up before the window: checkDue() then fillPages(). False when the program ends
    // without a window.
    bool start() { return checkDue() && fillPages(); }
    // The due check in registration mode and the close rule; false when not due. Needs no widgets.
    bool checkDue();
    // The page list; false (after its message) when there is no page.
    bool fillPages();

    Mode mode() const { return m_mode; }
    bool RegisterMode() const { return m_mode == Mode::Register; }
    CloseRule closeRule() const { return m_closeRule; }
    const TrainingSettings &settings() const { return m_settings; }
    Navigator &navigator() { return m_navigator; }
    const Navigator &navigator() const { return m_navigator; }

    // The start screen's notice (Label3) and the state of the postpone and exit buttons.
    QString noticeText() const;
    bool postponeEnabled() const { return m_closeRule != CloseRule::Forced; }
    bool exitEnabled() const { return m_closeRule != CloseRule::Forced; }
    // The sentence of lblContact(0) and lblContact(1).
    QString contactText() const;
    static QString versionText();

    // A request to close the window from any source: true when the window closes and the program
    // ends (a postponement recorded in the ordinary state), false when it stays.
    bool requestClose();
    // The session ends (log-out, SIGTERM): every close is accepted from now on, nothing recorded.
    void endSession() { m_ended = true; }
    bool ended() const { return m_ended; }

    enum class EndFrame { None, Register, Finish };
    enum class ExitAction { Stay, Close, FocusName, End };
    // cmdExit with the end frame that is showing.
    ExitAction exitClicked(EndFrame shown);

    // cmdRegister: true when the program ends (saved, or failed after its messages), false back to
    // the form.
    bool registerClicked(const QString &name, const QString &userId, const QString &group);

private:
    desktop::MessageAnswer ask(const QString &text);

    Mode m_mode;
    TrainingSettings m_settings;
    Schedule &m_schedule;
    desktop::Messages &m_messages;
    Navigator m_navigator;
    // No pages given: the training's own, read by fillPages() in the language then installed (the
    // session is made before the application object, to end a start that is not due early).
    bool m_ownPages = false;
    CloseRule m_closeRule = CloseRule::None;
    QLocale m_locale;
    bool m_ended = false;
};

} // namespace pausaro::training
