// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "printing/qtprinterpage.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/questionsets.h"
#include "toolkit/filelistbox.h"
#include "toolkit/messagesink.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using Printing::QtPrinterPage;
using QuestionFiles::DataFolder;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using Toolkit::MessageSink;

namespace {

const QString SetName = QStringLiteral("limit");

// Counts what the window would have told the user; printing to the PDF should tell nothing.
class CountingMessageSink : public MessageSink
{
public:
    void showMessage(const QString &) override { ++shown; }
    bool askYesNo(const QString &) override { return false; }
    int shown = 0;
};

// The largest resident size the process has had so far, in MiB.
double peakResidentMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

// Field `field` (from 0) of a set of long questions, as long as its text box allows.
QString fieldText(int field)
{
    const int question = field / QuestionRecord::FieldCount + 1;
    const int slot = field % QuestionRecord::FieldCount;
    if (slot < 5)
        return QStringLiteral("Question %1, line %2: what comes next?")
            .arg(question)
            .arg(slot + 1)
            .leftJustified(45, QLatin1Char('.'));
    if (slot < 9)
        return QStringLiteral("Answer %1 of question %2")
            .arg(QChar(u'A' + slot - 5))
            .arg(question)
            .leftJustified(40, QLatin1Char('.'));
    return QStringLiteral("C");
}

// A set at the field limit: 3276 questions and the first seven fields of one more.
bool writeSetAtTheLimit(const QString &path)
{
    QByteArray bytes;
    for (int field = 0; field < QuestionSets::MaxFields; ++field)
        bytes += fieldText(field).toLatin1() + "\r\n";
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void BM_PrintSetAtTheLimitToPdf(benchmark::State &state)
{
    QTemporaryDir root;
    const DataFolder data(root.filePath(QStringLiteral("quiz")));
    const QString pdfPath = root.filePath(QStringLiteral("printout.pdf"));
    if (!root.isValid() || !QDir().mkpath(data.setsPath()) || !QDir().mkpath(data.poolPath())
        || !writeSetAtTheLimit(data.setsPath() + QLatin1Char('/') + SetName)) {
        state.SkipWithError("could not write the set");
        return;
    }

    CountingMessageSink messages;
    Torvale::Seams seams;
    seams.messages = &messages;
    seams.printer = [&pdfPath] { return QtPrinterPage::pdfFile(pdfPath); };
    Torvale::Form1 form(data, std::move(seams));
    const double residentBefore = peakResidentMiB();

    for (auto _ : state) {
        form.pressIfReachable(form.Command24);
        QAbstractItemModel *files = form.File2->model();
        form.File2->setCurrentIndex(
            files->match(files->index(0, 0), Qt::DisplayRole, SetName, 1, Qt::MatchExactly)
                .value(0));
        if (!form.pressIfReachable(form.Command25) || messages.shown > 0) {
            state.SkipWithError("the printout did not run");
            return;
        }
    }
    state.counters["pdf_MiB"] = double(QFileInfo(pdfPath).size()) / (1024 * 1024);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    state.counters["peak_rss_before_MiB"] = residentBefore;
}
BENCHMARK(BM_PrintSetAtTheLimitToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The window needs no screen to print.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
