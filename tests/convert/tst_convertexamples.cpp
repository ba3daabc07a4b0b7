// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QString::fromUtf8(CONVERT_PROGRAM);
const QDir Examples(QString::fromUtf8(EXAMPLES_FOLDER));

// The example files shipped with the programs, one for each format the converter reads.
const QStringList ExampleFiles {QStringLiteral("biology.gift"), QStringLiteral("biology-aiken.txt"),
    QStringLiteral("biology.xml"), QStringLiteral("biology.csv")};

struct Run
{
    int exitCode = -1;
    QStringList errorLines;
};

Run convert(const QStringList &arguments)
{
    QProcess process;
    // Read as text: lines end in a carriage return too on Windows.
    process.start(Program, arguments, QIODevice::ReadOnly | QIODevice::Text);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(),
        QString::fromLocal8Bit(process.readAllStandardError())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

} // namespace

// The example files in every format, imported by the real torvale-convert as the README and the
// manual page show it.
class TstConvertExamples : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importsWithoutANote_data();
    void importsWithoutANote();
    void sameQuestionsInEveryFormat();

private:
    QString dataFolder() const { return m_dir->filePath(QStringLiteral("quiz")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstConvertExamples::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("quiz")));
}

void TstConvertExamples::importsWithoutANote_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : ExampleFiles)
        QTest::newRow(qPrintable(file)) << file;
}

// Every question lands: no refusal, no note of anything left out, and a dry run writes nothing.
void TstConvertExamples::importsWithoutANote()
{
    QFETCH(QString, file);

    const Run run = convert({QStringLiteral("import"), Examples.filePath(file),
        QStringLiteral("--set"), QStringLiteral("biology"), QStringLiteral("--dry-run"),
        QStringLiteral("--data-folder"), dataFolder()});
    QCOMPARE(run.errorLines,
        QStringList {QStringLiteral("5 imported, 0 refused (dry run: nothing written)")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), {});
}

// The four files hold the same five questions: imported into sets of their own, the sets are
// the same bytes.
void TstConvertExamples::sameQuestionsInEveryFormat()
{
    QByteArray first;
    for (const QString &file : ExampleFiles) {
        const Run run = convert({QStringLiteral("import"), Examples.filePath(file),
            QStringLiteral("--set"), file, QStringLiteral("--data-folder"), dataFolder()});
        QCOMPARE(run.exitCode, 0);
        QFile set(QDir(dataFolder()).filePath(QStringLiteral("sets/") + file));
        QVERIFY2(set.open(QIODevice::ReadOnly), qPrintable(set.errorString()));
        const QByteArray questions = set.readAll();
        if (first.isEmpty())
            first = questions;
        QVERIFY2(questions == first, qPrintable(file));
    }
    QCOMPARE(first.count("\r\n"), 50);
}

QTEST_GUILESS_MAIN(TstConvertExamples)
#include "tst_convertexamples.moc"
