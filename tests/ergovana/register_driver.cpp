// SPDX-License-Identifier: GPL-3.0-or-later
// register_driver FILE GROUP NAME ID: one completion record written as the training writes it.
// Many of these started at once stand for users registering into one shared file together.

#include "ergovana/training/registration.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 5)
        return 2;
    return pausaro::training::registration::SaveRegistration(a.at(1), a.at(2), a.at(3), a.at(4),
                                                             QStringLiteral("05/03/99"))
        ? 0
        : 1;
}
