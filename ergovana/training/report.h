// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator's completion report: who registered, by group, from a completion file, and who
// of an expected list has not. Reads the file under a shared lock and never writes to it.
//
//   ergovana --report [FILE] [--csv] [--expected LIST]
//   if (const auto status = report::run(arguments, programDir, out, err)) return *status;

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace pausaro::training::report {

struct Record
{
    QString group; // the section, "Register" without groups
    QString name;
    QString userId;
    QString date; // as written
};

struct Options
{
    QString file; // empty: the completion file PSARO.INI names, or the default
    bool csv = false;
    QString expected; // a file of user ids, one a line, or "group:NAME" lines
};

// The options after "--report", or an error text for a usage error.
struct Parsed
{
    Options options;
    QString error;
};
Parsed parseArguments(const QStringList &arguments);

// The records of completion-file text, in file order; empty values (freed slots) and lines outside a
// section are left out.
QList<Record> parseRecords(const QByteArray &data);

// The user ids an expected list names: its lines, trimmed, without empty lines and "#" comments; a line
// "group:NAME" stands for the members of that Unix group (its member list and the accounts whose
// primary group it is). `error` names a group the system does not know.
QStringList expectedIds(const QByteArray &list, QString *error);

// The expected ids with no record, compared without regard to case, in the list's order, each once.
QStringList notCompleted(const QList<Record> &records, const QStringList &expected);

// The report as a table, or as CSV (status,group,name,user_id,date) with every field quoted where
// needed and a leading =, +, -, @ written after an apostrophe so a spreadsheet never takes it for a
// formula.
QString tableText(const QString &file, const QList<Record> &records, const std::optional<QStringList> &missing);
QString csvText(const QList<Record> &records, const std::optional<QStringList> &missing);

// Runs the report when `arguments` hold "--report": its exit status (0, or 2 with a message on `err`
// for a usage error or a file that cannot be read). nullopt otherwise.
std::optional<int> run(const QStringList &arguments, const QString &programDir, QTextStream &out, QTextStream &err);

} // namespace pausaro::training::report
