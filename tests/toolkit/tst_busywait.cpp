// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window waiting for another program keeps painting with a busy cursor, and drops whatever
// the user does meanwhile: it is neither delivered then nor later.

#include "toolkit/busywait.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <optional>

// Checks Toolkit::BusyWait from outside: a pause drops input, keeps painting and shows a wait
// cursor only while it should.
class TstBusyWait : public QObject
{
    Q_OBJECT

private slots:
    void inputDuringTheWaitIsDropped_data();
    void inputDuringTheWaitIsDropped();
    void windowPaintsDuringTheWait();
    void busyCursorFromFirstPauseUntilTheWorkIsDone();
};

namespace {

// A window with a button and a box, counting its clicks and paints.
class Window : public QWidget
{
public:
    // Lays out a button and a box holding "typed", so the tests can tell from the click count and
    // the box text whether input arrived.
    Window()
    {
        auto *layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Add"), this);
        button->setObjectName(QStringLiteral("button"));
        box = new QLineEdit(QStringLiteral("typed"), this);
        box->setObjectName(QStringLiteral("box"));
        layout->addWidget(button);
        layout->addWidget(box);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }

    QPushButton *button;
    QLineEdit *box;
    int clicks = 0;
    int paints = 0;

protected:
    // Counts every paint event before painting as usual.
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QWidget::paintEvent(event);
    }
};

using Action = std::function<void(Window &)>;
using Effect = std::function<bool(const Window &)>;

} // namespace

// QTest columns need these std::function types registered as metatypes.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Effect)

void TstBusyWait::inputDuringTheWaitIsDropped_data()
{
    // Each row is one kind of user input plus a check that tells whether it reached the window.
    QTest::addColumn<Action>("act");
    QTest::addColumn<Effect>("tookEffect");
    const Effect clicked = [](const Window &window) { return window.clicks > 0; };
    const Effect edited
        = [](const Window &window) { return window.box->text() != QLatin1String("typed"); };
    QTest::newRow("click on a button")
        << Action([](Window &window) { QTest::mouseClick(window.button, Qt::LeftButton); })
        << clicked;
    QTest::newRow("Space on the focused button") << Action([](Window &window) {
        window.button->setFocus();
        QTest::keyClick(window.button, Qt::Key_Space);
    }) << clicked;
    QTest::newRow("typing into a box")
        << Action([](Window &window) { QTest::keyClicks(window.box, QStringLiteral("xyz")); })
        << edited;
    QTest::newRow("double click selecting in a box, then Delete") << Action([](Window &window) {
        QTest::mouseDClick(window.box, Qt::LeftButton);
        QTest::keyClick(window.box, Qt::Key_Delete);
    }) << edited;
    // Closing counts as done once the window is hidden.
    QTest::newRow("closing the window")
        << Action([](Window &window) { window.close(); })
        << Effect([](const Window &window) { return window.isHidden(); });
}

void TstBusyWait::inputDuringTheWaitIsDropped()
{
    QFETCH(Action, act);
    QFETCH(Effect, tookEffect);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Toolkit::BusyWait wait;
    bool acted = false;
    // The input fires from a timer 10 ms into a 200 ms pause; acted becoming true shows the pause
    // ran the event loop meanwhile.
    QTimer::singleShot(10, &window, [&] {
        act(window);
        acted = true;
    });
    wait.pause(std::chrono::milliseconds(200));
    QVERIFY(acted);
    // Processing events after the pause shows the dropped input is not delivered late either.
    QCoreApplication::processEvents();
    QVERIFY(!tookEffect(window));
    QCOMPARE(window.clicks, 0);
    QCOMPARE(window.box->text(), QStringLiteral("typed"));
    QVERIFY(window.isVisible());

    // After the wait the same input goes through.
    act(window);
    // The same input taking effect after the wait shows the row's check can see it.
    QVERIFY(tookEffect(window));
}

void TstBusyWait::windowPaintsDuringTheWait()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Toolkit::BusyWait wait;
    std::optional<int> paintsAtFirst;
    std::optional<int> paintsLater;
    // At 10 ms the paint count is recorded and a repaint requested; the count read at 150 ms must
    // be higher.
    QTimer::singleShot(10, &window, [&] {
        paintsAtFirst = window.paints;
        window.update();
    });
    QTimer::singleShot(150, &window, [&] { paintsLater = window.paints; });
    wait.pause(std::chrono::milliseconds(300));
    // Both timers must have fired inside the 300 ms pause.
    QVERIFY(paintsAtFirst && paintsLater);
    QVERIFY(*paintsLater > *paintsAtFirst);
}

void TstBusyWait::busyCursorFromFirstPauseUntilTheWorkIsDone()
{
    // No override cursor may be set before the test, or the checks below would be meaningless.
    QVERIFY(!QGuiApplication::overrideCursor());
    Toolkit::BusyWait wait;
    std::optional<Qt::CursorShape> inPause;
    // The timer is parented to the wait, so it fires while the first pause is running.
    QTimer::singleShot(10, &wait, [&] {
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            inPause = cursor->shape();
    });
    wait.pause(std::chrono::milliseconds(50));
    QCOMPARE(inPause, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    // Between two pauses of one wait the cursor stays busy, with one override only.
    QVERIFY(QGuiApplication::overrideCursor());
    // A second pause of the same wait must still leave a single wait cursor in place.
    wait.pause(std::chrono::milliseconds(20));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Back in the event loop, the work that waited is done.
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TstBusyWait)
#include "tst_busywait.moc"
