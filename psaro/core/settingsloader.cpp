// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsloader.h"

#include "settingskeys.h"

#include "psaro/log/breaklog.h"

#include "platform/desktop/colourref.h"
#include "platform/desktop/desktop.h"
#include "platform/store/store.h"
#include "platform/text/lines.h"
#include "platform/text/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace pausaro::core {

namespace {

bool isYes(const QString &v)
{
    return v == QLatin1String("Yes") || v == QLatin1String("YES");
}

bool isNo(const QString &v)
{
    return v == QLatin1String("No") || v == QLatin1String("NO");
}

bool isAnyNo(const QString &v)
{
    return isNo(v) || v == QLatin1String("no");
}

QString numericText(const QString &v)
{
    return text::numberText(text::val(v));
}

// The administrator file's bytes, up to MaxAdministratorFileBytes and without the line the bound
// cuts through; nullopt when it is not a readable regular file, which counts as no file at all.
std::optional<QByteArray> readAdministratorBytes(const QString &path, bool warnWhenCut)
{
    bool cut = false;
    std::optional<QByteArray> data = desktop::readRegularFile(path, MaxAdministratorFileBytes, &cut);
    if (!data || !cut)
        return data;
    // A line the bound cuts through is not read half: its key could otherwise get a shortened value.
    const qsizetype lastBreak = qMax(data->lastIndexOf('\n'), data->lastIndexOf('\r'));
    data->truncate(lastBreak + 1);
    if (warnWhenCut)
        qWarning("Pausaro: %s is longer than %lld MiB; only its first %lld MiB were read, the rest is ignored.",
                 qUtf8Printable(QDir::toNativeSeparators(path)), MaxAdministratorFileBytes / (1024 * 1024),
                 MaxAdministratorFileBytes / (1024 * 1024));
    return data;
}

} // namespace

QString ReadGlobalINIFileFromData(const QByteArray &data, const QString &Entry)
{
    const QByteArray entry = Entry.toUtf8();
    if (entry.isEmpty())
        return {};
    // A byte-order mark left by a modern editor is not part of the first key.
    const qsizetype from = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QByteArray found;
    text::forEachLine(data, from, [&](const QByteArray &line) {
        if (!line.startsWith(entry))
            return;
        const qsizetype skip = entry.size() + 1; // the character after the key is skipped
        found = skip < line.size() ? line.mid(skip, MaxAdminValueLength * 4) : QByteArray();
    });
    return QString::fromUtf8(found).left(MaxAdminValueLength);
}

QString ReadGlobalINIFile(const QString &Section, const QString &Entry, const QString &INIFile)
{
    Q_UNUSED(Section)
    // Looked up again during the run: the bound was already said at start-up.
    const std::optional<QByteArray> data = readAdministratorBytes(INIFile, false);
    return data ? ReadGlobalINIFileFromData(*data, Entry) : QString();
}

qint32 defaultScreenColour(qint64 numberOfColours)
{
    if (numberOfColours > 256)
        return desktop::rgb(192, 192, 255);
    return desktop::rgb(128, 255, 128);
}

void SettingsModel::lockTimings(bool increasinglyLongInUse)
{
    if (increasinglyLongInUse) {
        for (ControlState *c : {static_cast<ControlState *>(&TimeSelect), static_cast<ControlState *>(&txtTime),
                                &lblOwnValue, &lblDuration, &lblRecoTime})
            c->visible = false;
    } else {
        for (auto &c : txtHierarchy)
            c.visible = false;
        for (auto &c : lblHierarchy)
            c.visible = false;
        for (auto &c : Label1)
            c.visible = false;
    }
    for (ControlState *c : {static_cast<ControlState *>(&TimeSelect), static_cast<ControlState *>(&txtTime),
                            &lblOwnValue, &lblDuration, &lblRecoTime, &optHierarchy[0], &optHierarchy[1]})
        c->enabled = false;
    for (auto &c : txtHierarchy)
        c.enabled = false;
    for (auto &c : lblHierarchy)
        c.enabled = false;
    for (auto &c : Label1)
        c.enabled = false;
    fmeTimingCaption = QCoreApplication::translate("pausaro::core", "These timings have been set across the network:");
}

void applyAdministratorFile(const QString &programDir, LoadTarget t, PictureLoader *pictures)
{
    // A FIFO, a device or a folder of that name counts as no file; a regular file that cannot be
    // read counts as an empty one.
    const QString path = desktop::administratorFile(programDir, keys::AdministratorFile);
    if (path.isEmpty()) {
        t.state.ExitAllowed = true;
        return;
    }
    // Every key is looked up in one reading of the file, not one opening per key.
    const QByteArray data = readAdministratorBytes(path, true).value_or(QByteArray());
    auto read = [&](const QString &key) { return ReadGlobalINIFileFromData(data, key); };
    auto present = [](const QString &v) { return !v.trimmed().isEmpty(); };

    // A value that reads as 0 (a key that merely begins with "Timer" and has no digits) leaves the
    // timer as it was.
    QString v = read(keys::Timer);
    if (present(v) && text::val(v) != 0)
        t.settings.TimeSelect.text = numericText(v);

    v = read(keys::Sound).trimmed();
    if (!v.isEmpty()) {
        const bool off = isAnyNo(v);
        t.state.BeepCount = off ? 100 : 0;
        t.settings.chkBeep.checked = !off;
        t.settings.chkBeep.enabled = false;
    }

    v = read(keys::OnTop).trimmed();
    if (!v.isEmpty()) {
        const bool off = isAnyNo(v);
        t.state.StayOnTop = !off;
        t.settings.chkOnTop.checked = !off;
        t.settings.chkOnTop.enabled = false;
    }

    v = read(keys::Minimise).trimmed();
    if (!v.isEmpty()) {
        t.settings.chkMinimise.checked = isYes(v);
        t.settings.chkMinimise.enabled = false;
    }

    v = read(keys::Maximise).trimmed();
    if (!v.isEmpty()) {
        t.settings.chkMaximise.checked = isYes(v);
        t.settings.chkMaximise.enabled = false;
    }

    v = read(keys::PauseTime);
    if (present(v) && text::val(v) != 0) {
        t.settings.txtPause.text = numericText(v);
        t.settings.txtPause.enabled = false;
        t.settings.lblPause.enabled = false;
    }

    v = read(keys::ScreenColour);
    if (present(v) && text::val(v) != 0) {
        if (const auto colour = text::toInt32(text::val(v))) {
            t.state.CurrentColour = *colour;
            t.settings.cmdColour.enabled = false;
        }
    }

    v = read(keys::ShowStartUp).trimmed();
    if (isNo(v)) {
        t.settings.cmdStartUp.visible = false;
        t.settings.cmdStartUp.enabled = false;
    }

    v = read(keys::Record).trimmed();
    if (isYes(v)) {
        t.state.Recording = true;
        t.settings.lblRecord.enabled = false;
    } else if (isNo(v)) {
        t.state.Recording = false;
        t.settings.lblRecord.caption.clear();
        t.settings.lblRecord.enabled = false;
        t.window.mnuLoggingVisible = false;
    }

    v = read(keys::FileForRecording).trimmed();
    if (!v.isEmpty())
        t.state.LogFile = log::logFileFromSetting(v);

    // Applied whenever the file exists, even without the key.
    v = read(keys::UseHierarchy).trimmed();
    t.state.HierarchyOn = isYes(v);
    t.settings.optHierarchySelected = t.state.HierarchyOn ? 1 : 0;

    v = read(keys::CanChangeTimings).trimmed();
    if (isNo(v))
        t.settings.lockTimings(t.state.HierarchyOn);

    v = read(keys::ShowExercise).trimmed();
    if (!v.isEmpty()) {
        t.settings.chkExercise.checked = isYes(v);
        t.settings.chkExercise.enabled = false;
    }

    // Options off unless chosen: "Yes" or "YES" fixes one on, any other value fixes it off.
    for (auto [key, option] : {std::pair{&keys::NaturalBreaks, &t.settings.chkNaturalBreaks},
                               std::pair{&keys::HoldFullScreen, &t.settings.chkHoldFullScreen},
                               std::pair{&keys::Notifications, &t.settings.chkNotifications}}) {
        v = read(*key).trimmed();
        if (!v.isEmpty()) {
            option->checked = isYes(v);
            option->enabled = false;
        }
    }

    v = read(keys::ExerciseTime);
    if (present(v)) {
        // A length that does not fit the break counter leaves both values as they were.
        if (const auto minutes = text::int16Value(v)) {
            t.settings.txtTime.text = numericText(v);
            t.state.BreakMinutes = *minutes;
        }
    }

    v = read(keys::HierarchyTime[0]);
    if (present(v)) {
        t.settings.txtHierarchy[0].text = v;
        for (int i = 1; i < 4; ++i)
            t.settings.txtHierarchy[i].text = read(keys::HierarchyTime[i]);
    }

    v = read(keys::MainName);
    if (present(v)) {
        t.window.lblPausaro = v;
        t.window.lblTrademark1Visible = false;
    }

    v = read(keys::MainTelephone);
    if (present(v))
        t.window.lblCopyright = v;

    if (pictures) {
        const QString logo = desktop::administratorFile(programDir, keys::LogoFile);
        if (!logo.isEmpty()) {
            if (pictures->loadLogo(logo)) {
                t.window.logoFile = logo;
                t.window.lblTrademark0Visible = false;
            }
        }
        const QString advert = desktop::administratorFile(programDir, keys::AdvertFile);
        if (!advert.isEmpty()) {
            if (pictures->loadAdvert(advert)) {
                t.window.advertFile = advert;
                t.state.AdvertShown = true;
            }
        }
    }

    v = read(keys::RunEveryTime).trimmed();
    t.state.RunAtBreakCommand = v;
    t.state.RunAtBreak = !v.isEmpty();

    v = read(keys::CanExit).trimmed();
    t.state.ExitAllowed = v != QLatin1String("No");
    t.window.mnuExitEnabled = t.state.ExitAllowed;

    const QString policyName = read(keys::PolicyName);
    if (present(policyName))
        t.window.cmdPolicyCaption = policyName.trimmed();
    const QString policyFile = read(keys::RunPolicyFile).trimmed();
    t.window.cmdPolicyTag = policyFile;
    if (present(policyName) || !policyFile.isEmpty()) {
        t.window.cmdPolicyVisible = true;
        t.window.cmdPolicyEnabled = true;
    }
}

void applyUserSettings(const QString &programDir, const store::SettingsStore &store, LoadTarget t)
{
    if (desktop::hasExactFile(programDir, keys::TrainingProgram))
        t.window.trainingItemsVisible = true;

    auto read = [&](const QString &key) { return store.read(t.state.SettingsAppName, keys::Section, key); };
    auto &s = t.settings;

    // Stored on their own as they are switched, so they stand even before the first saved settings.
    for (auto [key, option] :
         {std::pair{&keys::NaturalBreaks, &s.chkNaturalBreaks}, std::pair{&keys::HoldFullScreen, &s.chkHoldFullScreen},
          std::pair{&keys::Notifications, &s.chkNotifications}}) {
        if (option->enabled)
            option->checked = read(*key) == QLatin1String("Yes");
    }

    const QString timer = read(keys::Timer);
    if (timer.isEmpty())
        return; // nothing was ever saved by this user

    if (s.chkBeep.enabled) {
        const bool off = isAnyNo(read(keys::Sound));
        t.state.BeepCount = off ? 100 : 0;
        s.chkBeep.checked = !off;
    }
    if (s.chkOnTop.enabled) {
        const bool off = read(keys::OnTop) == QLatin1String("No");
        t.state.StayOnTop = !off;
        s.chkOnTop.checked = !off;
    }
    if (s.chkMinimise.enabled && read(keys::Minimise) == QLatin1String("Yes"))
        s.chkMinimise.checked = true;
    if (s.chkMaximise.enabled && read(keys::Maximise) == QLatin1String("Yes"))
        s.chkMaximise.checked = true;
    if (s.chkExercise.enabled)
        s.chkExercise.checked = read(keys::ShowExercise) == QLatin1String("Yes");
    if (s.optHierarchy[0].enabled) {
        t.state.HierarchyOn = isYes(read(keys::UseHierarchy));
        s.optHierarchySelected = t.state.HierarchyOn ? 1 : 0;
    }

    // The timings are applied even when the administrator locked them.
    s.TimeSelect.text = numericText(timer);

    // A stored length that does not fit the break counter is skipped, leaving the previous values.
    if (const auto minutes = text::int16Value(read(keys::ExerciseTime))) {
        t.state.BreakMinutes = *minutes;
        s.txtTime.text = QString::number(*minutes);
    }

    if (!read(keys::HierarchyTime[0]).isEmpty()) {
        for (int i = 0; i < 4; ++i)
            s.txtHierarchy[i].text = read(keys::HierarchyTime[i]);
    }

    if (s.txtPause.enabled) {
        const QString pause = read(keys::PauseTime);
        s.txtPause.text = pause.isEmpty() ? QStringLiteral("10") : numericText(pause);
    }

    if (s.cmdColour.enabled) {
        const QString colour = read(keys::ScreenColour);
        if (!colour.isEmpty()) {
            if (const auto c = text::toInt32(text::val(colour)))
                t.state.CurrentColour = *c;
        }
    }

    if (s.lblRecord.enabled) {
        const QString record = read(keys::Record).trimmed();
        if (isYes(record))
            t.state.Recording = true;
        else if (isNo(record))
            t.state.Recording = false;
    }

    if (t.state.Recording && t.state.LogFile.isEmpty()) {
        t.state.LogFile = log::logFileFromSetting(read(keys::FileForRecording));
    }

    const QString align = read(keys::Align);
    // Any other stored value leaves the shape as it is.
    for (Shape shape : {Shape::Normal, Shape::StripLeft, Shape::StripRight}) {
        if (align == shapeAlignValue(shape))
            t.state.shape = shape;
    }
}

} // namespace pausaro::core
