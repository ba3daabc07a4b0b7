// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The command line of Torvale and Ambrel, run as real programs with no display at all.
class TstWindowPrograms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void endsWithoutADisplay_data();
    void endsWithoutADisplay();
    void dataFolderReplacesTheHomeOne();

private:
    QProcessEnvironment environment(const QString &platform = {}) const;

    std::unique_ptr<QTemporaryDir> m_home;
};

namespace {

QString programPath(const QString &name)
{
    return name == QLatin1String("torvale") ? QStringLiteral(TORVALE_PROGRAM)
                                            : QStringLiteral(AMBREL_PROGRAM);
}

} // namespace

void TstWindowPrograms::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

// A home folder of the test's own, and no display unless a platform is named.
QProcessEnvironment TstWindowPrograms::environment(const QString &platform) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("HOME"), m_home->path());
    return environment;
}

void TstWindowPrograms::endsWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput"); // what it must hold
    QTest::addColumn<QString>("standardError");

    const QString missing = QStringLiteral("/nonexistent/quiz");
    for (const QString &program : {QStringLiteral("torvale"), QStringLiteral("ambrel")}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(program), what) << program;
        };
        row("--help") << QStringList {QStringLiteral("--help")} << 0
                      << QStringLiteral("Usage: %1 [options]").arg(program) << QString();
        row("--version") << QStringList {QStringLiteral("--version")} << 0
                         << QStringLiteral("%1 %2\n").arg(program, QStringLiteral(TORVALE_VERSION))
                         << QString();
        row("unknown option") << QStringList {QStringLiteral("--colour")} << 2 << QString()
                              << QStringLiteral("Unknown option 'colour'");
        row("missing data folder")
            << QStringList {QStringLiteral("--data-folder"), missing} << 1 << QString()
            << QStringLiteral("Could not read %1: No such file or directory")
                   .arg(QDir::toNativeSeparators(missing));
    }
}

void TstWindowPrograms::endsWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(programPath(program), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(standardOutput),
        qPrintable(standardOutput));
    QVERIFY2(QString::fromLocal8Bit(process.readAllStandardError()).contains(standardError),
        qPrintable(standardError));
    // Printing what was asked touches no data folder.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("quiz"))));
}

// A class's folder given on the command line is used instead of the one in the home folder; it
// gets its two folders, and none of the sample questions a first start writes at home.
void TstWindowPrograms::dataFolderReplacesTheHomeOne()
{
    QTemporaryDir classFolder;
    QVERIFY(classFolder.isValid());
    QProcess torvale;
    torvale.setProcessEnvironment(environment(QStringLiteral("offscreen")));
    torvale.start(programPath(QStringLiteral("torvale")),
        {QStringLiteral("--data-folder"), classFolder.path()});
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(classFolder.filePath(QStringLiteral("randomfolder"))).isDir(), 20000);
    QTRY_VERIFY(QFileInfo(classFolder.filePath(QStringLiteral("sets"))).isDir());
    torvale.kill();
    QVERIFY(torvale.waitForFinished(10000));

    QCOMPARE(QDir(classFolder.filePath(QStringLiteral("sets"))).entryList(QDir::Files), {});
    QCOMPARE(QDir(classFolder.filePath(QStringLiteral("randomfolder"))).entryList(QDir::Files), {});
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("quiz"))));
}

QTEST_GUILESS_MAIN(TstWindowPrograms)
#include "tst_windowprograms.moc"
