// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the profile tests.
//
//   profilewriter [as <uid> <gid>] write <file> <section> <prefix> <count>
//       writes <prefix>-<i>=v<i> for i in 0..count-1 and prints "ok <i>" once each write returned;
//       with "as", first becomes that user with that group as its only group (the caller must be root).
//       Ends with "maxrss <KiB>" (peak memory); the exit code is the number of failed writes.
//   profilewriter hold <file>
//       takes the file's write lock (flock), prints "locked" and keeps it until killed

#include "platform/profile/profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>

using namespace pausaro;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();

    if (args.size() > 3 && args.at(1) == QLatin1String("as")) {
        const gid_t gid = gid_t(args.at(3).toUInt());
        const uid_t uid = uid_t(args.at(2).toUInt());
        if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            std::perror("profilewriter: cannot change user");
            return 101;
        }
        args.remove(1, 3);
    }

    if (args.size() == 6 && args.at(1) == QLatin1String("write")) {
        const int count = args.at(5).toInt();
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            const QString key = args.at(4) + QLatin1Char('-') + QString::number(i);
            if (profile::writeString(args.at(3), key, QStringLiteral("v%1").arg(i), args.at(2)))
                std::printf("ok %d\n", i);
            else
                ++failures;
            std::fflush(stdout);
        }
        // VmHWM, not getrusage(): ru_maxrss carries the parent's peak across fork and exec.
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    std::printf("maxrss %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
            }
        }
        return qMin(failures, 100);
    }

    if (args.size() == 3 && args.at(1) == QLatin1String("hold")) {
        const int fd = ::open(QFile::encodeName(args.at(2)).constData(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }

    std::fputs("usage: profilewriter [as <uid> <gid>] write <file> <section> <prefix> <count> | hold <file>\n", stderr);
    return 2;
}
