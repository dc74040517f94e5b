// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "registration.h"

#include "platform/desktop/desktop.h"
#include "platform/profile/profile.h"
#include "platform/store/names.h"
#include "platform/text/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace pausaro::training {

namespace {

// PSARO.INI is a small hand-written file; reading more than this of it would only slow the start.
constexpr qint64 MaxIniBytes = 4 * 1024 * 1024;

// Only spaces and tabs count as blank; line ends are dealt with by the line loop of scanSection().
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

using Range = std::pair<qsizetype, qsizetype>;

// A value as profile::readValueFromData() reads it, from the one line of the section that holds it.
QString valueOfLine(const QByteArray &line, const QString &key)
{
    // The line gets a section header of its own, so the profile reader itself parses the value and
    // scanSection() only has to find where the line stands.
    return profile::readValueFromData("[" + keys::Section.toUtf8() + "]\n" + line, keys::Section, key);
}

// ASCII letters compared in any case, as the profile reader compares names.
bool sameName(QByteArrayView text, QByteArrayView lower)
{
    // Equal sizes are checked first, so the loop can index both views with one counter. The second
    // argument must already be in lower case, since only the first is folded.
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Only A to Z are folded. Other bytes, those of UTF-8 letters included, have to match
        // exactly.
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lower.at(i))
            return false;
    }
    return true;
}

// The n of "Group<n>" (any case), written as QString::number writes it; 0 for any other key.
int groupNumber(QByteArrayView key)
{
    static const QByteArray prefix = keys::GroupPrefix.toUtf8().toLower();
    // The size test comes first, so there is a character after the prefix to look at. Nine digits
    // at most keep n within an int (999999999), and refusing a leading zero keeps "Group01" from
    // passing for "Group1" and leaves 0 free to mean "not a group key".
    if (key.size() <= prefix.size() || key.size() > prefix.size() + 9 || !sameName(key.first(prefix.size()), prefix)
        || key.at(prefix.size()) == '0')
        return 0;
    int n = 0;
    for (const char c : key.sliced(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        // For "Group12", n goes from 0 to 1 and then to 12.
        n = n * 10 + (c - '0');
    }
    return n;
}

// The "Training" section, found in one pass over the file with the profile reader's rules: only the
// first section of the name counts, and in it the first line of each key (ASCII letters in any
// case); a line starting with ";" or "[" holds no key. The keys the settings use are kept, and with
// `groups` the "Group<n>" lines by n, as where their lines stand in the data.
struct SectionLines
{
    // The ranges below are offsets into these bytes, the first inclusive and the second exclusive,
    // so they mean nothing without this same data.
    QByteArray data;
    Range body{0, 0};
    QHash<QString, Range> lines;
    QHash<int, Range> groups;

    QByteArray line(Range at) const { return data.sliced(at.first, at.second - at.first); }

    QString value(const QString &key) const
    {
        // A key that was not found gives an empty string, which readSettingsForDueCheck() treats
        // like a key left empty.
        const auto it = lines.constFind(key);
        return it == lines.cend() ? QString() : valueOfLine(line(*it), key);
    }
};

// Walks the data line by line and only notes positions; no value is parsed until value() or
// loadGroups() asks for it. Without the section the result has an empty body and no lines, so
// every lookup reads as empty.
SectionLines scanSection(const QByteArray &data, bool groups)
{
    static const QByteArray sectionName = keys::Section.toUtf8().toLower();
    // Each key is kept in the spelling that value() looks up by, beside the lower-case bytes
    // sameName() needs. A key not in this list is never noted, so a new setting has to be added
    // here as well.
    static const QList<std::pair<QString, QByteArray>> scalars = [] {
        QList<std::pair<QString, QByteArray>> names;
        for (const QString &key : {keys::MinBetweenTraining, keys::DemoFlag, keys::UseGroups, keys::RegistrationFile,
                                   keys::ContactName, keys::ContactNumber, keys::UserIdFromAccount, keys::RecordDate})
            names.append({key, key.toUtf8().toLower()});
        return names;
    }();
    SectionLines section;
    section.data = data;
    const char *d = data.constData();
    const qsizetype size = data.size();
    // A UTF-8 byte order mark is skipped, or a section header on the first line would not begin
    // with "[" and would be missed.
    qsizetype begin = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool inSection = false;
    while (begin < size) {
        qsizetype end = begin;
        while (end < size && d[end] != '\r' && d[end] != '\n')
            ++end;
        // CR LF counts as one line end, a lone CR or LF also as one. On a last line without a line
        // end this steps one past the data, which ends the loop.
        const qsizetype next = end + ((end + 1 < size && d[end] == '\r' && d[end + 1] == '\n') ? 2 : 1);
        qsizetype t = begin;
        while (t < end && isBlank(d[t]))
            ++t;
        if (t < end && d[t] == '[') {
            // A "[" without a "]" on the same line neither opens nor closes a section; the line is
            // passed over.
            const char *close = static_cast<const char *>(memchr(d + t + 1, ']', size_t(end - t - 1)));
            if (close) {
                // The next header ends the section, just before its own line. Returning here is
                // what keeps a second section of the same name from being read.
                if (inSection) {
                    section.body.second = begin;
                    return section;
                }
                qsizetype nameBegin = t + 1;
                qsizetype nameEnd = close - d;
                while (nameBegin < nameEnd && isBlank(d[nameBegin]))
                    ++nameBegin;
                while (nameEnd > nameBegin && isBlank(d[nameEnd - 1]))
                    --nameEnd;
                inSection = sameName(QByteArrayView(d + nameBegin, nameEnd - nameBegin), sectionName);
                // Set for whichever header was just read, and good only if its name matched. qMin
                // covers a header that ends the data: for "[Training]" alone, next is 11 and size
                // 10, so the body is the empty range 10 to 10.
                section.body = {qMin(next, size), size};
            }
        } else if (inSection && t < end && d[t] != ';') {
            const char *eq = static_cast<const char *>(memchr(d + t, '=', size_t(end - t)));
            if (eq) {
                // Blanks before the name were skipped with t; those between the name and "=" go
                // here, so "  demoflag = Yes" gives the key "demoflag".
                qsizetype nameEnd = eq - d;
                while (nameEnd > t && isBlank(d[nameEnd - 1]))
                    --nameEnd;
                const QByteArrayView key(d + t, nameEnd - t);
                // A group line is recognised even when groups are not wanted, and then simply
                // dropped. The contains() tests here and below make the first line of a key win
                // over later ones.
                if (const int n = groupNumber(key)) {
                    if (groups && !section.groups.contains(n))
                        section.groups.insert(n, {begin, end});
                } else {
                    for (const auto &[name, lower] : scalars) {
                        if (sameName(key, lower) && !section.lines.contains(name))
                            section.lines.insert(name, {begin, end});
                    }
                }
            }
        }
        begin = next;
    }
    // The last header read was some other section's, and body still spans its text, so it is
    // cleared.
    if (!inSection)
        section.body = {0, 0};
    return section;
}

} // namespace

Mode modeFromArguments(const QStringList &arguments)
{
    // Leaving out the first argument keeps a program path that happens to contain "/register" from
    // choosing the mode.
    const QString line = arguments.mid(1).join(QLatin1Char(' '));
    return line.contains(QLatin1String("/register"), Qt::CaseSensitive) ? Mode::Register : Mode::Browse;
}

QString usageText()
{
    return QCoreApplication::translate(
        "Training",
        "Usage: ergovana [/register]\n"
        "       ergovana --report [FILE] [--csv] [--expected LIST]\n"
        "Pausaro's computer-safety training.\n"
        "\n"
        "Without arguments the training is shown to browse; nothing is recorded.\n"
        "  /register        the compulsory training for a log-on entry: shown only when it is due,\n"
        "                   put off on at most four days, and recorded in the completion file\n"
        "  --report [FILE]  print who completed the training, by group, from FILE or the\n"
        "                   completion file PSARO.INI names; the file is only read\n"
        "  --csv            the report as CSV (status,group,name,user_id,date)\n"
        "  --expected LIST  also list who has not completed it: LIST is a file of user ids,\n"
        "                   one a line, or group:NAME for the members of a Unix group\n"
        "  -h, --help       show this help\n"
        "  -v, --version    show the version\n"
        "\n"
        "The \"Training\" section of PSARO.INI beside the program sets how often it is due.\n");
}

// Looks up the effective user id in the system's account database.
QString logOnName()
{
    // Starts at 16 KiB and doubles while the call says the buffer is too small, up to 1 MiB; an
    // entry that does not fit even then counts as not found.
    std::vector<char> buffer(16384);
    passwd entry = {};
    passwd *found = nullptr;
    while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // The entry's strings lie inside the buffer, so the name is copied into a QString before the
    // buffer goes.
    return found ? registration::filterName(QString::fromLocal8Bit(found->pw_name)) : QString();
}

QString registrationPath(const QString &value, const QString &programDir)
{
    if (value.isEmpty()) {
        // Users cannot write the packaged program folder, so the package makes a folder all may write for the
        // completion file. A file an administrator already keeps beside the programs stays in use.
        const QString beside = QDir(programDir).filePath(keys::DefaultRegistrationFile);
        // The shared folder is taken only if it is known, it exists and no file is kept beside the
        // program; failing any of these, the path beside the program is returned, whether or not a
        // file is there yet.
        const QString shared = desktop::sharedStateDir(programDir);
        if (!shared.isEmpty() && !QFileInfo::exists(beside) && QFileInfo(shared).isDir())
            return QDir(shared).filePath(keys::DefaultRegistrationFile);
        return beside;
    }
    if (QDir::isAbsolutePath(value))
        return value;
    // A relative value such as "data/REG.TXT" is resolved against the program folder, not the
    // current directory.
    return QDir(programDir).filePath(value);
}

TrainingSettings readSettingsForDueCheck(const QString &programDir)
{
    // Read once, through the reader that never blocks on a FIFO put at the file's place.
    const QByteArray data = desktop::readRegularFile(desktop::administratorFile(programDir,
                                                                                store::names::AdministratorFile),
                                                     MaxIniBytes)
                                .value_or(QByteArray());
    // Group lines are not noted in this scan; loadGroups() scans the section again if they are
    // needed.
    const SectionLines section = scanSection(data, false);
    const auto value = [&section](const QString &key) { return section.value(key); };

    TrainingSettings s;
    // A missing key and an empty one both become "30".
    QString days = value(keys::MinBetweenTraining);
    if (days.isEmpty())
        days = keys::DefaultMinBetweenTraining;
    bool outOfRange = false;
    s.MinBetweenTraining = text::val(days, &outOfRange);
    // A number too large to hold is replaced by 0, the same as text without a number.
    if (outOfRange)
        s.MinBetweenTraining = 0;
    // "Yes" has to be written exactly so: "yes" or "1" leaves the switch off. Only the ISO value
    // of RecordDate below is compared in any case.
    s.DemoMode = value(keys::DemoFlag) == keys::Yes;
    s.UseGroups = value(keys::UseGroups) == keys::Yes;
    // Groups are offered only when the administrator asks for them.
    if (s.UseGroups)
        s.groupSection = "[" + keys::Section.toUtf8() + "]\n" + section.line(section.body);
    s.RegistrationFile = registrationPath(value(keys::RegistrationFile), programDir);
    s.ContactName = value(keys::ContactName);
    s.ContactNumber = value(keys::ContactNumber);
    s.UserIdFromAccount = value(keys::UserIdFromAccount) == keys::Yes;
    s.RecordDateIso = value(keys::RecordDate).compare(keys::Iso, Qt::CaseInsensitive) == 0;
    return s;
}

bool groupNameAccepted(const QString &group)
{
    // A comma is let through although the rule for a person's name may refuse it. An empty name
    // passes too; loadGroups() stops at one before it asks.
    for (const QChar c : group) {
        if (c == QLatin1Char(']') || (c != QLatin1Char(',') && !registration::nameAccepts(c)))
            return false;
    }
    return true;
}

void loadGroups(TrainingSettings &s)
{
    // Empty when groups are not switched on, and also after an earlier call.
    if (s.groupSection.isEmpty())
        return;
    // The text is taken out of the settings, so a second call finds nothing and cannot add the
    // groups twice. It begins with its own section header, which scanSection() needs to find the
    // lines.
    const SectionLines section = scanSection(std::exchange(s.groupSection, {}), true);
    // Counts up from 1 to the first missing number, whatever the order of the lines: with Group1,
    // Group2 and Group4 only the first two are offered.
    for (int k = 1; section.groups.contains(k); ++k) {
        const QString key = keys::GroupPrefix + QString::number(k);
        const QString group = valueOfLine(section.line(section.groups.value(k)), key);
        if (group.isEmpty())
            break;
        if (!groupNameAccepted(group)) {
            qWarning("Pausaro: PSARO.INI: group \"%s\" (%s) is not offered: a group name cannot hold \"]\" or a "
                     "control character.",
                     qUtf8Printable(group), qUtf8Printable(key));
            // A refused name leaves a gap in the list but does not end it, so the groups numbered
            // after it are still offered.
            continue;
        }
        s.groups.append(group);
    }
}

TrainingSettings ReadInSettings(const QString &programDir)
{
    TrainingSettings s = readSettingsForDueCheck(programDir);
    // Has to follow the read above, which fills groupSection.
    loadGroups(s);
    return s;
}

} // namespace pausaro::training
