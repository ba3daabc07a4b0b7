// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/messagesink.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Toolkit::MessageBoxSink;

namespace {

// What the test saw of the message box while it was open.
struct SeenBox
{
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
    QAccessible::Role role = QAccessible::NoRole;
};

} // namespace

class TstMessageBoxSink : public QObject
{
    Q_OBJECT

private slots:
    void showsAModalMessageBox_data();
    void showsAModalMessageBox();
};

void TstMessageBoxSink::showsAModalMessageBox_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");

    QTest::newRow("message") << false << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("Yes/No question")
        << true << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No);
}

// The one place where a test shows a real message box: it is closed as soon as it is open,
// from the event loop of its own exec(). A message is closed with its OK button; a question
// with Enter, which picks its default answer.
void TstMessageBoxSink::showsAModalMessageBox()
{
    QFETCH(bool, question);
    QFETCH(QMessageBox::StandardButtons, buttons);

    QWidget window;
    window.show();
    MessageBoxSink sink(QStringLiteral("Ambrel"), &window);
    const QString text = QStringLiteral("<b>CORRECT</b> & on to the next question");

    std::optional<SeenBox> seen;
    QTimer::singleShot(0, this, [&seen, question] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // Nothing to close: let whatever is modal go, so the test fails rather than hangs.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(box);
        seen = SeenBox {box->windowTitle(), box->text(), box->textFormat(), box->icon(),
            box->standardButtons(), box->standardButton(box->defaultButton()), box->isModal(),
            interface ? interface->role() : QAccessible::NoRole};
        if (question)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::Ok)->click();
    });

    bool answer = true;
    if (question)
        answer = sink.askYesNo(text);
    else
        sink.showMessage(text);

    QVERIFY2(seen, "no message box was shown");
    QCOMPARE(seen->title, QStringLiteral("Ambrel"));
    QCOMPARE(seen->text, text);
    QCOMPARE(seen->textFormat, Qt::PlainText);
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, buttons);
    QVERIFY(seen->modal);
    if (question) {
        QCOMPARE(seen->defaultButton, QMessageBox::No);
        QVERIFY2(!answer, "Enter answered Yes");
    }
    // Screen readers announce a window of this role as soon as it opens.
    QCOMPARE(seen->role, QAccessible::AlertMessage);
}

QTEST_MAIN(TstMessageBoxSink)
#include "tst_messageboxsink.moc"
