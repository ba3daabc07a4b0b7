// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/pdftools.h"
#include "authoring/printout/printingtorvale.h"
#include "authoring/support/torvalescreens.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The folder of the notes of the private CUPS that CTest started (scripts/private-cups), found
// from the link to its socket that CUPS_SERVER names.
QString privateCupsFolder()
{
    return QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath();
}

// The first line of a file the private CUPS left for the tests; empty when there is none.
QString noteOfPrivateCups(const QString &name)
{
    return QString::fromUtf8(
        QuestionFixtures::readFile(privateCupsFolder() + QLatin1Char('/') + name))
        .trimmed();
}

// Whether the private CUPS still has jobs that have not completed.
bool jobsPending()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    if (!lpstat.waitForFinished(10000))
        return true;
    return !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// The lines of the private CUPS's error log that say why a job failed: its errors and the
// messages of the filters and backend that CUPS logs with them. Empty while no job has failed.
QStringList jobFailures()
{
    const QString log = QString::fromUtf8(
        QuestionFixtures::readFile(noteOfPrivateCups(QStringLiteral("error-log"))));
    static const QRegularExpression reason(QStringLiteral("denied|unable|can't|cannot|fail"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList errors;
    QStringList reasons;
    for (const QString &line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String("[Job ")))
            continue;
        if (line.startsWith(QLatin1String("E ")))
            errors.append(line);
        else if (line.contains(reason))
            reasons.append(line);
    }
    return errors.isEmpty() ? errors : errors + reasons;
}

} // namespace

// Printing on the system's default printer for real: a private CUPS whose default printer is a
// cups-pdf queue, which writes each job as a PDF file.
class TstPrintoutCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsOnTheDefaultPrinter();

private:
    QString m_outputFolder;
};

void TstPrintoutCups::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        QSKIP("CUPS_SERVER is not set: run this through ctest, which starts the private CUPS");
    if (const QString reason = noteOfPrivateCups(QStringLiteral("unavailable")); !reason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no private CUPS here: ") + reason));
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    m_outputFolder = noteOfPrivateCups(QStringLiteral("pdf-output"));
    QVERIFY2(!m_outputFolder.isEmpty(),
        qPrintable(
            QStringLiteral("the private CUPS in %1 is not running").arg(privateCupsFolder())));
}

void TstPrintoutCups::printsOnTheDefaultPrinter()
{
    // cups-pdf names its file after the job, which is named after the set.
    const QString setName
        = QStringLiteral("cupsprintout%1").arg(QCoreApplication::applicationPid());
    const QStringList ourFiles {setName + QStringLiteral("*.pdf")};

    PrintingTorvale torvale(PrintingTorvale::Printer::SystemDefault);
    QVERIFY(torvale.open());
    torvale.writeSet(setName, 51);
    QVERIFY(torvale.printSet(setName));
    QCOMPARE(torvale.messages.messages, QStringList());
    QCOMPARE(torvale.shownControls(), screenControls(QStringLiteral("main menu")));

    // A job that fails stops in its queue: its errors in the log end the wait at once.
    const QDir output(m_outputFolder);
    QTRY_VERIFY2_WITH_TIMEOUT((!jobsPending() && !output.entryList(ourFiles, QDir::Files).isEmpty())
            || !jobFailures().isEmpty(),
        qPrintable(QStringLiteral("no PDF named %1 in %2").arg(ourFiles.first(), m_outputFolder)),
        120000);
    const QStringList failures = jobFailures();
    QVERIFY2(failures.isEmpty(),
        qPrintable(QStringLiteral("the print job failed:\n") + failures.join(QLatin1Char('\n'))));
    const QStringList printed = output.entryList(ourFiles, QDir::Files);
    QCOMPARE(printed.size(), 1);
    const QString path = output.filePath(printed.first());
    const int pages = PdfTools::pageCount(path);
    QFile::remove(path);
    QCOMPARE(pages, 2);
}

QTEST_MAIN(TstPrintoutCups)
#include "tst_printoutcups.moc"
