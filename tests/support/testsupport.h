// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the tests.

#include <QByteArray>
#include <QString>

namespace pausaro::test {

// Empties this test's private HOME/XDG folders (set per test by ctest), so each run starts fresh.
void resetHome();

// Path of a file under tests/fixtures.
QString fixture(const QString &name);

// Reads and writes whole files as bytes.
QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &data);

} // namespace pausaro::test
