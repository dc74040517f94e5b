// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's completion report: the records as the file holds them, who of a list has not
// registered, the table and the CSV, and the program's exit statuses for files it cannot read.

#include "ergovana/training/report.h"

#include "platform/text/translation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro::training::report;

// Tests the report from its parts up to the finished program. Bytes go through parseRecords into
// Record lists, which are compared directly or passed on to notCompleted, tableText and csvText.
// parseArguments is checked on its own, and the last test runs the built program in a folder made
// for each row. The metatype declared here lets a list of records be a column of test data.
Q_DECLARE_METATYPE(QList<pausaro::training::report::Record>)

namespace pausaro::training::report {
// QCOMPARE needs this to compare lists of records. It sits in the namespace of Record so that
// argument-dependent lookup finds it from inside Qt Test's templates.
bool operator==(const Record &a, const Record &b)
{
    return a.group == b.group && a.name == b.name && a.userId == b.userId && a.date == b.date;
}
// Qt Test finds this the same way and prints its result when a comparison fails, for example
// Register|Bob|bob|22/12/26. The string is allocated by QTest::toString, and Qt Test frees it.
char *toString(const Record &r)
{
    return QTest::toString(QStringList{r.group, r.name, r.userId, r.date}.join(QLatin1Char('|')));
}
} // namespace pausaro::training::report

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void notCompletedIgnoresCaseAndRepeats();
    void expectedGroups();
    void csvQuotesAndDisarmsFormulas();
    void tableGroupsInFileOrder();
    void tableInTheLanguageCsvAsData();
    void arguments_data();
    void arguments();
    void program_data();
    void program();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

QString TestReport::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestReport::records_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Record>>("expected");
    // Reads the text as UTF-8, the encoding the expected names are written in below.
    const auto r = [](const char *g, const char *n, const char *id, const char *d) {
        return Record{QString::fromUtf8(g), QString::fromUtf8(n), QString::fromUtf8(id), QString::fromUtf8(d)};
    };
    // The key numbers are not part of a Record. What is kept is the section name, the three fields
    // and the order of the lines.
    QTest::newRow("without groups") << QByteArray("[Register]\r\n1=Ann Example,ann,21/12/26\r\n2=Bob,bob,22/12/26\r\n")
                                    << QList<Record>{r("Register", "Ann Example", "ann", "21/12/26"),
                                                     r("Register", "Bob", "bob", "22/12/26")};
    // The section name runs to the closing bracket, so the inner "[" stays in "Sales [EU". The
    // empty "1=" is a free slot and gives no record, and the line after ";" is ignored. Spaces
    // around the key and the fields are cut. Dates are kept as the text they are, whatever their
    // form, and both kinds of line end may be mixed.
    QTest::newRow("groups, freed slots, comments, blanks, a last line without an end")
        << QByteArray("; made by hand\n[Sales [EU]\r\n1=\r\n 2 = Cy , cy , 01.02.27 \r\n;3=x,y,z\r\n"
                      "\r\n[Accounts]\n1=Dee,dee,2026-12-21")
        << QList<Record>{r("Sales [EU", "Cy", "cy", "01.02.27"), r("Accounts", "Dee", "dee", "2026-12-21")};
    // The fields are counted from the right: the date is last, the id before it, and the rest is
    // the name. So "An,old,name,eve,01/01/26" keeps its commas in the name "An,old,name". A value
    // without a comma is all name, with id and date empty. "Lost" has no section to belong to and
    // is dropped.
    QTest::newRow("lines before any section, and a value of too few or too many fields")
        << QByteArray("1=Lost,lost,01/01/26\n[Register]\n1=Only a name\n2=An,old,name,eve,01/01/26\n")
        << QList<Record>{r("Register", "Only a name", "", ""), r("Register", "An,old,name", "eve", "01/01/26")};
    // The bytes are spelled out, so the row doesn't depend on how the compiler reads the source
    // file.
    QTest::newRow("UTF-8 names") << QByteArray("[Register]\n1=Zo\xc3\xab Bj\xc3\xb6rk,zoe,21/12/26\n")
                                 << QList<Record>{r("Register", "Zo\xc3\xab Bj\xc3\xb6rk", "zoe", "21/12/26")};
    // No bytes mean no records, and that is a valid result.
    QTest::newRow("empty file") << QByteArray() << QList<Record>{};
}

void TestReport::records()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Record>, expected);
    QCOMPARE(parseRecords(file), expected);
}

// The result keeps the order of the expected list and the first spelling of each id. "ann" matches
// the record "Ann" and "BOB" matches "bob", so both are gone. "Carol" repeats "carol" and is left
// out, which leaves carol and dee.
void TestReport::notCompletedIgnoresCaseAndRepeats()
{
    const QList<Record> done{{QStringLiteral("Register"), QStringLiteral("Ann"), QStringLiteral("Ann"), {}},
                             {QStringLiteral("Register"), QStringLiteral("Bob"), QStringLiteral("bob"), {}}};
    QCOMPARE(notCompleted(done,
                          {QStringLiteral("ann"), QStringLiteral("carol"), QStringLiteral("BOB"),
                           QStringLiteral("Carol"), QStringLiteral("dee")}),
             (QStringList{QStringLiteral("carol"), QStringLiteral("dee")}));
    // With nobody expected, nobody is missing, even when there are no records.
    QCOMPARE(notCompleted({}, {}), QStringList());
}

void TestReport::expectedGroups()
{
    QString error;
    // root is a member of its own primary group on every system.
    const QStringList ids = expectedIds("# office\n\n  ann  \ngroup:root\nbob\n", &error);
    // Comment and blank lines are skipped, and "  ann  " is trimmed. None of them is an error.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The members of a group take the place of its line, so ann still comes first and bob last.
    QCOMPARE(ids.first(), QStringLiteral("ann"));
    QCOMPARE(ids.last(), QStringLiteral("bob"));
    // Only root is looked for, not an exact list, because the group may have more members on the
    // machine that runs the test.
    QVERIFY(ids.contains(QStringLiteral("root")));
    // An unknown group gives no ids at all rather than a shorter list, which would make the report
    // look complete. The message has to name the group so that the user can find the line.
    QVERIFY(expectedIds("group:no-such-group-here\n", &error).isEmpty());
    QVERIFY(error.contains(QStringLiteral("no-such-group-here")));
}

// A spreadsheet may run a field that starts with "=", "-" or "@" as a formula, so such a field
// gets an apostrophe in front. After that the usual CSV quoting applies: a field with a comma or a
// quote is put in quotes, and the quotes inside it are doubled.
void TestReport::csvQuotesAndDisarmsFormulas()
{
    const QList<Record> done{{QStringLiteral("Sales, \"EU\""), QStringLiteral("=HYPERLINK(\"x\")"),
                              QStringLiteral("ann"), QStringLiteral("21/12/26")},
                             {QStringLiteral("Register"), QStringLiteral("-1+1"), QStringLiteral("bob"),
                              QStringLiteral("22/12/26")}};
    // The name =HYPERLINK("x") first becomes '=HYPERLINK("x") and is then quoted as
    // "'=HYPERLINK(""x"")". "-1+1" needs only the apostrophe. A person who has not completed has
    // an id and nothing else, so group, name and date stay empty but keep their commas.
    QCOMPARE(csvText(done, QStringList{QStringLiteral("@carol")}),
             QStringLiteral("status,group,name,user_id,date\r\n"
                            "completed,\"Sales, \"\"EU\"\"\",\"'=HYPERLINK(\"\"x\"\")\",ann,21/12/26\r\n"
                            "completed,Register,'-1+1,bob,22/12/26\r\n"
                            "not completed,,,'@carol,\r\n"));
    // std::nullopt means that no list of users was given. The header is written even when there
    // are no rows below it.
    QCOMPARE(csvText({}, std::nullopt), QStringLiteral("status,group,name,user_id,date\r\n"));
}

void TestReport::tableGroupsInFileOrder()
{
    // [Sales] appears twice, with [Accounts] in between, and both parts use key 1.
    const QList<Record> done = parseRecords("[Sales]\n1=Ann Example,ann,21/12/26\n[Accounts]\n1=Bob,bob,22/12/26\n"
                                            "[Sales]\n1=Cy,cy,23/12/26\n");
    // Groups come in the order in which they first appear, so Cy moves up to the first [Sales] and
    // Accounts follows. Each column but the last is as wide as its widest cell and two spaces:
    // "Ann Example" has 11 characters, so the name column takes 13.
    QCOMPARE(tableText(QStringLiteral("/srv/REGISTER.TXT"), done, QStringList{QStringLiteral("dee")}),
             QStringLiteral("Completion file: /srv/REGISTER.TXT\n\n"
                            "Group     Name         User ID  Date\n"
                            "Sales     Ann Example  ann      21/12/26\n"
                            "Sales     Cy           cy       23/12/26\n"
                            "Accounts  Bob          bob      22/12/26\n"
                            "\n"
                            "3 completions.\n"
                            "Not completed (1):\n"
                            "  dee\n"));
    // Without records the headings are left out as well. An empty list, unlike no list, says that
    // people were expected and that all of them are done.
    QCOMPARE(tableText(QStringLiteral("f"), {}, QStringList()),
             QStringLiteral("Completion file: f\n\n0 completions.\nEveryone expected has completed the training.\n"));
}

// The table is for people and speaks their language; the CSV is data and stays as it is.
void TestReport::tableInTheLanguageCsvAsData()
{
    const QList<Record> done = parseRecords("[Sales]\n1=Ann Example,ann,21/12/26\n");
    // Made before the translator is installed, as the text that the German run has to match.
    const QString csv = csvText(done, QStringList{QStringLiteral("dee")});
    QTranslator german;
    QVERIFY(german.load(pausaro::text::translationResource(QStringLiteral("de"))));
    // The translator works for the whole application, so both texts are made while it is in place.
    QCoreApplication::installTranslator(&german);
    const QString table = tableText(QStringLiteral("f"), done, QStringList{QStringLiteral("dee")});
    const QString germanCsv = csvText(done, QStringList{QStringLiteral("dee")});
    // Taken out before the comparisons: a failing QCOMPARE returns at once, and the slots after
    // this one would then run in German.
    QCoreApplication::removeTranslator(&german);
    // The column widths follow the translated headings: "Benutzerkennung" has 15 characters, so
    // the id column takes 17. A count of one takes the singular "Abschluss".
    QCOMPARE(table,
             QStringLiteral("Abschlussdatei: f\n\n"
                            "Gruppe  Name         Benutzerkennung  Datum\n"
                            "Sales   Ann Example  ann              21/12/26\n"
                            "\n"
                            "1 Abschluss.\n"
                            "Nicht abgeschlossen (1):\n"
                            "  dee\n"));
    QCOMPARE(germanCsv, csv);
}

// The lists start with the program's name, as the application's own arguments do. In the rows that
// expect an error, the file, csv and expected columns are only fillers.
void TestReport::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("error");
    const QString e = QStringLiteral("ergovana");
    QTest::newRow("alone") << QStringList{e, QStringLiteral("--report")} << QString() << false << QString() << false;
    // The file name stands between two options, and "ids" must go to --expected and not count as a
    // second file.
    QTest::newRow("all, in any order") << QStringList{e,
                                                      QStringLiteral("--report"),
                                                      QStringLiteral("--csv"),
                                                      QStringLiteral("f.txt"),
                                                      QStringLiteral("--expected"),
                                                      QStringLiteral("ids")}
                                       << QStringLiteral("f.txt") << true << QStringLiteral("ids") << false;
    // The option is the last word, so there is nothing left to take as its value.
    QTest::newRow("--expected without a file")
        << QStringList{e, QStringLiteral("--report"), QStringLiteral("--expected")} << QString() << false << QString()
        << true;
    QTest::newRow("two files") << QStringList{e, QStringLiteral("--report"), QStringLiteral("a"), QStringLiteral("b")}
                               << QString() << false << QString() << true;
    QTest::newRow("unknown option") << QStringList{e, QStringLiteral("--report"), QStringLiteral("--html")} << QString()
                                    << false << QString() << true;
    // The report and the training's own mode exclude each other, even though the mode comes first
    // here.
    QTest::newRow("with the training's mode") << QStringList{e, QStringLiteral("/register"), QStringLiteral("--report")}
                                              << QString() << false << QString() << true;
}

void TestReport::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, csv);
    QFETCH(QString, expected);
    QFETCH(bool, error);
    const Parsed p = parseArguments(arguments);
    // Only whether there is an error text is checked, not its wording. The options are compared
    // only when there is none.
    QCOMPARE(!p.error.isEmpty(), error);
    if (!error) {
        QCOMPARE(p.options.file, file);
        QCOMPARE(p.options.csv, csv);
        QCOMPARE(p.options.expected, expected);
    }
}

// The real program, with no display: what it prints, its status, and a file it must not wait for or
// change.
void TestReport::program_data()
{
    // "named" makes an INI file, a completion file and a list of users, "fifo" makes a named pipe,
    // and "none" leaves the program alone in its folder. The out and err texts are parts to look
    // for, not the whole output.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("the file PSARO.INI names") << QStringLiteral("named") << QStringList{QStringLiteral("--report")} << 0
                                              << QStringLiteral("Ann Example  ann      21/12/26") << QString();
    // ids.txt lists ann and bob, and the file has a record for ann alone, so bob is the one
    // reported.
    QTest::newRow("CSV with who is missing") << QStringLiteral("named")
                                             << QStringList{QStringLiteral("--report"), QStringLiteral("--csv"),
                                                            QStringLiteral("--expected"), QStringLiteral("ids.txt")}
                                             << 0 << QStringLiteral("not completed,,,bob,") << QString();
    QTest::newRow("missing file") << QStringLiteral("none")
                                  << QStringList{QStringLiteral("--report"), QStringLiteral("nothing.txt")} << 2
                                  << QString() << QStringLiteral("cannot read the completion file");
    QTest::newRow("a folder") << QStringLiteral("none") << QStringList{QStringLiteral("--report"), QStringLiteral(".")}
                              << 2 << QString() << QStringLiteral("not a regular file");
    // Opening a FIFO to read normally blocks until someone opens it to write, and here nobody
    // does. The program has to notice the kind of file and refuse it.
    QTest::newRow("a FIFO is not waited for")
        << QStringLiteral("fifo") << QStringList{QStringLiteral("--report"), QStringLiteral("fifo")} << 2 << QString()
        << QStringLiteral("not a regular file");
    // The completion file can be read here, so the failure comes from the list alone and still
    // gives status 2 instead of a report without it.
    QTest::newRow("an unreadable list") << QStringLiteral(
        "named") << QStringList{QStringLiteral("--report"), QStringLiteral("--expected"), QStringLiteral("no-list.txt")}
                                        << 2 << QString() << QStringLiteral("cannot read the list of users");
    QTest::newRow("a usage error") << QStringLiteral("none")
                                   << QStringList{QStringLiteral("--report"), QStringLiteral("--bad")} << 2 << QString()
                                   << QStringLiteral("unknown option --bad");
}

void TestReport::program()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // A new folder for each row, so the files of one setup can't help the next.
    QTemporaryDir folder;
    QDir dir(folder.path());
    const QString program = dir.filePath(QStringLiteral("ergovana"));
    // The program is copied next to the files it is to find. QFile::copy takes the permissions
    // along, so the copy can be run.
    QVERIFY(QFile::copy(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/ergovana"), program));
    const QByteArray records = "[Register]\r\n1=Ann Example,ann,21/12/26\r\n";
    const QString completion = dir.filePath(QStringLiteral("done.txt"));
    // The files are closed at the end of this block, which writes out what QFile still holds in
    // its buffer before the program starts.
    if (setup == QLatin1String("named")) {
        QFile ini(dir.filePath(QStringLiteral("PSARO.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Training]\r\nRegistrationFile=done.txt\r\n");
        QFile file(completion);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(records);
        QFile ids(dir.filePath(QStringLiteral("ids.txt")));
        QVERIFY(ids.open(QIODevice::WriteOnly));
        ids.write("ann\nbob\n");
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    }
    QProcess p;
    p.setWorkingDirectory(folder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With both variables gone, a report that needed a window would fail to start, even on a
    // developer's desktop.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // The limit turns a program that hangs, for instance on the FIFO, into a failed test after 20
    // seconds.
    QVERIFY(p.waitForFinished(20000));
    const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), status);
    // Every string contains the empty one, so rows with no expected output don't check standard
    // output at all.
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    // For errors an empty expectation is strict: nothing may be printed there, so a stray warning
    // fails a good run.
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    // A report only reads, so the completion file must have the same bytes afterwards.
    if (setup == QLatin1String("named")) {
        QFile file(completion);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), records);
    }
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
