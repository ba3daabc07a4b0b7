// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The options every program takes (--help, --version, --data-folder DIR), read from the raw
// arguments before any application object exists, so that --help needs no display.
namespace CommandLine {

// The version of every program, as the build knows it.
QString version();

struct Program
{
    QString name; // as typed, e.g. "torvale-convert"
    QString description; // the first lines of --help
    // Window programs also accept Qt's own options (-platform, -style, -geometry ...), which the
    // application object takes out of the arguments later.
    bool hasWindows = false;
    QList<QCommandLineOption> options; // the program's own options
    QString positionalSyntax; // e.g. "import FILE | export SET", shown in the usage line
};

struct Outcome
{
    // Set when the program ends at once with this status; `output` is then its text, for
    // standard output when the status is 0 and for standard error otherwise.
    std::optional<int> exitCode;
    QString output;

    // The data root given by --data-folder, or empty for the default one.
    QString dataFolder;
    QStringList positional;

    bool isSet(const QString &option) const { return m_values.contains(option); }
    // The last value given for the option; empty when it was not given.
    QString value(const QString &option) const;

private:
    friend Outcome parse(const QStringList &, const Program &);
    QHash<QString, QStringList> m_values;
};

// Parses the arguments, the program's path first. Ends with status 0 for --help and --version,
// 2 with the usage for an unknown option or a missing value, and 1 when the data folder given
// cannot be read ("Could not read DIR: REASON").
Outcome parse(const QStringList &arguments, const Program &program);

// The arguments as main() receives them, in the system's encoding, before any application object
// exists to decode them.
QStringList argumentsOf(int argc, const char *const *argv);

// Prints the outcome's text where it belongs and gives its exit status (0 when it runs on).
int report(const Outcome &outcome);

} // namespace CommandLine
