// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the profile tests.
//
//   profilewriter write <file> <section> <prefix> <count>   writes <prefix>-<i>=v<i> for i in 0..count-1;
//                                                           the exit code is the number of failed writes
//   profilewriter hold <file>                               takes the file's write lock, prints "locked"
//                                                           and keeps it until killed

#include "platform/profile/profile.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>

using namespace pausaro;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() == 6 && args.at(1) == QLatin1String("write")) {
        const int count = args.at(5).toInt();
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            const QString key = args.at(4) + QLatin1Char('-') + QString::number(i);
            if (!profile::writeString(args.at(3), key, QStringLiteral("v%1").arg(i), args.at(2)))
                ++failures;
        }
        return qMin(failures, 100);
    }

    if (args.size() == 3 && args.at(1) == QLatin1String("hold")) {
        QLockFile lock(profile::lockFileName(args.at(2)));
        if (!lock.tryLock(5000))
            return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }

    std::fputs("usage: profilewriter write <file> <section> <prefix> <count> | hold <file>\n", stderr);
    return 2;
}
