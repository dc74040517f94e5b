// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the idle benchmark: a minimal Qt Widgets program with one window and a tray
// icon, doing nothing.

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Idle"));
    window.resize(240, 318);
    window.show();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.show();
    return app.exec();
}
