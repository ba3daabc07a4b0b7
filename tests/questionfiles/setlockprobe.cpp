// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Appends a question to a set as another program would, to see what its lock does.
// Usage: setlockprobe append FOLDER SET WAIT_MS
//          appends with a lock wait of WAIT_MS and prints "saved" or the message, then on a
//          second line the milliseconds it took
//        setlockprobe hold FOLDER SET
//          holds the set's lock: prints "holding" once it has it, and lets it go (appending)
//          when a line or the end comes on its standard input

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionsets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cstdio>

using QuestionFiles::QuestionSets;
using QuestionFiles::Status;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    bool waitOk = false;
    const int wait = args.size() == 5 ? args[4].toInt(&waitOk) : 0;
    const bool append = args.value(1) == QLatin1String("append") && waitOk;
    const bool hold = args.value(1) == QLatin1String("hold") && args.size() == 4;
    if (!append && !hold) {
        QTextStream(stderr) << "usage: setlockprobe append FOLDER SET WAIT_MS"
                               " | setlockprobe hold FOLDER SET\n";
        return 2;
    }
    const auto holdUntilToldToLetGo = [&out](QFile &file, const char *data, qint64 size) {
        out << "holding" << Qt::endl;
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            in.readLine();
        return file.write(data, size);
    };
    QuestionSets sets(
        args[2], hold ? QuestionSets::Writer(holdUntilToldToLetGo) : QuestionSets::Writer());
    if (append)
        sets.setLockWait(std::chrono::milliseconds(wait));
    QElapsedTimer took;
    took.start();
    const Status appended = sets.append(args[3], concurrentQuestion(QStringLiteral("probe"), 1));
    out << (appended ? QStringLiteral("saved") : appended.error().message()) << '\n'
        << took.elapsed() << '\n';
    return appended || append ? 0 : 1;
}
