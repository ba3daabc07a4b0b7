// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws questions from a pool as fast as it can while other programs add to it, until the file
// STOP exists and a draw found a question (a mount may list the folder as it was a while ago);
// then prints how many draws found a question. Every question drawn
// must be one a pool adder sent, whole: the first that is not (half written, empty, another's) ends
// it with 1. Usage: poolreader FOLDER STOP

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionpool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;

namespace {

// Whether the record is the question that some adder sent: its first line names the adder and
// the add ("first 12 field 1"), and every other field matches that add.
bool isSentQuestion(const QuestionRecord &record)
{
    const QStringList words = record.fields[0].split(QLatin1Char(' '));
    bool indexOk = false;
    const int index = words.size() == 4 ? words[1].toInt(&indexOk) : 0;
    return indexOk && record.fields == concurrentQuestion(words[0], index).fields;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: poolreader FOLDER STOP\n";
        return 2;
    }
    const QuestionPool pool(args[1]);
    const QString stop = args[2];
    int draws = 0;
    int found = 0;
    do {
        ++draws;
        const auto drawn = pool.draw();
        if (drawn) {
            if (!isSentQuestion(drawn.value().record)) {
                const auto &fields = drawn.value().record.fields;
                err << "pool file " << drawn.value().number << " was drawn as \""
                    << QStringList(fields.begin(), fields.end()).join(QLatin1Char('|')) << "\"\n";
                return 1;
            }
            ++found;
        } else if (drawn.error().kind() != QuestionFileError::Kind::PoolEmpty) {
            // Before the first add lands the pool is empty; anything else is a fault.
            err << drawn.error().message() << '\n';
            return 1;
        }
    } while (found == 0 || !QFileInfo::exists(stop));
    QTextStream(stdout) << found << " of " << draws << " draws found a question\n";
    return 0;
}
