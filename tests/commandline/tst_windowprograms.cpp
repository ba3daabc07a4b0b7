// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The command line of Torvale and Ambrel, run as real programs with no display at all, or with
// one that cannot be opened.
class TstWindowPrograms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endsWithoutADisplay_data();
    void endsWithoutADisplay();
    void windowOpensOnThePlatformChosen_data();
    void windowOpensOnThePlatformChosen();
    void dataFolderReplacesTheHomeOne_data();
    void dataFolderReplacesTheHomeOne();

private:
    // The variables given ("NAME=VALUE") and no display unless they name one.
    QProcessEnvironment environment(const QStringList &variables = {}) const;
    // Where a first start puts the data folder: in the home folder, or c:\quiz on Windows.
    QString defaultDataFolder() const;

    std::unique_ptr<QTemporaryDir> m_home;
    bool m_defaultDataFolderWasMissing = false;
};

namespace {

QString programPath(const QString &name)
{
    return name == QLatin1String("torvale") ? QStringLiteral(TORVALE_PROGRAM)
                                            : QStringLiteral(AMBREL_PROGRAM);
}

// An X display that no server serves here: neither its socket nor its lock file exists.
QString unservedDisplay()
{
    for (int number = 90;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral("DISPLAY=:%1").arg(number);
    }
}

} // namespace

void TstWindowPrograms::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
#ifdef Q_OS_WIN
    // The machine's own data folder: only a test that found it missing makes it, and removes it.
    m_defaultDataFolderWasMissing = !QFileInfo::exists(defaultDataFolder());
    if (!m_defaultDataFolderWasMissing)
        QSKIP("c:\\quiz is there already: a teacher's questions are neither started on nor "
              "removed");
#endif
}

void TstWindowPrograms::cleanup()
{
#ifdef Q_OS_WIN
    if (m_defaultDataFolderWasMissing)
        QDir(defaultDataFolder()).removeRecursively();
#endif
}

QString TstWindowPrograms::defaultDataFolder() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:/quiz");
#else
    return m_home->filePath(QStringLiteral("quiz"));
#endif
}

// A home folder of the test's own.
QProcessEnvironment TstWindowPrograms::environment(const QStringList &variables) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        environment.insert(
            variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    return environment;
}

void TstWindowPrograms::endsWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput"); // what it must hold
    QTest::addColumn<QString>("standardError");

    const QString missing = QStringLiteral("/nonexistent/quiz");
    for (const QString &program : {QStringLiteral("torvale"), QStringLiteral("ambrel")}) {
        const auto row = [&](const char *what, const QStringList &arguments,
                             const QStringList &variables = {}) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(program), what)
                << program << arguments << variables;
        };
        row("--help", {QStringLiteral("--help")})
            << 0 << QStringLiteral("Usage: %1 [options]").arg(program) << QString();
        row("-h", {QStringLiteral("-h")})
            << 0 << QStringLiteral("Usage: %1 [options]").arg(program) << QString();
        row("--version", {QStringLiteral("--version")})
            << 0 << QStringLiteral("%1 %2\n").arg(program, QStringLiteral(TORVALE_VERSION))
            << QString();
        row("unknown option", {QStringLiteral("--colour")})
            << 2 << QString() << QStringLiteral("Unknown option 'colour'");
        row("missing data folder", {QStringLiteral("--data-folder"), missing})
            << 1 << QString()
            << QStringLiteral("Could not read %1: No such file or directory")
                   .arg(QDir::toNativeSeparators(missing));
        const QString noDisplay
            = QStringLiteral("%1: cannot open a window: no display\n").arg(program);
        row("no display", {}) << 1 << QString() << noDisplay;
        row("an X display that cannot be opened", {}, {unservedDisplay()})
            << 1 << QString() << noDisplay;
        row("a Wayland display that cannot be opened", {},
            {QStringLiteral("WAYLAND_DISPLAY=no-such-wayland-display")})
            << 1 << QString() << noDisplay;
    }
}

void TstWindowPrograms::endsWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
#ifdef Q_OS_WIN
    if (standardError.endsWith(QLatin1String(": no display\n")))
        QSKIP("a Windows session always has its desktop: no display to be without");
#endif

    QProcess process;
    process.setProcessEnvironment(environment(variables));
    // Read as text: lines end in a carriage return too on Windows.
    process.start(programPath(program), arguments, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(standardOutput),
        qPrintable(standardOutput));
    QVERIFY2(QString::fromLocal8Bit(process.readAllStandardError()).contains(standardError),
        qPrintable(standardError));
    // Printing what was asked touches no data folder.
    QVERIFY(!QFileInfo::exists(defaultDataFolder()));
}

void TstWindowPrograms::windowOpensOnThePlatformChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");

    const QString offscreen = QStringLiteral("offscreen");
    QTest::newRow("-platform") << QStringList {QStringLiteral("-platform"), offscreen}
                               << QStringList();
    QTest::newRow("--platform") << QStringList {QStringLiteral("--platform"), offscreen}
                                << QStringList();
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList() << QStringList {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    QTest::newRow("-platform beside a display that cannot be opened")
        << QStringList {QStringLiteral("-platform"), offscreen} << QStringList {unservedDisplay()};
}

// The platform chosen among Qt's own options opens the window there, whatever display is named:
// Torvale's first start fills the home folder's data folder once its window loads.
void TstWindowPrograms::windowOpensOnThePlatformChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);

    QProcess torvale;
    torvale.setProcessEnvironment(environment(variables));
    torvale.start(programPath(QStringLiteral("torvale")), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(defaultDataFolder() + QStringLiteral("/randomfolder/1")), 20000);
    QTRY_VERIFY(QFileInfo(defaultDataFolder() + QStringLiteral("/sets/sample")).isFile());
    QCOMPARE(torvale.state(), QProcess::Running);
    torvale.kill();
    QVERIFY(torvale.waitForFinished(10000));
}

void TstWindowPrograms::dataFolderReplacesTheHomeOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("class");
    // Letters outside the ANSI code page of a Western Windows, where main() gets "?" for them.
    QTest::newRow("Cyrillic") << QStringView(u"\u043A\u043B\u0430\u0441\u0441").toString();
}

// A class's folder given on the command line is used instead of the one in the home folder; it
// gets its two folders, and none of the sample questions a first start writes at home.
void TstWindowPrograms::dataFolderReplacesTheHomeOne()
{
    QFETCH(QString, name);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir classFolder(temporary.filePath(name));
    QVERIFY(QDir().mkdir(classFolder.path()));
    QProcess torvale;
    torvale.setProcessEnvironment(environment({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    torvale.setProcessChannelMode(QProcess::ForwardedChannels);
    torvale.start(programPath(QStringLiteral("torvale")),
        {QStringLiteral("--data-folder"), QDir::toNativeSeparators(classFolder.path())});
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(classFolder.filePath(QStringLiteral("randomfolder"))).isDir(), 20000);
    QTRY_VERIFY(QFileInfo(classFolder.filePath(QStringLiteral("sets"))).isDir());
    torvale.kill();
    QVERIFY(torvale.waitForFinished(10000));

    QCOMPARE(QDir(classFolder.filePath(QStringLiteral("sets"))).entryList(QDir::Files), {});
    QCOMPARE(QDir(classFolder.filePath(QStringLiteral("randomfolder"))).entryList(QDir::Files), {});
    QVERIFY(!QFileInfo::exists(defaultDataFolder()));
}

QTEST_GUILESS_MAIN(TstWindowPrograms)
#include "tst_windowprograms.moc"
