// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using Toolkit::ControlKind;
using Toolkit::ControlRow;
using Toolkit::Form;
namespace Twips = Toolkit::Twips;

namespace {

// Two buttons at the very same place, as the screens of a window stack them: only the top one
// can be reached. "Letter" buttons A to D answer the letter keys.
constexpr ControlRow Controls[] = {
    {"Top", ControlKind::Button, "Top", 1500, 1500, 495, 495},
    {"First", ControlKind::Button, "First", 120, 120, 1215, 495},
    {"Under", ControlKind::Button, "Under", 1500, 1500, 495, 495},
    {"Last", ControlKind::Button, "Last", 120, 720, 1215, 495},
    {"Hidden", ControlKind::Button, "Hidden", 120, 1320, 1215, 495, {.hidden = true}},
    {"A", ControlKind::Button, "A", 3000, 120, 495, 495},
    {"B", ControlKind::Button, "B", 3000, 720, 495, 495},
    {"C", ControlKind::Button, "C", 3000, 1320, 495, 495, {.hidden = true}},
    {"D", ControlKind::Button, "D", 3000, 1920, 495, 495},
    {"AnswerA", ControlKind::Label, "", 3600, 120, 800, 495},
    {"Back", ControlKind::Label, "", 0, 0, 4500, 3000, {.background = "&H00FFFF80&"}},
};

// The window is 4500 by 3000 twips, the size the tests expect after Twips::toPixels and the area
// the Back label fills.
constexpr Form::WindowLook Window {"Form test", 4500, 3000};

// Builds the form, sets a tab order, shows it and makes it the active window; tests still wait for
// it to be exposed or active before checking focus or geometry.
struct ShownForm
{
    ShownForm()
        : form(Window, Controls)
    {
        // Putting "Hidden" first lets the tests check that a hidden control is passed over; "Top"
        // and the letter buttons are left out of this list.
        form.setControlTabOrder({"Hidden", "First", "Under", "Last"});
        form.show();
        QApplication::setActiveWindow(&form);
    }

    QPushButton *button(const char *name) const { return form.control<QPushButton>(name); }

    // Clicks the middle of the control through the window, as the user's mouse would: the
    // click lands on whatever lies on top there.
    void clickOn(const QWidget *control)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
    }

    Form form;
};

} // namespace

class TstForm : public QObject
{
    Q_OBJECT

private slots:
    void opensAtItsSizeCentredOnTheFirstFocusableControl();
    void controlsKeepTheirPlacesWhenResized();
    void coveredControlTakesNoFocusAndNoClick();
    void uncoveredControlIsReachableAgain();
    void enterAndSpacePressTheFocusedButton_data();
    void enterAndSpacePressTheFocusedButton();
    void hiddenControlPassesTheFocusOn_data();
    void hiddenControlPassesTheFocusOn();
    void letterKeysPressTheirButtons_data();
    void letterKeysPressTheirButtons();
    void endRunsTheProgramEnd();
    void windowIconIsSharpAtEveryDesktopSize();
    void tiedAnswerIsReadFromTheLabel();
};

void TstForm::opensAtItsSizeCentredOnTheFirstFocusableControl()
{
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));

    QCOMPARE(shown.form.size(), Twips::toPixels(QSize(4500, 3000)));
    QCOMPARE(shown.form.windowTitle(), QStringLiteral("Form test"));
    QVERIFY(!shown.form.windowIcon().isNull());
    // The window frame's centre must sit within 2 pixels of the screen's available area's centre,
    // counting the x and y distances together.
    const QPoint offCentre
        = shown.form.frameGeometry().center() - shown.form.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, "the window opens off centre");
    // "Hidden" comes first in the tab order but cannot take the focus.
    QTRY_COMPARE(QApplication::focusWidget(), shown.button("First"));
}

void TstForm::controlsKeepTheirPlacesWhenResized()
{
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.form));
    const QRect before = shown.button("Last")->geometry();

    // Doubling and then quartering the window must not move or resize the controls: they keep
    // their twip places, with nothing stretching them.
    shown.form.resize(shown.form.size() * 2);
    QTRY_COMPARE(shown.form.size(), Twips::toPixels(QSize(4500, 3000)) * 2);
    QCOMPARE(shown.button("Last")->geometry(), before);
    // Quartering after doubling leaves the window at half its opening size.
    shown.form.resize(shown.form.size() / 4);
    QTRY_COMPARE(shown.form.size(), Twips::toPixels(QSize(4500, 3000)) / 2);
    QCOMPARE(shown.button("Last")->geometry(), before);
}

void TstForm::coveredControlTakesNoFocusAndNoClick()
{
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));
    QPushButton *under = shown.button("Under");
    QSignalSpy underClicks(under, &QPushButton::clicked);
    QSignalSpy topClicks(shown.button("Top"), &QPushButton::clicked);

    // "Top" comes before "Under" in the table and lies over it at the same place, so "Under"
    // counts as covered and "Top" does not.
    QVERIFY(shown.form.isCovered(under));
    QVERIFY(!shown.form.isCovered(shown.button("Top")));

    // Tab goes from "First" straight to "Last", and back.
    QTRY_COMPARE(QApplication::focusWidget(), shown.button("First"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.button("Last"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), shown.button("First"));

    // A covered control is given no focus policy, which is why Tab skipped it above.
    QCOMPARE(under->focusPolicy(), Qt::NoFocus);

    // Neither the program nor the mouse can press it: pressIfReachable refuses, and a click at its
    // centre reaches "Top" instead.
    QVERIFY(!shown.form.pressIfReachable(under));
    shown.clickOn(under);
    QCOMPARE(underClicks.size(), 0);
    QCOMPARE(topClicks.size(), 1);
}

void TstForm::uncoveredControlIsReachableAgain()
{
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));
    QPushButton *under = shown.button("Under");
    QSignalSpy underClicks(under, &QPushButton::clicked);

    // Hiding "Top" uncovers "Under" at once: it gets its focus back and takes its place in the tab
    // order between "First" and "Last".
    shown.button("Top")->hide();
    QVERIFY(!shown.form.isCovered(under));
    QCOMPARE(under->focusPolicy(), Qt::StrongFocus);
    QTRY_COMPARE(QApplication::focusWidget(), shown.button("First"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), under);
    shown.clickOn(under);
    QVERIFY(shown.form.pressIfReachable(under));
    // Two clicks: one from the mouse and one from pressIfReachable.
    QCOMPARE(underClicks.size(), 2);

    // Showing "Top" again covers "Under" once more, and a further press leaves the count at 2.
    shown.button("Top")->show();
    QVERIFY(shown.form.isCovered(under));
    QVERIFY(!shown.form.pressIfReachable(under));
    QCOMPARE(underClicks.size(), 2);
}

void TstForm::enterAndSpacePressTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TstForm::enterAndSpacePressTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));
    QTRY_COMPARE(QApplication::focusWidget(), shown.button("First"));
    QSignalSpy firstClicks(shown.button("First"), &QPushButton::clicked);
    QSignalSpy lastClicks(shown.button("Last"), &QPushButton::clicked);

    // The key goes to the focused widget, "First", and must click it once and nothing else.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);

    QCOMPARE(firstClicks.size(), 1);
    QCOMPARE(lastClicks.size(), 0);
}

void TstForm::hiddenControlPassesTheFocusOn_data()
{
    QTest::addColumn<bool>("active"); // false: another window is active meanwhile
    QTest::addColumn<QStringList>("hiddenBefore");
    QTest::addColumn<QString>("focusAfter"); // empty: none

    // Each case runs twice, with the form active and with another window active, giving eight
    // rows.
    for (const bool active : {true, false}) {
        const char *window = active ? "active" : "inactive";
        QTest::addRow("%s: past the covered one", window)
            << active << QStringList() << QStringLiteral("Last");
        QTest::addRow("%s: to the next, uncovered", window)
            << active << QStringList {QStringLiteral("Top")} << QStringLiteral("Under");
        QTest::addRow("%s: past the ones hidden before", window)
            << active << QStringList {QStringLiteral("Top"), QStringLiteral("Under")}
            << QStringLiteral("Last");
        // Every other control that takes the focus is hidden already.
        QTest::addRow("%s: to none", window)
            << active
            << QStringList {QStringLiteral("Top"), QStringLiteral("Under"), QStringLiteral("Last"),
                   QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}
            << QString();
    }
}

// "First" has the focus when it is hidden: the next control in the tab order that is showing at
// that moment takes it, and where none is, no control keeps it, so that keys press nothing. A
// window that is not active, behind a message box say, keeps the control that will have the
// focus when it is active again, and that is never a hidden one either.
void TstForm::hiddenControlPassesTheFocusOn()
{
    QFETCH(bool, active);
    QFETCH(QStringList, hiddenBefore);
    QFETCH(QString, focusAfter);

    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));
    QTRY_COMPARE(QApplication::focusWidget(), shown.button("First"));
    // Buttons named in the row are hidden while "First" still has the focus, so they are already
    // gone when the focus moves on.
    for (const QString &name : std::as_const(hiddenBefore))
        shown.button(qPrintable(name))->hide();
    QWidget other;
    // Another window is activated before "First" is hidden; the form still names "First" as its
    // own focus widget while inactive.
    if (!active) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(shown.form.focusWidget(), shown.button("First"));
    }
    QStringList clicked;
    // Every button records its name when clicked; the button itself is the connection's context,
    // so the connection ends with it.
    for (QPushButton *button : shown.form.findChildren<QPushButton *>()) {
        connect(button, &QPushButton::clicked, button,
            [&clicked, button] { clicked << button->objectName(); });
    }

    shown.button("First")->hide();

    // The form's own focus widget is checked in both cases; the application's focus and a key
    // press only mean something while the form is active, so inactive rows stop here.
    QCOMPARE(shown.form.focusWidget(), shown.form.control(qPrintable(focusAfter)));
    if (!active)
        return;
    QCOMPARE(QApplication::focusWidget(), shown.form.control(qPrintable(focusAfter)));
    // Space is sent to the window rather than to a widget, so it reaches whatever holds the focus;
    // with nothing holding it, nothing is clicked.
    QTest::keyClick(shown.form.windowHandle(), Qt::Key_Space);
    QCOMPARE(clicked, focusAfter.isEmpty() ? QStringList() : QStringList {focusAfter});
}

void TstForm::letterKeysPressTheirButtons_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // empty: none

    const Qt::KeyboardModifiers none;
    QTest::newRow("a") << Qt::Key_A << none << "A";
    QTest::newRow("Shift+B") << Qt::Key_B << Qt::KeyboardModifiers(Qt::ShiftModifier) << "B";
    QTest::newRow("d") << Qt::Key_D << none << "D";
    QTest::newRow("c, its button hidden") << Qt::Key_C << none << "";
    QTest::newRow("e, no fifth button") << Qt::Key_E << none << "";
    QTest::newRow("Ctrl+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("Alt+B") << Qt::Key_B << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("digit 1") << Qt::Key_1 << none << "";
}

void TstForm::letterKeysPressTheirButtons()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);

    // The form is made but never shown: letter keys are checked through pressLetterButton alone,
    // with a key event built by hand.
    Form form(Window, Controls);
    QStringList clicked;
    QList<QAbstractButton *> letters;
    for (const char *name : {"A", "B", "C", "D"}) {
        auto *button = form.control<QPushButton>(name);
        connect(button, &QPushButton::clicked, button,
            [&clicked, button] { clicked << button->text(); });
        letters << button;
    }
    // QKeySequence gives the key's text in capitals, so it is lowered unless Shift is held, as a
    // keyboard would give it; Ctrl and Alt must stop the press.
    const QString text = QKeySequence(key).toString();
    const QKeyEvent event(
        QEvent::KeyPress, key, modifiers, modifiers & Qt::ShiftModifier ? text : text.toLower());

    // The four buttons are passed in order A to D; "e" has no fifth button to press, and "C" is
    // hidden by its table row.
    const bool wasPressed
        = form.pressLetterButton(&event, {letters[0], letters[1], letters[2], letters[3]});

    QCOMPARE(wasPressed, !pressed.isEmpty());
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList {pressed});
}

void TstForm::endRunsTheProgramEnd()
{
    Form form(Window, Controls);
    int ends = 0;
    // The program end is a callback the form runs when end is called, and it must run exactly
    // once.
    form.setProgramEnd([&ends] { ++ends; });
    QVERIFY(!form.hasEnded());

    form.end();

    QCOMPARE(ends, 1);
    QVERIFY(form.hasEnded());
}

void TstForm::windowIconIsSharpAtEveryDesktopSize()
{
    const Form form(Window, Controls);
    const QIcon icon = form.windowIcon();

    QList<int> widths;
    for (const QSize size : icon.availableSizes())
        widths.append(size.width());
    std::sort(widths.begin(), widths.end());
    // The icon must offer exactly these eight widths, in any order, since they are sorted before
    // comparing.
    QCOMPARE(widths, QList<int>({16, 22, 24, 32, 48, 64, 128, 256}));
    // At twice the scale a 32 px icon takes the 64 px picture rather than a blown-up 32 px one.
    const QPixmap doubled = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(doubled.size(), QSize(64, 64));
    // Both images are brought to ARGB32 and the drawn one to a pixel ratio of 1, so the two stand
    // alike in format and ratio when compared.
    QImage drawn = doubled.toImage().convertToFormat(QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(1.0);
    const QImage picture(QStringLiteral(":/icons/64x64/torvale-pi.png"));
    QCOMPARE(drawn, picture.convertToFormat(QImage::Format_ARGB32));
}

// The description is the tied label's text as it is now, and none while the label is hidden.
void TstForm::tiedAnswerIsReadFromTheLabel()
{
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.form));
    auto *label = shown.form.control<QLabel>("AnswerA");
    // Tying button "A" to label "AnswerA" makes the label's text the button's accessible
    // description; the label starts empty, so the description does too.
    shown.form.tieAnswerLabels({{"A", "AnswerA"}});
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(shown.button("A"));
    QCOMPARE(button->text(QAccessible::Description), QString());

    label->setText(QStringLiteral("  The Atlantic & Pacific"));
    // The leading spaces are dropped from the description, while the ampersand is kept as it is.
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("The Atlantic & Pacific"));

    label->hide();
    QCOMPARE(button->text(QAccessible::Description), QString());
}

QTEST_MAIN(TstForm)
#include "tst_form.moc"
