// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/ambrelonpool.h"
#include "support/widgetprobes.h"
#include "toolkit/filelistbox.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using WidgetProbes::backgroundOf;
using WidgetProbes::inTwips;
using WidgetProbes::textOf;

namespace {

// Default-constructed and so an invalid colour; rows use it for controls that are given no
// background colour of their own.
const QColor Default;
const QColor Green(0x00, 0xFF, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// A line edit's border is its frame flag. Other QFrame subclasses, labels among them, count as
// bordered when their shape is anything but NoFrame. Any other widget, such as a push button,
// counts as borderless.
bool hasBorder(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->hasFrame();
    if (const auto *frame = qobject_cast<const QFrame *>(widget))
        return frame->frameShape() != QFrame::NoFrame;
    return false;
}

// Only a label can count as centred; any other widget, or a label aligned left or right, gives
// false.
bool isCentred(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->alignment().testFlag(Qt::AlignHCenter);
}

} // namespace

// Checks the main window's layout control by control against a table of geometry, text, colour,
// font, visibility and accessible name, then checks the stacking order and the tab order. All
// slots but the last read the one window that initTestCase started.
class TstPlayerLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void controls_data();
    void controls();
    void stackingOrder();
    void focusStartsOnAAndTabVisitsTheButtons();

private:
    // The window on an empty pool: Load finds no question to show, so every control holds what
    // the layout gives it.
    AmbrelOnPool m_asLaidOut;
};

// Runs before every other slot. The pool must be usable, and start must leave ends at 1, because
// the later slots read this same window.
void TstPlayerLayout::initTestCase()
{
    QVERIFY(m_asLaidOut.isValid());
    m_asLaidOut.start();
    QCOMPARE(m_asLaidOut.ends, 1);
}

void TstPlayerLayout::window()
{
    const Ambrel::Form1 &form = *m_asLaidOut.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("TORVALE PI"));
    // The window's rect is compared after inTwips converts it, so the expected sizes here and in
    // the table are in twips, e.g. 5505 by 4785 for the whole window.
    QCOMPARE(inTwips(form.rect()), QRect(0, 0, 5505, 4785));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(!form.autoFillBackground());
    // Unequal minimum and maximum sizes mean the window is not fixed in size.
    QVERIFY(form.minimumSize() != form.maximumSize());
}

void TstPlayerLayout::controls_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("accessibleName");

    // Pushes one data row in column order. The row's tag is the control's object name, which
    // controls() uses to find the control.
    const auto row = [](const char *name, const char *className, QRect twips,
                         const QString &caption, const QColor &background, bool border, bool bold,
                         double pointSize, bool centred, bool shown,
                         const QString &accessibleName) {
        QTest::newRow(name) << QByteArray(className) << twips << caption << background << border
                            << bold << pointSize << centred << shown << accessibleName;
    };
    // Buttons have the default background, no border, 8.25 points and are shown, with the caption
    // also as accessible name; only A to D are bold.
    const auto button = [&row](const char *name, QRect twips, const char *caption, bool bold) {
        row(name, "QPushButton", twips, QLatin1String(caption), Default, false, bold, 8.25, false,
            true, QLatin1String(caption));
    };
    // Answer labels share left edge 840 and size 4095 by 495 twips and differ only in top. Both
    // the expected text and the accessible name are the object name.
    const auto answer = [&row](const char *name, int top) {
        row(name, "QLabel", {840, top, 4095, 495}, QLatin1String(name), Yellow, true, false, 8.25,
            false, true, QLatin1String(name));
    };
    // Question lines are placed 240 twips apart, from 240 down to 1200, each 255 high.
    const auto questionLine = [&row](const char *name, int top) {
        row(name, "QLabel", {600, top, 4335, 255}, QLatin1String(name), Green, false, false, 8.25,
            false, true, QLatin1String(name));
    };

    // Rows are listed top of the stack first, the same order that stackingOrder expects.
    button("Command5", {3600, 3960, 1215, 495}, "STOP", false);
    // The answer box is hidden, and its accessible name differs from its object name.
    row("Text1", "QLineEdit", {120, 3600, 495, 495}, QStringLiteral("Text1"), Default, true, false,
        8.25, false, false, QStringLiteral("right answer"));
    button("Command4", {360, 2880, 495, 495}, "D", true);
    button("Command3", {360, 2400, 495, 495}, "C", true);
    button("Command2", {360, 1920, 495, 495}, "B", true);
    button("Command1", {360, 1440, 495, 495}, "A", true);
    // The file list is hidden and has no text of its own.
    row("File1", "Toolkit::FileListBox", {120, 4200, 1215, 480}, QString(), Default, true, false,
        8.25, false, false, QStringLiteral("pool questions"));
    row("Label11", "QLabel", {360, 240, 255, 1215}, QString(), Green, false, false, 8.25, false,
        true, QString());
    answer("Label10", 2880);
    answer("Label9", 2400);
    answer("Label8", 1920);
    answer("Label7", 1440);
    questionLine("Label6", 1200);
    questionLine("Label5", 960);
    questionLine("Label4", 720);
    questionLine("Label3", 480);
    questionLine("Label2", 240);
    // The pi label is the only centred control, and it is the only one not at 8.25 points.
    row("Label1", "QLabel", {1800, 3840, 1215, 855}, QStringLiteral("π"), Blue, false, true, 27.75,
        true, true, QStringLiteral("pi"));
}

void TstPlayerLayout::controls()
{
    QFETCH(QByteArray, className);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(bool, border);
    QFETCH(bool, bold);
    QFETCH(double, pointSize);
    QFETCH(bool, centred);
    QFETCH(bool, shown);
    QFETCH(QString, accessibleName);

    // Looks the control up by the current data tag, among direct children only, so a widget with
    // the same name nested deeper cannot match.
    const QWidget *control = m_asLaidOut.form->findChild<QWidget *>(
        QLatin1String(QTest::currentDataTag()), Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    // Compares the exact class name, so a subclass of the expected class fails here.
    QCOMPARE(QByteArray(control->metaObject()->className()), className);
    QCOMPARE(inTwips(control->geometry()), twips);
    QCOMPARE(textOf(control), caption);
    QCOMPARE(backgroundOf(control), background);
    QCOMPARE(hasBorder(control), border);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(isCentred(control), centred);
    // Uses isHidden rather than isVisible, so the result does not depend on whether the window
    // itself is on screen.
    QCOMPARE(!control->isHidden(), shown);
    // const_cast is needed only because queryAccessibleInterface takes a non-const object.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(
        const_cast<QWidget *>(control));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), accessibleName);
}

void TstPlayerLayout::stackingOrder()
{
    const QStringList topFirst
        = QStringLiteral("Command5 Text1 Command4 Command3 Command2 Command1 "
                         "File1 Label11 Label10 Label9 Label8 Label7 Label6 "
                         "Label5 Label4 Label3 Label2 Label1")
              .split(QLatin1Char(' '));
    QStringList stacked;
    // Only widget children count; any other QObject child is skipped.
    for (const QObject *child : m_asLaidOut.form->children()) {
        if (child->isWidgetType())
            stacked.prepend(child->objectName()); // Qt lists children bottom first
    }
    QCOMPARE(stacked, topFirst);
}

// Uses its own window with one question in the pool and shows it, because focus and tab order need
// an active window.
void TstPlayerLayout::focusStartsOnAAndTabVisitsTheButtons()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(1);
    ambrel.start();
    ambrel->show();
    QApplication::setActiveWindow(ambrel.form.get());
    QVERIFY(QTest::qWaitForWindowActive(ambrel.form.get()));

    // Polls, because focus reaches A only some time after the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), ambrel->Command1);
    QStringList visited;
    // Five tabs from A pass B, C, D and STOP and then wrap back to A, never stopping on a label,
    // the answer box or the file list.
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
        QStringLiteral("Command2 Command3 Command4 Command5 Command1").split(QLatin1Char(' ')));
    // The window recorded no messages while starting and tabbing.
    QVERIFY(ambrel.messages.messages.isEmpty());
}

QTEST_MAIN(TstPlayerLayout)
#include "tst_playerlayout.moc"
