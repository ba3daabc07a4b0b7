// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QString Program = QString::fromUtf8(AMBREL_PROGRAM);

// What Qt's platform plugins say on stderr about themselves, not about the program.
const QStringList PlatformNoise = {
    QStringLiteral("This plugin does not support propagateSizeHints()"),
    QStringLiteral("QVncServer created on port"),
};

QStringList ownWarnings(const QByteArray &stderrOutput)
{
    QStringList warnings;
    for (const QString &line : QString::fromLocal8Bit(stderrOutput).split(QLatin1Char('\n'))) {
        const bool noise = std::any_of(PlatformNoise.cbegin(), PlatformNoise.cend(),
            [&line](const QString &n) { return line.startsWith(n); });
        if (!line.trimmed().isEmpty() && !noise)
            warnings << line;
    }
    return warnings;
}

// A TCP port that nobody listens on at the moment.
quint16 freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// Types on the keyboard of a program that runs on Qt's VNC platform, as a VNC viewer would:
// the RFB 3.3 handshake without authentication, then key events only.
class VncKeyboard
{
public:
    static constexpr quint32 Return = 0xFF0D; // the X key symbol

    // True once the server has answered the handshake; false while it is not listening yet.
    bool connectTo(quint16 port)
    {
        m_socket.abort();
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (!m_socket.waitForConnected(200))
            return false;
        const QByteArray version = read(12);
        if (!version.startsWith("RFB "))
            return false;
        m_socket.write(version);
        if (qFromBigEndian<quint32>(read(4).constData()) != 1) // 1: no authentication
            return false;
        m_socket.write("\x01", 1); // share the desktop
        const QByteArray serverInit = read(24);
        if (serverInit.size() != 24)
            return false;
        read(qFromBigEndian<quint32>(serverInit.constData() + 20)); // the desktop's name
        return true;
    }

    void press(quint32 key)
    {
        for (const char down : {1, 0}) {
            char event[8] = {4, down, 0, 0};
            qToBigEndian(key, event + 4);
            m_socket.write(event, sizeof event);
        }
        m_socket.flush();
    }

private:
    QByteArray read(qint64 size)
    {
        QByteArray bytes;
        while (bytes.size() < size
            && (m_socket.bytesAvailable() > 0 || m_socket.waitForReadyRead(5000)))
            bytes += m_socket.read(size - bytes.size());
        return bytes;
    }

    QTcpSocket m_socket;
};

} // namespace

// Starts the real program with a home folder of its own.
class TstAmbrelProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void staysUpOnAPool();
    void endsAfterSayingThePoolIsEmpty();

private:
    void start(const QString &platform);

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_poolPath;
    QProcess m_ambrel;
};

void TstAmbrelProgram::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_poolPath = m_home->filePath(QStringLiteral("quiz/randomfolder"));
    QVERIFY(QDir().mkpath(m_poolPath));
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("runtime"))));
    QVERIFY(QFile::setPermissions(m_home->filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TstAmbrelProgram::cleanup()
{
    if (m_ambrel.state() != QProcess::NotRunning) {
        m_ambrel.kill();
        m_ambrel.waitForFinished();
    }
}

void TstAmbrelProgram::start(const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(
        QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    m_ambrel.setProcessEnvironment(environment);
    m_ambrel.start(Program, {});
    QVERIFY2(m_ambrel.waitForStarted(), qPrintable(m_ambrel.errorString()));
}

void TstAmbrelProgram::staysUpOnAPool()
{
    QuestionFixtures::writePool(m_poolPath, {1, 2, 3});
    const QByteArray question = QuestionFixtures::readFile(m_poolPath + QStringLiteral("/2"));

    start(QStringLiteral("offscreen"));

    QVERIFY2(!m_ambrel.waitForFinished(3000), "Ambrel ended by itself on a pool of questions");
    m_ambrel.kill();
    QVERIFY(m_ambrel.waitForFinished());
    QCOMPARE(ownWarnings(m_ambrel.readAllStandardError()), QStringList());
    QCOMPARE(QDir(m_poolPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(QuestionFixtures::readFile(m_poolPath + QStringLiteral("/2")), question);
}

// On an empty pool Ambrel says so in a message box and ends once the user has read it. The
// program runs on Qt's VNC platform, so that the test can press Enter in that box.
void TstAmbrelProgram::endsAfterSayingThePoolIsEmpty()
{
#ifdef Q_OS_WIN
    QSKIP("Qt's VNC platform is a Unix one: the Windows build of Qt has no such plugin");
#endif
    const quint16 port = freePort();
    QVERIFY(port != 0);
    start(QStringLiteral("vnc:size=640x480:port=%1").arg(port));

    VncKeyboard keyboard;
    QTRY_VERIFY_WITH_TIMEOUT(
        keyboard.connectTo(port) || m_ambrel.state() == QProcess::NotRunning, 20000);
    QVERIFY2(!m_ambrel.waitForFinished(1000), "Ambrel ended without waiting for the message");

    // Enter goes nowhere until the message box is open, so it is pressed until Ambrel ends.
    const auto pressEnter = [&keyboard, this] {
        keyboard.press(VncKeyboard::Return);
        return m_ambrel.state() == QProcess::NotRunning;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pressEnter(), 20000);
    QCOMPARE(m_ambrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_ambrel.exitCode(), 0);
    QCOMPARE(ownWarnings(m_ambrel.readAllStandardError()), QStringList());
    QVERIFY(QDir(m_poolPath).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

QTEST_MAIN(TstAmbrelProgram)
#include "tst_ambrelprogram.moc"
