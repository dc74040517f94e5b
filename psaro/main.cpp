// The break reminder.

#include "psaro/core/frmpausaro.h"
#include "psaro/core/reminder.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/settings/frmsettings.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/shutdownwatcher.h"
#include "platform/desktop/singleinstance.h"
#include "platform/link/link.h"
#include "platform/store/store.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QSessionManager>

#include <memory>

using namespace pausaro;

namespace {

// Wayland lets no program bring itself to the front, and the break prompt must come to the front:
// run through XWayland unless the user chose a platform.
void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

const QString ServiceName = QStringLiteral("Psaro");
const QString SystemTopic = QStringLiteral("System");
const QString FormTopic = QStringLiteral("Form1");
const QString ActivateCommand = QStringLiteral("Activate");

// The main window as the settings dialog sees it.
class MainWindowHost : public settings::SettingsHost
{
public:
    explicit MainWindowHost(core::frmPausaro &window)
        : m_window(window)
    {
    }
    void setDialog(settings::frmSettings *dialog) { m_dialog = dialog; }
    QString heading() const override { return m_window.heading(); }
    void setHeading(const QString &text) override { m_window.setHeading(text); }
    void setIntervalCaption(const QString &text) override { m_window.lblSetTime->setText(text); }
    void showMain() override { m_window.show(); }
    void applyScreenColour() override
    {
        m_window.applyScreenColour();
        if (m_dialog)
            m_dialog->applyColour(m_window.reminder().state.CurrentColour);
    }

private:
    core::frmPausaro &m_window;
    settings::frmSettings *m_dialog = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    preferX11OnWayland();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pausaro"));
    QCoreApplication::setApplicationName(QStringLiteral("psaro"));
    QApplication::setQuitOnLastWindowClosed(false);

    widgets::QtMessages messages;

    desktop::SingleInstance instance(QStringLiteral("psaro"));
    if (!instance.tryAcquire()) {
        messages.show(QStringLiteral("Pausaro is already running"), QStringLiteral("Pausaro"),
                      desktop::MessageIcon::Information);
        link::LinkClient client;
        if (client.initiate(ServiceName, SystemTopic))
            client.execute(ActivateCommand);
        return 0;
    }

    store::QSettingsStore store;
    core::SystemClock clock;
    core::Reminder reminder(store, clock, desktop::programDir());
    core::frmPausaro window(reminder, messages);
    messages.setParent(&window);

    link::LinkServer server(ServiceName);
    // "Form1" carries the screen saver's item Text1; "System" lets a second copy bring us forward.
    server.setTopicHandler([](const QString &topic) { return topic == FormTopic || topic == SystemTopic; });
    server.setPokeHandler([&window](const QString &topic, const QString &item, const QString &text) {
        return topic == FormTopic && window.poke(item, text);
    });
    server.setExecuteHandler([&window](const QString &topic, const QString &command) {
        if (topic != SystemTopic || command != ActivateCommand)
            return false;
        window.comeForward();
        return true;
    });
    server.listen();

    desktop::ShutdownWatcher watcher;
    QObject::connect(&watcher, &desktop::ShutdownWatcher::shutdownRequested, &window, &core::frmPausaro::endSession);
    // The desktop session is ending: stop without a question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.endSession(); });

    QObject::connect(&window, &core::frmPausaro::helpRequested, &window,
                     [](const QString &topic) { widgets::HelpViewer::instance().showTopic(topic); });

    // The exercise window, opened by breaks and by "Stretch".
    // Made at its first opening and kept, so a reminder that never shows it does not carry it.
    exercises::BreakCycleHost exerciseHost(reminder, window.cycle(), window);
    std::unique_ptr<exercises::frmStretchText> stretch;
    QObject::connect(&window, &core::frmPausaro::exercisesRequested, &window,
                     [&](const QString &timeLabel, bool onTop) {
                         if (!stretch)
                             stretch = std::make_unique<exercises::frmStretchText>(reminder, exerciseHost, &window);
                         stretch->open(timeLabel, onTop);
                     });

    // The settings dialog is loaded hidden before the settings are read, and lives for the run.
    MainWindowHost host(window);
    settings::frmSettings settingsDialog(reminder, host, messages, &window);
    host.setDialog(&settingsDialog);
    QObject::connect(&window, &core::frmPausaro::settingsRequested, &settingsDialog,
                     [&] { settingsDialog.open(reminder.state.StayOnTop); });
    QObject::connect(&settingsDialog, &settings::frmSettings::helpRequested, &window,
                     [](const QString &topic) { widgets::HelpViewer::instance().showTopic(topic); });

    window.load();
    settingsDialog.refresh();
    return app.exec();
}
