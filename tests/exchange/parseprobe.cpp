// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a file in a format as torvale-convert does, and prints what that cost, so that a test can
// bound it from outside: the peak resident size of the whole process in KiB and the processor time
// in milliseconds on the first line, then the number of questions, of those imported, and the
// file's errors, one per line.
// Usage: parseprobe FORMAT FILE

#include "exchange/formats.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <sys/resource.h>

namespace {

rusage usage()
{
    rusage now {};
    ::getrusage(RUSAGE_SELF, &now);
    return now;
}

long milliseconds(const timeval &time)
{
    return long(time.tv_sec) * 1000 + long(time.tv_usec) / 1000;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const std::optional<Exchange::Format> format
        = args.size() == 3 ? Exchange::formatNamed(args[1]) : std::nullopt;
    QTextStream err(stderr);
    if (!format) {
        err << "usage: parseprobe gift|aiken|moodle-xml|csv FILE\n";
        return 2;
    }
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    const rusage before = usage();
    Exchange::DecodedText text;
    {
        // The bytes go as soon as they are text, as the converter lets them go.
        const QByteArray bytes = file.readAll();
        text = Exchange::decodeBytes(bytes);
    }
    const Exchange::ImportedFile imported = Exchange::importText(*format, text);
    const rusage after = usage();

    QTextStream out(stdout);
    out << after.ru_maxrss << ' '
        << (milliseconds(after.ru_utime) + milliseconds(after.ru_stime)
               - milliseconds(before.ru_utime) - milliseconds(before.ru_stime))
        << '\n';
    out << imported.questions.size() << '\n';
    out << std::count_if(imported.questions.begin(), imported.questions.end(),
        [](const Exchange::ImportedQuestion &question) { return question.record.has_value(); })
        << '\n';
    for (const Exchange::Diagnostic &error : imported.errors)
        out << error.line << ": " << error.text << '\n';
    return 0;
}
