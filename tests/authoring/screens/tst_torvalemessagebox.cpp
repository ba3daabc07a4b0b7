// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale's own message boxes, shown for real once.
#include "authoring/support/torvalewindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TstTorvaleMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void messageBox();
};

void TstTorvaleMessageBox::messageBox()
{
    TorvaleWindow torvale;
    torvale.recordMessages = false;
    QVERIFY(torvale.open());

    QString title, text;
    QList<QAbstractButton *> buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::Warning;
    Qt::TextFormat format = Qt::RichText;
    QAccessible::Role role = QAccessible::NoRole;
    std::function<void()> inspect = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, inspect); // not up yet
            return;
        }
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons();
        button = buttons.size() == 1 ? box->standardButton(buttons.first()) : QMessageBox::NoButton;
        icon = box->icon();
        format = box->textFormat();
        if (const QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(box))
            role = interface->role();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, inspect);
    QVERIFY(torvale.click(torvale->Command1)); // "Just Random" on an empty pool

    QCOMPARE(title, QStringLiteral("Torvale"));
    QCOMPARE(text, QStringLiteral("There are no questions in the pool yet."));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(button, QMessageBox::Ok);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(format, Qt::PlainText);
    // Announced as soon as it opens, beside a window whose controls have interfaces of the
    // toolkit's own.
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(torvale.programEnds, 0);
}

QTEST_MAIN(TstTorvaleMessageBox)
#include "tst_torvalemessagebox.moc"
