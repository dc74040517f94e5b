// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "settings.h"

#include "platform/text/text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace pausaro::training::report {

namespace {

// A text for the administrator reading the report or its errors, in the desktop's language.
QString tr(const char *text)
{
    return QCoreApplication::translate("pausaro::training::report", text);
}

} // namespace

namespace {

// Bounds the expected list only: 16 * 1024 * 1024 is 16777216 bytes. run() reads the completion
// file with the largest qint64 as its limit instead.
constexpr qint64 MaxListBytes = 16 * 1024 * 1024;
// A writer holds the lock for one record; one that holds it longer is not waited for.
constexpr int LockWaitMs = 5000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file's bytes under a shared lock, so no write is seen half done; `error` says why not.
std::optional<QByteArray> readLocked(const QString &path, qint64 maxBytes, QString *error, bool *unlocked)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the fstat check below
    // then turns such a path away.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = systemError(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every return below. Closing it also drops the lock, so there is no
    // unlock call.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = tr("not a regular file");
        return std::nullopt;
    }
    // Turns a large file away before waiting for the lock. A file of exactly maxBytes passes, and
    // the read loop counts again because the file can grow after this check.
    if (st.st_size > maxBytes) {
        *error = tr("larger than %1 bytes").arg(maxBytes);
        return std::nullopt;
    }
    // The lock is tried at least once before the deadline counts, then about every 20 ms for up to
    // 5000 ms. Only EWOULDBLOCK, a lock held elsewhere, is worth waiting for; another error ends
    // the loop at once. In both cases the read goes on without the lock, and `unlocked` tells the
    // caller so.
    QDeadlineTimer deadline(LockWaitMs);
    bool locked = false;
    while (!(locked = ::flock(fd, LOCK_SH | LOCK_NB) == 0) && errno == EWOULDBLOCK && !deadline.hasExpired())
        QThread::msleep(20);
    if (unlocked)
        *unlocked = !locked;
    QByteArray data;
    char buffer[65536];
    // A read may return fewer bytes than asked for, so only 0 means the end of the file. EINTR is
    // a signal and not a failure, so that read is repeated.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = systemError(errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (data.size() + n > maxBytes) {
            *error = tr("larger than %1 bytes").arg(maxBytes);
            return std::nullopt;
        }
        data.append(buffer, n);
    }
    return data;
}

// fromRawData does not copy, so the result may still point into `data` and must not outlive it;
// parseRecords turns what it keeps into QStrings. Trimming also removes the "\r" of a CRLF line
// end.
QByteArray trimmedLine(const QByteArray &data, qsizetype begin, qsizetype end)
{
    return QByteArray::fromRawData(data.constData() + begin, end - begin).trimmed();
}

// Accounts whose primary group is gid, read once from the system's list.
QStringList primaryMembers(gid_t gid)
{
    // getpwent walks the account list with one position for the whole process, so two walks at
    // once would each miss entries. The mutex orders only the calls made through this function.
    static std::mutex lock;
    const std::lock_guard guard(lock);
    QStringList names;
    setpwent();
    while (const passwd *p = getpwent()) {
        if (p->pw_gid == gid)
            names.append(QString::fromLocal8Bit(p->pw_name));
    }
    endpwent();
    return names;
}

// nullopt means the group was not found, which differs from a group with no members. An account
// can appear twice, from the member list and from its primary group; notCompleted() drops the
// repeat.
std::optional<QStringList> groupMembers(const QString &group)
{
    std::vector<char> buffer(16384);
    struct group g = {};
    struct group *found = nullptr;
    for (;;) {
        const int rc = getgrnam_r(group.toLocal8Bit().constData(), &g, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry did not fit. The buffer doubles from 16384 bytes up to 16777216,
        // ten times at most; after that `found` stays null and the group counts as unknown. The
        // strings of `g` lie in this buffer, so it must live until the names are copied.
        if (rc == ERANGE && buffer.size() < (1u << 24)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        break;
    }
    if (!found)
        return std::nullopt;
    QStringList names;
    for (char **m = found->gr_mem; m && *m; ++m)
        names.append(QString::fromLocal8Bit(*m));
    // A group's own member list does not normally name the accounts that have it as their primary
    // group, so these are looked up separately.
    names += primaryMembers(found->gr_gid);
    return names;
}

} // namespace

// Expects "--report" to be among the arguments, which run() checks first. What follows it is
// parsed before what precedes it is looked at, so an error after it is the one reported when both
// sides are wrong.
Parsed parseArguments(const QStringList &arguments)
{
    Parsed parsed;
    const qsizetype at = arguments.indexOf(QLatin1String("--report"));
    for (qsizetype i = at + 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--csv")) {
            parsed.options.csv = true;
        } else if (a == QLatin1String("--expected")) {
            // The next argument is taken as the file name as it stands, even if it starts with a
            // dash. The ++i below keeps it from being read again as an option.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                parsed.error = tr("--expected needs a file");
                return parsed;
            }
            parsed.options.expected = arguments.at(++i);
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            parsed.error = tr("unknown option %1").arg(a);
            return parsed;
        } else if (parsed.options.file.isEmpty() && !a.isEmpty()) {
            parsed.options.file = a;
        } else {
            parsed.error = tr("one completion file at most");
            return parsed;
        }
    }
    // Starts at 1 to pass over the program name. Whatever stands between it and "--report" is an
    // error, and the first such argument is named.
    for (qsizetype i = 1; i < at; ++i) {
        parsed.error = tr("--report takes no other mode (%1)").arg(arguments.at(i));
        return parsed;
    }
    return parsed;
}

// Walks the text line by line and remembers the section last opened, which becomes the group of
// the records below it. The keys are not kept, so gaps or repeats in their numbering do not matter
// here.
QList<Record> parseRecords(const QByteArray &data)
{
    QList<Record> records;
    QString section;
    bool inSection = false;
    qsizetype begin = 0;
    while (begin < data.size()) {
        qsizetype end = data.indexOf('\n', begin);
        if (end < 0)
            end = data.size();
        const QByteArray line = trimmedLine(data, begin, end);
        begin = end + 1;
        if (line.startsWith('[')) {
            // For "[Sales]" the bracket is at 6, so five characters from 1 give "Sales". Without a
            // closing bracket the length is -1, which takes the rest of the line.
            const qsizetype close = line.indexOf(']');
            section = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1)).trimmed();
            inSection = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals <= 0 || line.startsWith(';'))
            continue;
        const QString value = QString::fromUtf8(line.mid(equals + 1)).trimmed();
        if (value.isEmpty())
            continue;
        // The name holds no comma; a value with more fields keeps its last two as user id and date.
        QStringList fields = value.split(QLatin1Char(','));
        // Fields are taken from the end: "Ann,ann1,05/03/99" gives date, user id, then name.
        // "Smith, Ann,ann1,05/03/99" has four fields, and joining the two left over restores
        // "Smith, Ann". Two fields are a name and a user id with no date; one is a name alone.
        Record r;
        r.group = section;
        if (fields.size() >= 3) {
            r.date = fields.takeLast().trimmed();
            r.userId = fields.takeLast().trimmed();
        } else if (fields.size() == 2) {
            r.userId = fields.takeLast().trimmed();
        }
        r.name = fields.join(QLatin1Char(',')).trimmed();
        records.append(r);
    }
    return records;
}

// Writes `error` only for an unknown group, and then returns no ids at all, even those already
// gathered. run() tells failure by the text in `error`, so it must be empty when passed in.
QStringList expectedIds(const QByteArray &list, QString *error)
{
    QStringList ids;
    for (const QByteArray &raw : list.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("group:"))) {
            const QString group = line.mid(6).trimmed();
            const std::optional<QStringList> members = groupMembers(group);
            if (!members) {
                *error = tr("the system has no group \"%1\"").arg(group);
                return {};
            }
            ids += *members;
        } else {
            ids.append(line);
        }
    }
    return ids;
}

// Both sides are compared by their case-folded form, so a record for "ANN1" covers an expected
// "ann1". The spelling returned is that of the first mention in the list.
QStringList notCompleted(const QList<Record> &records, const QStringList &expected)
{
    QSet<QString> done;
    for (const Record &r : records)
        done.insert(r.userId.toCaseFolded());
    QStringList missing;
    QSet<QString> listed;
    for (const QString &id : expected) {
        const QString key = id.toCaseFolded();
        if (!done.contains(key) && !listed.contains(key)) {
            listed.insert(key);
            missing.append(id);
        }
    }
    return missing;
}

QString tableText(const QString &file, const QList<Record> &records, const std::optional<QStringList> &missing)
{
    const QStringList heads{tr("Group"), tr("Name"), tr("User ID"), tr("Date")};
    qsizetype width[3] = {heads.at(0).size(), heads.at(1).size(), heads.at(2).size()};
    for (const Record &r : records) {
        width[0] = std::max(width[0], r.group.size());
        width[1] = std::max(width[1], r.name.size());
        width[2] = std::max(width[2], r.userId.size());
    }
    // The date is the last column and is not padded. trimmed() removes the blanks that padding
    // would leave at the end of a row without a date.
    const auto row = [&width](const QString &a, const QString &b, const QString &c, const QString &d) {
        return (a.leftJustified(width[0]) + QStringLiteral("  ") + b.leftJustified(width[1]) + QStringLiteral("  ")
                + c.leftJustified(width[2]) + QStringLiteral("  ") + d)
                   .trimmed()
            + QLatin1Char('\n');
    };
    QString text = tr("Completion file: %1\n\n").arg(file);
    if (!records.isEmpty()) {
        text += row(heads.at(0), heads.at(1), heads.at(2), heads.at(3));
        // The groups in the order the file first names them, each group's records in file order.
        QStringList order;
        // The hash has no order of its own, so `order` keeps the sequence of the groups. The
        // pointers refer into `records`, which must not change while they are in use.
        QHash<QString, QList<const Record *>> byGroup;
        for (const Record &r : records) {
            if (!byGroup.contains(r.group))
                order.append(r.group);
            byGroup[r.group].append(&r);
        }
        for (const QString &g : order) {
            for (const Record *r : byGroup.value(g))
                text += row(r->group, r->name, r->userId, r->date);
        }
        text += QLatin1Char('\n');
    }
    text += records.size() == 1 ? tr("1 completion.\n") : tr("%1 completions.\n").arg(records.size());
    // No value means no list was asked for, and the section is left out. An empty list means
    // everybody on it has a record.
    if (missing) {
        text += missing->isEmpty() ? tr("Everyone expected has completed the training.\n")
                                   : tr("Not completed (%1):\n").arg(missing->size());
        for (const QString &id : *missing)
            text += QStringLiteral("  ") + id + QLatin1Char('\n');
    }
    return text;
}

// The column names and status words are not translated, so a tool reading the output finds the
// same words in every language. Grouping follows the same order as tableText().
QString csvText(const QList<Record> &records, const std::optional<QStringList> &missing)
{
    QString text = text::csvLine({QStringLiteral("status"), QStringLiteral("group"), QStringLiteral("name"),
                                  QStringLiteral("user_id"), QStringLiteral("date")});
    QStringList order;
    QHash<QString, QList<const Record *>> byGroup;
    for (const Record &r : records) {
        if (!byGroup.contains(r.group))
            order.append(r.group);
        byGroup[r.group].append(&r);
    }
    for (const QString &g : order) {
        for (const Record *r : byGroup.value(g))
            text += text::csvLine({QStringLiteral("completed"), r->group, r->name, r->userId, r->date});
    }
    if (missing) {
        // The empty fields keep the id in the user_id column, the fourth of five.
        for (const QString &id : *missing)
            text += text::csvLine({QStringLiteral("not completed"), QString(), QString(), id, QString()});
    }
    return text;
}

// Reads and checks all input before writing to `out`, so an exit with 2 leaves `out` untouched.
// The two notices about the lock and the journal go to `err` and do not change the exit status.
std::optional<int> run(const QStringList &arguments, const QString &programDir, QTextStream &out, QTextStream &err)
{
    if (!arguments.mid(1).contains(QLatin1String("--report")))
        return std::nullopt;
    const Parsed parsed = parseArguments(arguments);
    if (!parsed.error.isEmpty()) {
        err << "ergovana: " << parsed.error << "\n" << usageText();
        err.flush();
        return 2;
    }
    const Options &o = parsed.options;
    const QString file = o.file.isEmpty() ? readSettingsForDueCheck(programDir).RegistrationFile : o.file;
    QString problem;
    bool unlocked = false;
    const std::optional<QByteArray> data = readLocked(file, std::numeric_limits<qint64>::max(), &problem, &unlocked);
    if (!data) {
        err << tr("ergovana: cannot read the completion file %1: %2\n").arg(file, problem);
        err.flush();
        return 2;
    }
    if (unlocked)
        err << tr("ergovana: a writer held the completion file's lock for %1 s; read without it\n")
                   .arg(LockWaitMs / 1000);
    // A writer killed while it rewrote the file in place leaves a journal; the next writer puts the file back.
    const QFileInfo info(file);
    // For "done.ini" the pattern is ".done.ini.journal-*". The leading dot makes such a file
    // hidden, so QDir::Hidden is needed to list it.
    if (!QDir(info.path())
             .entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".journal-*")}, QDir::Files | QDir::Hidden)
             .isEmpty())
        err << tr("ergovana: a write to the completion file was cut short; the next registration puts it back\n");
    const QList<Record> records = parseRecords(*data);
    std::optional<QStringList> missing;
    if (!o.expected.isEmpty()) {
        const std::optional<QByteArray> list = readLocked(o.expected, MaxListBytes, &problem, nullptr);
        if (!list) {
            err << tr("ergovana: cannot read the list of users %1: %2\n").arg(o.expected, problem);
            err.flush();
            return 2;
        }
        // `problem` is still empty here, because readLocked() fills it only when it returns
        // nullopt, and both reads have succeeded. That makes the test below reliable.
        const QStringList ids = expectedIds(*list, &problem);
        if (!problem.isEmpty()) {
            err << "ergovana: " << o.expected << ": " << problem << "\n";
            err.flush();
            return 2;
        }
        missing = notCompleted(records, ids);
    }
    out << (o.csv ? csvText(records, missing) : tableText(file, records, missing));
    out.flush();
    err.flush();
    return 0;
}

} // namespace pausaro::training::report
