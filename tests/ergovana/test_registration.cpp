// SPDX-License-Identifier: GPL-3.0-or-later
// The registration form's rules and the record in the shared completion file.

#include "ergovana/training/registration.h"

#include "platform/profile/profile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pausaro;
using namespace pausaro::training;

// Checks the registration rules from single strings up to a file that many processes write
// together. The filter and button tests work on plain values, while the save tests call
// SaveRegistration and then compare the raw bytes of the file or read single keys back through
// profile::readString. Qt Test runs a slot once for each row that its _data partner adds. The
// slots share one temporary folder, so each uses file names of its own, and a slot that runs for
// several rows clears or rewrites its file first.
class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    void typingAndPasteRules_data();
    void typingAndPasteRules();
    void registerButton_data();
    void registerButton();
    void recordsTakeTheLowestEmptyKey();
    void groupsHaveTheirOwnSections();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void thousandsOfKeysAndLongNames();
    void lowestEmptyKeyAtEveryWindow_data();
    void lowestEmptyKeyAtEveryWindow();
    void fiftyUsersAtOnce();

private:
    // Removed with the test object, so files stay there from one slot to the next and from row to
    // row.
    QTemporaryDir m_dir;
};

// Each row holds the raw input and what must be left of it. Names lose commas and control
// characters but keep spaces, brackets, "=" and letters beyond ASCII. Ids are reduced to ASCII
// letters and digits.
void TestRegistration::typingAndPasteRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("keptName");
    QTest::addColumn<QString>("keptId");
    QTest::newRow("plain") << QStringLiteral("Ann Example") << QStringLiteral("ann01") << QStringLiteral("Ann Example")
                           << QStringLiteral("ann01");
    QTest::newRow("comma in the name") << QStringLiteral("Example, Ann") << QStringLiteral("ann")
                                       << QStringLiteral("Example Ann") << QStringLiteral("ann");
    // Dots and hyphens are ordinary in many ids, yet they are dropped rather than refused:
    // "ann.ex-ample" becomes "annexample".
    QTest::newRow("hyphen and dot in the id") << QStringLiteral("Ann") << QStringLiteral("ann.ex-ample")
                                              << QStringLiteral("Ann") << QStringLiteral("annexample");
    // With its line breaks kept, this name would start a second [Register] section and a key 9.
    // Without them the same characters are harmless text inside one value.
    QTest::newRow("pasted line breaks") << QStringLiteral("Ann\r\n[Register]\n9=x") << QStringLiteral("a\nb")
                                        << QStringLiteral("Ann[Register]9=x") << QStringLiteral("ab");
    // The NUL is appended as a character of its own, which gives five characters: A, n, n, NUL, x.
    // Four must be left, so the filter may not treat the NUL as the end of the string.
    QString nul = QStringLiteral("Ann");
    nul.append(QChar(0));
    nul.append(QStringLiteral("x"));
    QTest::newRow("pasted NUL") << nul << QStringLiteral("ann") << QStringLiteral("Annx") << QStringLiteral("ann");
    // Characters that scripts and editors read as the end of a line or a field.
    QTest::newRow("pasted tab, vertical tab and form feed")
        << QStringLiteral("Ann\tB\vC\fD") << QStringLiteral("a\tb\vc") << QStringLiteral("AnnBCD")
        << QStringLiteral("abc");
    // U+2028, U+2029 and U+0085 lie outside ASCII, so a filter that looked for CR and LF alone
    // would let them through. They are written as numbers because they can't be seen in source
    // text.
    QTest::newRow("pasted next line, line and paragraph separators")
        << (QStringLiteral("Bob") + QChar(0x2028) + QStringLiteral("[Boss]") + QChar(0x2029) + QStringLiteral("x")
            + QChar(0x85) + QStringLiteral("y"))
        << (QStringLiteral("b") + QChar(0x2028) + QStringLiteral("o") + QChar(0x85) + QStringLiteral("b"))
        << QStringLiteral("Bob[Boss]xy") << QStringLiteral("bob");
    // The row takes both ends of the C1 range, 0x80 and 0x9F, and the character just past it,
    // 0xA0. That no-break space is no control character, so the name keeps it, while the id drops
    // it as it is neither letter nor digit.
    QTest::newRow("pasted C0 and C1 controls")
        << (QStringLiteral("A") + QChar(0x01) + QChar(0x1B) + QChar(0x1F) + QChar(0x7F) + QChar(0x80) + QChar(0x9F)
            + QStringLiteral("n") + QChar(0xA0) + QStringLiteral("n"))
        << (QStringLiteral("a") + QChar(0x1B) + QChar(0x9B) + QStringLiteral("n"))
        << (QStringLiteral("An") + QChar(0xA0) + QStringLiteral("n")) << QStringLiteral("an");
    // The id loses "ë", the underscore and the space at its end, which leaves "zo1". The name
    // keeps its "ë", so the two filters can't be swapped.
    QTest::newRow("id outside ASCII letters")
        << QStringLiteral("Zoë") << QStringLiteral("zoë_1 ") << QStringLiteral("Zoë") << QStringLiteral("zo1");
    // The name is not trimmed: three spaces go in and three come out.
    QTest::newRow("spaces count as a name")
        << QStringLiteral("   ") << QStringLiteral("x") << QStringLiteral("   ") << QStringLiteral("x");
}

void TestRegistration::typingAndPasteRules()
{
    QFETCH(QString, name);
    QFETCH(QString, userId);
    QFETCH(QString, keptName);
    QFETCH(QString, keptId);
    QCOMPARE(registration::filterName(name), keptName);
    QCOMPARE(registration::filterUserId(userId), keptId);
    // Whatever was pasted, the record is one line of three fields.
    const QString file = m_dir.filePath(QStringLiteral("paste.txt"));
    // The rows share this file. If the last row's record were still there, the new one would go
    // under key 1 and not 0.
    QFile::remove(file);
    // The raw name and id are passed, not the filtered ones, so SaveRegistration has to apply the
    // same rules itself and can't count on the form having done it.
    QVERIFY(registration::SaveRegistration(file, QString(), name, userId, QStringLiteral("05/03/99")));
    const QByteArray written = test::readBytes(file);
    // The whole file is compared: an empty group goes to [Register], numbering starts at 0, lines
    // end in CR LF and the text is UTF-8. The "plain" row gives "[Register]", then "0=Ann
    // Example,ann01,05/03/99".
    QCOMPARE(written,
             "[Register]\r\n0=" + (keptName + QStringLiteral(",") + keptId + QStringLiteral(",05/03/99")).toUtf8()
                 + "\r\n");
}

// Both fields must hold at least one character, and a space is enough. The group choice counts
// only when groups are shown, which is why the first row is enabled with nothing chosen.
void TestRegistration::registerButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("groupShown");
    QTest::addColumn<bool>("groupChosen");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no groups, both filled") << QStringLiteral("Ann") << QStringLiteral("ann") << false << false << true;
    QTest::newRow("no name") << QStringLiteral("") << QStringLiteral("ann") << false << false << false;
    QTest::newRow("no id") << QStringLiteral("Ann") << QStringLiteral("") << false << false << false;
    QTest::newRow("spaces count") << QStringLiteral(" ") << QStringLiteral("a") << false << false << true;
    QTest::newRow("groups, none chosen") << QStringLiteral("Ann") << QStringLiteral("ann") << true << false << false;
    QTest::newRow("groups, one chosen") << QStringLiteral("Ann") << QStringLiteral("ann") << true << true << true;
}

void TestRegistration::registerButton()
{
    QFETCH(QString, name);
    QFETCH(QString, userId);
    QFETCH(bool, groupShown);
    QFETCH(bool, groupChosen);
    QFETCH(bool, enabled);
    QCOMPARE(registration::UpdateRegisterButton(name, userId, groupShown, groupChosen), enabled);
}

void TestRegistration::recordsTakeTheLowestEmptyKey()
{
    const QString file = m_dir.filePath(QStringLiteral("emptied.txt"));
    // The fixture is copied to the temporary folder, so the saves below leave the original as it
    // is for the next run.
    const QByteArray before = test::readBytes(test::fixture(QStringLiteral("ergovana/emptied-keys.txt")));
    test::writeBytes(file, before);
    // "1=" and '3=""' read empty: they are reused in place, then the next number is new.
    QVERIFY(registration::SaveRegistration(file, QString(), QStringLiteral("Dee"), QStringLiteral("dee"),
                                           QStringLiteral("05/03/99")));
    QVERIFY(registration::SaveRegistration(file, QString(), QStringLiteral("Eve"), QStringLiteral("eve"),
                                           QStringLiteral("05/03/99")));
    QVERIFY(registration::SaveRegistration(file, QString(), QStringLiteral("Fay"), QStringLiteral("fay"),
                                           QStringLiteral("05/03/99")));
    // Dee takes key 1, Eve key 3 and Fay the new key 4. Fay's line goes in straight after key 3,
    // before the blank line, so it stays in [Register] and doesn't slip into [Accounts]. The
    // comment line and the other section must come through byte for byte.
    QCOMPARE(test::readBytes(file),
             QByteArray("; Completion records\r\n[Register]\r\n"
                        "0=Ann Example,ann,01/03/26\r\n1=Dee,dee,05/03/99\r\n"
                        "2=Bob Example,bob,02/03/26\r\n3=Eve,eve,05/03/99\r\n"
                        "4=Fay,fay,05/03/99\r\n\r\n"
                        "[Accounts]\r\n0=Cy Example,cy,03/03/26\r\n"));
}

// The group is the section name, and each section counts from 0: "a" and "b" get keys 0 and 1 in
// [Sales], then "c" starts again at 0 in [Register], which is added at the end of the file.
void TestRegistration::groupsHaveTheirOwnSections()
{
    const QString file = m_dir.filePath(QStringLiteral("groups.txt"));
    QFile::remove(file);
    for (const char *who : {"a", "b"})
        QVERIFY(registration::SaveRegistration(file, QStringLiteral("Sales"), QString::fromLatin1(who),
                                               QString::fromLatin1(who), QStringLiteral("05/03/99")));
    QVERIFY(registration::SaveRegistration(file, QString(), QStringLiteral("c"), QStringLiteral("c"),
                                           QStringLiteral("05/03/99")));
    QCOMPARE(test::readBytes(file),
             QByteArray("[Sales]\r\n0=a,a,05/03/99\r\n1=b,b,05/03/99\r\n"
                        "[Register]\r\n0=c,c,05/03/99\r\n"));
}

void TestRegistration::fileThatCannotBeWritten_data()
{
    // In the first two rows the kind is also the name of the folder or file to make.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("read-only file") << QStringLiteral("read-only");
    QTest::newRow("missing folder") << QStringLiteral("missing");
}

void TestRegistration::fileThatCannotBeWritten()
{
    QFETCH(QString, kind);
    QString file = m_dir.filePath(kind);
    if (kind == QLatin1String("folder")) {
        // A folder under the file's name can't be opened for writing, whoever runs the test.
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
    } else if (kind == QLatin1String("read-only")) {
        QVERIFY(test::writeBytes(file, "[Register]\r\n0=a,a,01/01/99\r\n"));
        ::chmod(QFile::encodeName(file).constData(), 0444);
        // The mode 0444 doesn't stop root, so the save would succeed and the row would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root writes read-only files");
    } else {
        // None of the parent folders exist, and the save has to report that as a failure.
        file = m_dir.filePath(QStringLiteral("no/such/folder/REGISTER.TXT"));
    }
    // Read before the attempt, so that the last check can show that a failed save didn't empty the
    // file or leave half a record in it.
    const QByteArray before = test::readBytes(file);
    QVERIFY(!registration::SaveRegistration(file, QString(), QStringLiteral("Ann"), QStringLiteral("ann"),
                                            QStringLiteral("05/03/99")));
    QCOMPARE(test::readBytes(file), before);
}

void TestRegistration::thousandsOfKeysAndLongNames()
{
    const QString file = m_dir.filePath(QStringLiteral("many.txt"));
    QByteArray data = "[Register]\r\n";
    // Keys 0 to 5999 are all taken, so the search for an empty key must go through the lot and
    // give 6000, then 6001.
    for (int k = 0; k < 6000; ++k)
        data += QByteArray::number(k) + "=user " + QByteArray::number(k) + ",u,01/01/99\r\n";
    test::writeBytes(file, data);
    // 10 000 characters: read back cut at 254, still a record, never written over.
    const QString longName(10000, QLatin1Char('n'));
    QVERIFY(registration::SaveRegistration(file, QString(), longName, QStringLiteral("x"), QStringLiteral("05/03/99")));
    QVERIFY(registration::SaveRegistration(file, QString(), QStringLiteral("next"), QStringLiteral("y"),
                                           QStringLiteral("05/03/99")));
    const QByteArray after = test::readBytes(file);
    // The old records must still be the first bytes of the file, unchanged and in order.
    QVERIFY(after.startsWith(data));
    // The stored value has 10,011 characters: the name and the 11 of ",x,05/03/99". The size of
    // 20,000 is passed so that this read returns it uncut.
    QCOMPARE(profile::readString(QStringLiteral("Register"), QStringLiteral("6000"), file, 20000),
             longName + QStringLiteral(",x,05/03/99"));
    QCOMPARE(profile::readString(QStringLiteral("Register"), QStringLiteral("6001"), file),
             QStringLiteral("next,y,05/03/99"));
}

namespace {

// "[Register]" with the keys from..to (inclusive) holding a record, and `extra` after them.
QByteArray section(int from, int to, const QByteArray &extra = {})
{
    // Later pieces are joined on with .mid(12), which cuts off this header of 10 characters and
    // its CR LF, so the parts make one section.
    QByteArray data = "[Register]\r\n";
    for (int k = from; k <= to; ++k)
        data += QByteArray::number(k) + "=user " + QByteArray::number(k) + ",u,01/01/99\r\n";
    return data + extra;
}

} // namespace

// Each of the 10 files is tried with each of the 4 windows, 40 rows in all. The expected key
// belongs to the file alone, so a key that changes with the window is an error in the search.
void TestRegistration::lowestEmptyKeyAtEveryWindow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");

    struct Case
    {
        const char *name;
        QByteArray file;
        const char *key;
    };
    // The keys around 63, 64 and 130 sit next to multiples of the 64 window. Key 64 holds two
    // spaces, which count as empty. With only 100 to 199 taken, the answer is 0, not 200: the
    // lowest free number wins, not the one after the highest.
    const QList<Case> cases{
        {"0..199 taken", section(0, 199), "200"},
        {"63 emptied", section(0, 62, "63=\r\n") + section(64, 130).mid(12), "63"},
        {"64 emptied", section(0, 63, "64=  \r\n") + section(65, 130).mid(12), "64"},
        {"130 missing", section(0, 129) + section(131, 140).mid(12), "130"},
        {"only high numbers", section(100, 199), "0"},
        {"numbers of 18 digits", "[Register]\r\n999999999999999999=a\r\n0=b\r\n100000000000000000=c\r\n", "1"},
        // 19 digits is no number; "01" and "+1" are other keys than 1.
        {"19 digits, leading zero, sign", "[Register]\r\n0=a\r\n1000000000000000001=b\r\n01=c\r\n+1=d\r\n", "1"},
        // The first line of a number decides.
        {"emptied, then a record", section(0, 69, "70=\r\n70=x\r\n"), "70"},
        {"a record, then emptied", section(0, 69, "70=x\r\n70=\r\n"), "71"},
        {"duplicates below the window", section(0, 70) + section(0, 70).mid(12), "71"},
    };
    // The default window, and windows small enough that their edges fall inside the files: every
    // window gives the same key.
    for (const char *window : {"", "1", "10", "64"}) {
        // The window is the last word of the row's name, because the test reads it back from
        // there. For the default window the name ends in a space, and the word after it is empty.
        for (const Case &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1, window %2").arg(QLatin1String(c.name), QLatin1String(window))))
                << c.file << QString::fromLatin1(c.key);
    }
}

void TestRegistration::lowestEmptyKeyAtEveryWindow()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    // The case names contain spaces too, so only the last part is taken.
    const QByteArray window = QByteArray(QTest::currentDataTag()).split(' ').last();
    const QString path = m_dir.filePath(QStringLiteral("window.txt"));
    QVERIFY(test::writeBytes(path, file));
    qputenv("PAUSARO_TEST_PROFILE_NUMBER_WINDOW", window);
    const bool saved = registration::SaveRegistration(path, QString(), QStringLiteral("New"), QStringLiteral("new"),
                                                      QStringLiteral("05/03/99"));
    // Unset before the result is checked: a failing QVERIFY leaves the function at once, and the
    // window would then still be set for the rows that follow.
    qunsetenv("PAUSARO_TEST_PROFILE_NUMBER_WINDOW");
    QVERIFY(saved);
    // For "emptied, then a record" the new text has to be in the first of the two lines for key
    // 70, since that is the one that is read.
    QCOMPARE(profile::readString(QStringLiteral("Register"), key, path), QStringLiteral("New,new,05/03/99"));
}

// Real processes are used, not threads, so the saves meet only in the file, as they do when many
// users register on a shared one. Two that read the same free key before either wrote would lose a
// record.
void TestRegistration::fiftyUsersAtOnce()
{
    const QString file = m_dir.filePath(QStringLiteral("shared.txt"));
    const QString driver = qEnvironmentVariable("PAUSARO_BUILD_DIR")
        + QStringLiteral("/tests/ergovana/ergovana_register_driver");
    QVERIFY(QFile::exists(driver));
    QList<QProcess *> users;
    // All are started before the first is waited for. Waiting inside this loop would run them one
    // after another.
    for (int i = 0; i < 50; ++i) {
        auto *p = new QProcess(this);
        p->start(driver, {file, QString(), QStringLiteral("User %1").arg(i), QStringLiteral("user%1").arg(i)});
        users.append(p);
    }
    for (QProcess *p : std::as_const(users)) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    QSet<QString> names;
    for (int k = 0; k < 50; ++k) {
        const QString record = profile::readString(QStringLiteral("Register"), QString::number(k), file);
        // A key with no record reads as empty and fails here, so the keys must run from 0 to 49
        // without a gap.
        QVERIFY2(record.endsWith(QStringLiteral(",05/03/99")), qPrintable(record));
        names.insert(record);
    }
    // The set drops repeats, so 50 entries mean that no user was stored twice in place of another.
    QCOMPARE(names.size(), 50);
    // One line for the header and 50 for the records: nothing was added beyond the keys read
    // above.
    QCOMPARE(test::readBytes(file).count("\r\n"), 51);
}

// Starts a core application without a display, which is enough for QProcess.
QTEST_GUILESS_MAIN(TestRegistration)
#include "test_registration.moc"
