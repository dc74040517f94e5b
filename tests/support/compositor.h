// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Wayland compositor (sway or weston) run headless for a test, with a runtime folder of its own.
//
//   test::Compositor sway;
//   const QString socket = sway.startSway();
//   if (socket.isEmpty()) QSKIP(qPrintable(sway.skip()));
//   qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));   // an absolute path

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

namespace pausaro::test {

// A compositor run headless with a runtime folder of its own. sway refuses to run as root, so as
// root both run as the unprivileged user "nobody" (the test, as root, still reaches the socket).
class Compositor
{
public:
    // Empty when it could not start; skip() then says why.
    // "CONFIG" among the arguments stands for the path of a config file made for it.
    QString start(const QString &program, QStringList arguments, const QStringList &environment)
    {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return m_skip = program + QStringLiteral(" is not installed");
        const bool root = ::geteuid() == 0;
        if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            return m_skip = QStringLiteral("root without setpriv cannot run the compositor as another user");
        // A short path: a socket's name is limited to about 100 bytes.
        m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/pausaro-wl-XXXXXX"));
        QFile config(m_dir->filePath(QStringLiteral("config")));
        if (!config.open(QIODevice::WriteOnly) || config.write("xwayland disable\n") < 0)
            return m_skip = QStringLiteral("cannot write the compositor's config");
        config.close();
        arguments.replaceInStrings(QStringLiteral("CONFIG"), config.fileName());
        if (root
            && (::chown(QFile::encodeName(m_dir->path()).constData(), 65534, 65534) != 0
                || ::chown(QFile::encodeName(config.fileName()).constData(), 65534, 65534) != 0))
            return m_skip = QStringLiteral("cannot hand the runtime folder to nobody");
        QStringList env{QStringLiteral("PATH=") + qEnvironmentVariable("PATH"), QStringLiteral("HOME=") + m_dir->path(),
                        QStringLiteral("XDG_RUNTIME_DIR=") + m_dir->path()};
        env += environment;
        QStringList command{QStringLiteral("env"), QStringLiteral("-i")};
        command += env;
        command += program;
        command += arguments;
        if (root)
            command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")}
                + command;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(root ? QStringLiteral("setpriv") : command.takeFirst(), command);
        if (!m_process.waitForStarted(10000))
            return m_skip = program + QStringLiteral(" did not start");
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            const QStringList sockets = QDir(m_dir->path()).entryList({QStringLiteral("wayland-*")}, QDir::System);
            for (const QString &name : sockets)
                if (!name.endsWith(QLatin1String(".lock")))
                    return m_socket = m_dir->filePath(name);
            m_process.waitForFinished(50);
        }
        return m_skip = program + QStringLiteral(" made no socket: ") + QString::fromLocal8Bit(m_process.readAll());
    }
    // sway with the headless backend and no input devices of its own.
    QString startSway()
    {
        return start(QStringLiteral("sway"), {QStringLiteral("-c"), QStringLiteral("CONFIG")},
                     {QStringLiteral("WLR_BACKENDS=headless"), QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
                      QStringLiteral("WLR_RENDERER=pixman")});
    }
    QString skip() const { return m_skip; }
    ~Compositor()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    QString m_socket;
    QString m_skip;
};

} // namespace pausaro::test
