// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's "Training" section and the command line's mode.

#include "ergovana/training/settings.h"

#include "ergovana/training/registration.h"
#include "platform/profile/profile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using namespace pausaro::training;

// Runs the training settings code against small PSARO.INI files and compares the values that come
// out. Most tests build the text of an ini, let dirWith() put it in the one shared folder, and
// hand that folder to the reading functions; the path tests call the path function directly, some
// on a tree of their own. The _data() methods fill tables, and Qt Test runs the method of the same
// name once for each row. Since the folder is shared, a test that needs a file to be absent has to
// remove it first.
class TestTrainingSettings : public QObject
{
    Q_OBJECT

private slots:
    void mode_data();
    void mode();
    void sectionIsRead();
    void defaults_data();
    void defaults();
    void minBetweenTraining_data();
    void minBetweenTraining();
    void registrationPath_data();
    void registrationPath();
    void packagedDefault_data();
    void packagedDefault();
    void administratorFileInTheSystemFolder();
    void tenThousandGroups();
    void sameValuesAsTheProfileReader_data();
    void sameValuesAsTheProfileReader();
    void groupsThatNoSectionCanHold_data();
    void groupsThatNoSectionCanHold();

private:
    QString dirWith(const QByteArray &ini);
    QTemporaryDir m_dir;
};

QString TestTrainingSettings::dirWith(const QByteArray &ini)
{
    test::writeBytes(m_dir.filePath(QStringLiteral("PSARO.INI")), ini);
    return m_dir.path();
}

void TestTrainingSettings::mode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("registering");
    QTest::newRow("none") << QStringList{QStringLiteral("ergovana")} << false;
    QTest::newRow("alone") << QStringList{QStringLiteral("ergovana"), QStringLiteral("/register")} << true;
    // The switch counts inside a longer word too: "now/register-please" holds "/register", and the
    // words around it do not matter.
    QTest::newRow("between other words") << QStringList{QStringLiteral("ergovana"), QStringLiteral("-x"),
                                                        QStringLiteral("now/register-please"), QStringLiteral("y")}
                                         << true;
    QTest::newRow("upper case is browse")
        << QStringList{QStringLiteral("ergovana"), QStringLiteral("/REGISTER")} << false;
    QTest::newRow("program name does not count") << QStringList{QStringLiteral("/register/ergovana")} << false;
}

void TestTrainingSettings::mode()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, registering);
    QCOMPARE(modeFromArguments(arguments) == Mode::Register, registering);
}

void TestTrainingSettings::sectionIsRead()
{
    const QString dir = dirWith(test::readBytes(test::fixture(QStringLiteral("ergovana/PSARO.INI"))));
    const TrainingSettings s = ReadInSettings(dir);
    QCOMPARE(s.MinBetweenTraining, 14.0);
    QVERIFY(s.DemoMode);
    QVERIFY(s.UseGroups);
    // Trailing blanks gone, quotes removed; the list stops at the first empty key.
    QCOMPARE(s.groups, (QStringList{QStringLiteral("Accounts"), QStringLiteral("Sales and Marketing")}));
    QCOMPARE(s.RegistrationFile, QDir(dir).filePath(QStringLiteral("records/done.txt")));
    QCOMPARE(s.ContactName, QStringLiteral("Jo Bloggs"));
    QCOMPARE(s.ContactNumber, QStringLiteral("0123 456"));
}

void TestTrainingSettings::defaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("binary") << test::readBytes(test::fixture(QStringLiteral("profile/binary.ini")));
    QTest::newRow("other section only") << QByteArray("[Psaro]\r\nDemoFlag=Yes\r\n");
    // Only the exact spelling "Yes" switches a flag on; with UseGroups=YES, Group1 is left out of
    // the list as well.
    QTest::newRow("flags in another case") << QByteArray("[Training]\r\nDemoFlag=yes\r\nUseGroups=YES\r\nGroup1=A\r\n");
    // The length is given because a QByteArray built from the bare literal would end at the first
    // NUL, straight after "DemoFlag=".
    QTest::newRow("NUL cuts the value") << QByteArray("[Training]\nDemoFlag=\0Yes\nRegistrationFile=\0x\n", 43);
}

void TestTrainingSettings::defaults()
{
    QFETCH(QByteArray, ini);
    // An ini left by an earlier test would otherwise be read in the "missing file" row.
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.INI")));
    const QString dir = ini.isEmpty() ? m_dir.path() : dirWith(ini);
    const TrainingSettings s = ReadInSettings(dir);
    QCOMPARE(s.MinBetweenTraining, 30.0);
    QVERIFY(!s.DemoMode);
    QVERIFY(!s.UseGroups);
    QVERIFY(s.groups.isEmpty());
    QCOMPARE(s.RegistrationFile, QDir(dir).filePath(QStringLiteral("REGISTER.TXT")));
    QCOMPARE(s.ContactName, QString());
}

// Empty and unreadable differ: a key with nothing behind it gives the default of 30, while text
// that is no number gives 0. A negative number comes through unchanged, and 1e999, too large for a
// double, gives 0 rather than infinity.
void TestTrainingSettings::minBetweenTraining_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("days");
    QTest::newRow("empty is 30") << QByteArray("") << 30.0;
    QTest::newRow("abc is 0") << QByteArray("abc") << 0.0;
    QTest::newRow("-5") << QByteArray("-5") << -5.0;
    QTest::newRow("9e9") << QByteArray("9e9") << 9e9;
    QTest::newRow("beyond double is 0") << QByteArray("1e999") << 0.0;
}

void TestTrainingSettings::minBetweenTraining()
{
    QFETCH(QByteArray, value);
    QFETCH(double, days);
    QCOMPARE(ReadInSettings(dirWith("[Training]\r\nMinBetweenTraining=" + value + "\r\n")).MinBetweenTraining, days);
}

void TestTrainingSettings::registrationPath_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty: REGISTER.TXT beside") << QStringLiteral("") << QStringLiteral("/opt/pausaro/REGISTER.TXT");
    QTest::newRow("relative") << QStringLiteral("shared/done.txt") << QStringLiteral("/opt/pausaro/shared/done.txt");
    QTest::newRow("absolute") << QStringLiteral("/srv/training/done.txt") << QStringLiteral("/srv/training/done.txt");
}

void TestTrainingSettings::registrationPath()
{
    QFETCH(QString, value);
    QFETCH(QString, path);
    // The training:: prefix is needed: inside this class the plain name finds the test method,
    // which takes no arguments.
    QCOMPARE(training::registrationPath(value, QStringLiteral("/opt/pausaro")), path);
}

// A tree laid out as the package installs it, under a folder of the test's own.
void TestTrainingSettings::packagedDefault_data()
{
    QTest::addColumn<QString>("programDir");
    // Paths to create under the root: one ending in "/" becomes a folder, any other an empty file.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString lib = QStringLiteral("usr/lib/pausaro");
    const QString var = QStringLiteral("var/lib/pausaro/");
    QTest::newRow("package folder made: the file there")
        << lib << QStringList{var} << QString() << QStringLiteral("var/lib/pausaro/REGISTER.TXT");
    QTest::newRow("no package folder: beside")
        << lib << QStringList() << QString() << lib + QStringLiteral("/REGISTER.TXT");
    // Both places are possible here, and the existing file beside the program wins, so records
    // already kept there are not left behind.
    QTest::newRow("a file kept beside stays in use") << lib << QStringList{var, lib + QStringLiteral("/REGISTER.TXT")}
                                                     << QString() << lib + QStringLiteral("/REGISTER.TXT");
    QTest::newRow("a plain file at the folder's name")
        << lib << QStringList{QStringLiteral("var/lib/pausaro")} << QString() << lib + QStringLiteral("/REGISTER.TXT");
    QTest::newRow("a named file wins") << lib << QStringList{var} << QStringLiteral("done.txt")
                                       << lib + QStringLiteral("/done.txt");
    QTest::newRow("other program folders keep the file beside")
        << QStringLiteral("opt/pausaro") << QStringList{var} << QString() << QStringLiteral("opt/pausaro/REGISTER.TXT");
    // As plain text this path ends in "usr/lib/pausaro", and swapping that ending would give
    // x/myvar/lib/pausaro. That folder is created here too, so a comparison that ignores where a
    // path component starts would pick it and fail the row.
    QTest::newRow("a folder only ending like the package's")
        << QStringLiteral("x/myusr/lib/pausaro") << QStringList{QStringLiteral("x/my") + var} << QString()
        << QStringLiteral("x/myusr/lib/pausaro/REGISTER.TXT");
}

void TestTrainingSettings::packagedDefault()
{
    QFETCH(QString, programDir);
    QFETCH(QStringList, made);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(programDir));
    for (const QString &path : made) {
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(root.path()).mkpath(path));
        } else {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path()));
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(training::registrationPath(value, root.filePath(programDir)), root.filePath(expected));
}

void TestTrainingSettings::administratorFileInTheSystemFolder()
{
    // A packaged program folder <root>/usr/lib/pausaro reads <root>/etc/pausaro/PSARO.INI unless one lies
    // beside it.
    QTemporaryDir root;
    const QString programs = root.filePath(QStringLiteral("usr/lib/pausaro"));
    QVERIFY(QDir().mkpath(programs));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("etc/pausaro"))));
    QVERIFY(test::writeBytes(root.filePath(QStringLiteral("etc/pausaro/PSARO.INI")), "[Training]\r\nDemoFlag=Yes\r\n"));
    QVERIFY(readSettingsForDueCheck(programs).DemoMode);
    // The file beside the programs replaces the system one as a whole: it has no DemoFlag, and the
    // Yes still standing in etc/pausaro is not used to fill the gap.
    QVERIFY(test::writeBytes(programs + QStringLiteral("/PSARO.INI"), "[Training]\r\n"));
    QVERIFY(!readSettingsForDueCheck(programs).DemoMode);
}

void TestTrainingSettings::tenThousandGroups()
{
    QByteArray ini = "[Training]\r\nUseGroups=Yes\r\n";
    for (int k = 1; k <= 10000; ++k)
        ini += "Group" + QByteArray::number(k) + "=Department " + QByteArray::number(k) + "\r\n";
    // The due check's reading decodes no group; the training shown gets them all.
    TrainingSettings s = readSettingsForDueCheck(dirWith(ini));
    QVERIFY(s.groups.isEmpty());
    loadGroups(s);
    QCOMPARE(s.groups.size(), 10000);
    QCOMPARE(s.groups.last(), QStringLiteral("Department 10000"));
}

// These rows hold no expected values; sameValuesAsTheProfileReader() works those out from the same
// bytes. Apart from the plain one, they are texts on which a single pass could easily part from
// separate look-ups.
void TestTrainingSettings::sameValuesAsTheProfileReader_data()
{
    QTest::addColumn<QByteArray>("ini");
    const QByteArray groups = "UseGroups=Yes\r\nGroup1=A\r\nGroup2=B\r\nGroup3=C\r\n";
    QTest::newRow("plain") << "[Training]\r\n" + groups + "ContactName=Jo\r\n";
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF[Training]\r\n" + groups;
    // A pass that went on into the later sections would pick up Group2 and ContactName; the
    // expected list is just A, with no contact name.
    QTest::newRow("only the first section counts")
        << QByteArray("[Training]\r\nUseGroups=Yes\r\nGroup1=A\r\n[Other]\r\nGroup2=X\r\n[ training ]\r\nGroup2=Y\r\n"
                      "ContactName=Late\r\n");
    QTest::newRow("first key of a name, any case") << QByteArray(
        "[TRAINING]\nusegroups = Yes\ngroup1=A\nGROUP1=B\nGroup2 = \"B \" \nContactName=1\ncontactname=2\n");
    // Group01, "Group 2" and Group+3 could pass for 1, 2 and 3 if the text after "Group" were
    // merely converted to a number. Only the exact keys count: Group1 gives A, Group2 gives B, and
    // Group3 does not exist.
    QTest::newRow("keys that are not group numbers")
        << QByteArray("[Training]\nUseGroups=Yes\nGroup01=X\nGroup1=A\nGroup 2=X\nGroup+3=X\nGroup2=B\n");
    QTest::newRow("comments, bracket lines and blank lines")
        << QByteArray("[Training]\r\n;Group1=X\r\n  \r\n[Group1=X\r\n\tUseGroups=Yes\r\n  Group1=A\r\n");
    QTest::newRow("lone CR breaks") << "[Training]\r" + QByteArray(groups).replace("\r\n", "\r");
    // Group2 holds only blanks and reads as empty, so the list is A alone and Group3 is never
    // reached.
    QTest::newRow("empty value ends the list")
        << QByteArray("[Training]\nUseGroups=Yes\nGroup1=A\nGroup2=  \nGroup3=C\n");
    QTest::newRow("long lines") << "[Training]\nUseGroups=Yes\nGroup1=" + QByteArray(100000, 'a') + "\n"
            + QByteArray(70000, ' ') + "Group2=X\nGroup2=B\nContactNumber=" + QByteArray(300, '9') + "\n";
    QTest::newRow("header past the scan's prefix")
        << "[Training]\nUseGroups=Yes\nGroup1=A\n[" + QByteArray(70000, 'x') + "]\nGroup2=X\n";
}

void TestTrainingSettings::sameValuesAsTheProfileReader()
{
    // The one pass over the section reads every key as the profile reader does, one look-up a key.
    QFETCH(QByteArray, ini);
    const TrainingSettings s = ReadInSettings(dirWith(ini));
    const auto value = [&ini](const QString &key) { return profile::readValueFromData(ini, keys::Section, key); };
    QCOMPARE(s.UseGroups, value(keys::UseGroups) == keys::Yes);
    QStringList groups;
    // Builds the reference list the slow way: look up Group1, Group2 and so on until one is empty.
    // With UseGroups off the loop does not run and the list has to be empty; the flag can be taken
    // from s because it was compared just before.
    for (int k = 1; s.UseGroups && !value(keys::GroupPrefix + QString::number(k)).isEmpty(); ++k)
        groups.append(value(keys::GroupPrefix + QString::number(k)));
    QCOMPARE(s.groups, groups);
    QCOMPARE(s.ContactName, value(keys::ContactName));
    QCOMPARE(s.ContactNumber, value(keys::ContactNumber));
}

// A group name becomes a section name in the registration file, where a "]" inside it would end
// the header early, as in [Sales [EU]]. An opening bracket or a comma is accepted, as ok1 and ok2
// show.
void TestTrainingSettings::groupsThatNoSectionCanHold_data()
{
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("offered");
    const QString ok1 = QStringLiteral("Sales, North [UK");
    const QString ok2 = QStringLiteral("[Accounts");
    // A refused group is left out without ending the list: Group2 is dropped and Group3 still
    // follows Group1.
    QTest::newRow("closing bracket") << QStringList{ok1, QStringLiteral("Sales [EU]"), ok2} << QStringList{ok1, ok2};
    QTest::newRow("bracket at the end") << QStringList{QStringLiteral("Bad]"), ok2} << QStringList{ok2};
    QTest::newRow("tab and vertical tab")
        << QStringList{QStringLiteral("A\tB"), QStringLiteral("A\vB"), ok1} << QStringList{ok1};
    QTest::newRow("line separator and next line")
        << QStringList{QStringLiteral("A") + QChar(0x2028) + QStringLiteral("[Boss]"),
                       QStringLiteral("B") + QChar(0x85) + QStringLiteral("x"), ok2}
        << QStringList{ok2};
    QTest::newRow("every group refused") << QStringList{QStringLiteral("]"), QStringLiteral("x]y")} << QStringList{};
}

void TestTrainingSettings::groupsThatNoSectionCanHold()
{
    QFETCH(QStringList, written);
    QFETCH(QStringList, offered);
    QByteArray ini = "[Training]\r\nUseGroups=Yes\r\n";
    for (qsizetype k = 0; k < written.size(); ++k) {
        // Keys are numbered by place in the written list, so a warning names the key as it stands
        // in the file: "Sales [EU]" is reported as Group2.
        const QString key = QStringLiteral("Group") + QString::number(k + 1);
        ini += key.toUtf8() + '=' + written.at(k).toUtf8() + "\r\n";
        // Has to be registered before the settings are read. Qt Test also fails the row if an
        // announced message does not arrive, so this checks that each refused group is reported
        // with its exact name and key.
        if (!offered.contains(written.at(k)))
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Pausaro: PSARO.INI: group \"") + written.at(k)
                                            + QStringLiteral("\" (") + key
                                            + QStringLiteral(") is not offered: a group name cannot hold \"]\" or a "
                                                             "control character.")));
    }
    const TrainingSettings s = ReadInSettings(dirWith(ini));
    QCOMPARE(s.groups, offered);
    // Every group offered is a section that reads back as itself.
    const QString file = m_dir.filePath(QStringLiteral("groups.txt"));
    // Records from an earlier row could make the read-back below pass without a save.
    QFile::remove(file);
    for (const QString &group : std::as_const(s.groups)) {
        QVERIFY(registration::SaveRegistration(file, group, QStringLiteral("Ann"), QStringLiteral("ann"),
                                               QStringLiteral("05/03/99")));
        // The group is the section and "0" the key of its first record. The groups of a row go
        // into the same file, so each must get a section of its own and start at 0 again.
        QCOMPARE(profile::readString(group, QStringLiteral("0"), file), QStringLiteral("Ann,ann,05/03/99"));
    }
}

// Needs no display: these tests run on a QCoreApplication.
QTEST_GUILESS_MAIN(TestTrainingSettings)
#include "test_trainingsettings.moc"
