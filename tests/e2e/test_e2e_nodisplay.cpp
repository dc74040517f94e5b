// SPDX-License-Identifier: GPL-3.0-or-later
// Without an X display (no X server, or a Wayland desktop without XWayland) the three programs say in
// one line what is missing and exit with status 4, instead of Qt's abort; and the check before the
// application object follows Qt's -platform and -display as Qt does.

#include "platform/desktop/display.h"

#include <QProcess>
#include <QtTest>

using namespace pausaro;

namespace {

// A display number no X server here listens on.
const QString NoServer = QStringLiteral(":4711");

// One value describes a whole session and serves both tests: the probe reads it from this process,
// the real programs from a child's environment. It is an aggregate, so the rows fill it in field
// order, and Environment{} stands for a session with no display variable at all.
struct Environment
{
    QString display;        // empty: unset
    QString waylandDisplay; // empty: unset
    QString platform;       // QT_QPA_PLATFORM, empty: unset
};

// Without a process this changes the test's own environment, otherwise just the one prepared for a
// child. Every call writes each of the variables below, set or unset, so that nothing of the
// surrounding session or of the row before shows through.
void apply(const Environment &e, QProcessEnvironment *process = nullptr)
{
    const auto set = [process](const char *name, const QString &value) {
        if (process) {
            // An empty value removes the variable instead of storing an empty string, which keeps
            // "unset" in a row truly unset for whoever reads it.
            if (value.isEmpty())
                process->remove(QString::fromLatin1(name));
            else
                process->insert(QString::fromLatin1(name), value);
        } else if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toLocal8Bit());
        }
    };
    set("DISPLAY", e.display);
    set("WAYLAND_DISPLAY", e.waylandDisplay);
    set("QT_QPA_PLATFORM", e.platform);
    set("XDG_SESSION_TYPE", {});
}

} // namespace

// QTest::addColumn and QFETCH carry the rows' values by meta type, so the struct has to be
// declared to it. The macro specialises a Qt template and therefore stands at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Environment)

class TestE2eNoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void probeFollowsQtsChoice_data();
    void probeFollowsQtsChoice();
    void programsSayWhatIsMissing_data();
    void programsSayWhatIsMissing();
};

// Each row holds the session, the options after the program name and a piece of the expected line.
// Pieces are used, not whole lines, so the rest of the wording may change without touching the
// rows.
void TestE2eNoDisplay::probeFollowsQtsChoice_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("missing"); // a part of the line, empty: nothing missing

    QTest::newRow("nothing") << Environment{} << QStringList{} << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY");
    QTest::newRow("Wayland without XWayland")
        << Environment{{}, QStringLiteral("wayland-0"), {}} << QStringList{} << QStringLiteral("no XWayland");
    QTest::newRow("xcb asked for") << Environment{{}, {}, QStringLiteral("xcb")} << QStringList{}
                                   << QStringLiteral("neither DISPLAY");
    QTest::newRow("X server not there") << Environment{NoServer, {}, {}} << QStringList{}
                                        << QStringLiteral("cannot open the X display \":4711\"");
    // DISPLAY here is the one the test runs under, or ":0" when there is none, never ":4711".
    // Finding ":4711" in the line therefore proves that the probe took the display from the
    // option.
    QTest::newRow("-display wins over DISPLAY")
        << Environment{qEnvironmentVariable("DISPLAY", QStringLiteral(":0")), {}, {}}
        << QStringList{QStringLiteral("-display"), NoServer} << QStringLiteral("\":4711\"");
    // Another platform is Qt's to check.
    QTest::newRow("offscreen") << Environment{{}, {}, QStringLiteral("offscreen")} << QStringList{} << QString();
    QTest::newRow("-platform offscreen") << Environment{}
                                         << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                         << QString();
    // By itself QT_QPA_PLATFORM=xcb without DISPLAY gives a complaint, as the row "xcb asked for"
    // shows. An empty answer here means that the option overrode the variable, and that its
    // spelling with two dashes is understood too.
    QTest::newRow("--platform over QT_QPA_PLATFORM")
        << Environment{{}, {}, QStringLiteral("xcb")}
        << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen")} << QString();
}

void TestE2eNoDisplay::probeFollowsQtsChoice()
{
    QFETCH(Environment, environment);
    QFETCH(QStringList, options);
    QFETCH(QString, missing);
    const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
    apply(environment);
    // The first entry takes the place of argv[0], so the options start at index 1 as on a real
    // command line.
    const desktop::DisplayProbe probe(QStringList{QStringLiteral("psaro")} + options);
    // The environment is put back before the first check, because a failing QTest macro returns
    // from the function and would leave the row's values to later rows. It also means that
    // missing() below is asked under the restored environment, so the answer has to stem from the
    // probe's construction.
    apply(Environment{QString::fromLocal8Bit(saved[0]), QString::fromLocal8Bit(saved[1]),
                      QString::fromLocal8Bit(saved[2])});
    // The empty case needs an exact comparison: every string contains the empty string, so the
    // check with contains() would pass whatever the probe said.
    if (missing.isEmpty())
        QCOMPARE(probe.missing(), QString());
    else
        QVERIFY2(probe.missing().contains(missing), qPrintable(probe.missing()));
    QVERIFY(!probe.missing().contains(QLatin1Char('\n')));
}

void TestE2eNoDisplay::programsSayWhatIsMissing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("lang"); // LANG, empty: the tests' C locale

    // Five rows for each of the three programs, fifteen in all. The row names are built from the
    // program's name, so a failure tells which program it was.
    for (const char *program : {"psaro", "ergovana", "psaroscr"}) {
        const QString name = QString::fromLatin1(program);
        QTest::addRow("%s, no display", program)
            << name << Environment{} << QStringLiteral("neither DISPLAY") << QString();
        QTest::addRow("%s, Wayland without XWayland", program)
            << name << Environment{{}, QStringLiteral("wayland-0"), {}} << QStringLiteral("no XWayland") << QString();
        QTest::addRow("%s, X server not there", program)
            << name << Environment{NoServer, {}, {}} << QStringLiteral("cannot open the X display") << QString();
        // Said before the application object exists, in the desktop's language all the same.
        QTest::addRow("%s, no display, German", program)
            << name << Environment{} << QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY")
            << QStringLiteral("de_DE.UTF-8");
        QTest::addRow("%s, X server not there, French", program)
            << name << Environment{NoServer, {}, {}}
            << QStringLiteral("impossible d'ouvrir l'affichage X \u00ab\u00a0:4711\u00a0\u00bb")
            << QStringLiteral("fr_CA.UTF-8");
    }
}

void TestE2eNoDisplay::programsSayWhatIsMissing()
{
    QFETCH(QString, program);
    QFETCH(Environment, environment);
    QFETCH(QString, missing);
    QFETCH(QString, lang);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    apply(environment, &env);
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG when the language of messages is
    // chosen. Left in place, one of them could hide the row's language.
    if (!lang.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), lang);
    }
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/") + program);
    // The start is not checked separately: waitForFinished() also returns false when the program
    // could not be started, for example because PAUSARO_BUILD_DIR is unset.
    QVERIFY(process.waitForFinished(20000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // This comes before the exit code, which means something only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // not aborted
    QCOMPARE(process.exitCode(), desktop::ExitNoDisplay);
    QVERIFY2(err.startsWith(program + QStringLiteral(": ")) && err.contains(missing), qPrintable(err));
    // One newline in total, and the next check finds it at the very end: together they prove a
    // single, complete line.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.endsWith(QLatin1Char('\n')));
}

// The main without a GUI creates a QCoreApplication, so the test itself runs where there is no
// display.
QTEST_GUILESS_MAIN(TestE2eNoDisplay)
#include "test_e2e_nodisplay.moc"
