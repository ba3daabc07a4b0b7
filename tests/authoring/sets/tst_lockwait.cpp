// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// While "Add" waits for a set that another program holds, the window keeps painting, shows a
// busy cursor and takes no input: clicks and keys meanwhile are dropped, and the boxes keep what
// was typed for the next try.

#include "authoring/support/torvalewindow.h"
#include "questionfiles/concurrentquestion.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

using QuestionFixtures::bytesOf;
using QuestionFixtures::readFile;
using QuestionFixtures::record;

class TstLockWait : public QObject
{
    Q_OBJECT

private slots:
    void addWaitsPaintingAndTakingNoInput();
};

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

void TstLockWait::addWaitsPaintingAndTakingNoInput()
{
    TorvaleWindow torvale;
    torvale.lockWait = std::chrono::milliseconds(1500);
    const QString set = torvale.setPath(TorvaleWindow::PickedSet);
    QuestionFixtures::writeFile(set, bytesOf(record(1)));
    QVERIFY(torvale.open());
    QVERIFY(torvale.driveTo(QStringLiteral("set editor")));
    QVERIFY(torvale.type(record(2)));
    const QStringList shown = torvale.shownControls();

    // Another program holds the set's lock until it is told to let go.
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(SET_LOCK_PROBE),
        {QStringLiteral("hold"), torvale.data().setsPath(), TorvaleWindow::PickedSet});
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    QVERIFY(holder.waitForReadyRead(10 * 1000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

    // During the wait: a repaint asked for, "Stop" clicked and more typed; later, whether the
    // repaint came while it still waited.
    const PaintCounter paints(&*torvale);
    std::optional<int> paintsAtFirst;
    std::optional<int> paintsLater;
    std::optional<Qt::CursorShape> cursor;
    QTimer::singleShot(300, &*torvale, [&] {
        paintsAtFirst = paints.count;
        if (const QCursor *shownCursor = QGuiApplication::overrideCursor())
            cursor = shownCursor->shape();
        torvale->update();
        QTest::mouseClick(torvale->Command15, Qt::LeftButton);
        QTest::keyClicks(torvale->Text1, QStringLiteral(" more"));
    });
    QTimer::singleShot(900, &*torvale, [&] { paintsLater = paints.count; });
    QVERIFY(torvale.click(torvale->Command11));

    QCOMPARE(torvale.messages.messages,
        QStringList {QStringLiteral("Could not save %1: the set is in use by another program.")
                         .arg(QDir::toNativeSeparators(set))});
    QVERIFY2(paintsAtFirst && paintsLater, "the window ran no timer while it waited");
    QVERIFY2(*paintsLater > *paintsAtFirst, "the window did not repaint while it waited");
    QCOMPARE(cursor, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    // Nothing done during the wait took effect, then or now.
    QCoreApplication::processEvents();
    QCOMPARE(torvale.shownControls(), shown);
    QCOMPARE(torvale.typedQuestion(), fieldsOf(record(2)));
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(readFile(set), bytesOf(record(1)));

    // Once the other program lets go, the same "Add" saves what was typed.
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10 * 1000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(torvale.messages.messages.last(), QStringLiteral("Question Saved"));
    QCOMPARE(readFile(set),
        bytesOf(record(1)) + bytesOf(concurrentQuestion(QStringLiteral("probe"), 1))
            + bytesOf(record(2)));
}

QTEST_MAIN(TstLockWait)
#include "tst_lockwait.moc"
