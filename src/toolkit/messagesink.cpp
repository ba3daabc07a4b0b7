// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/messagesink.h"

#include <QMessageBox>

namespace Toolkit {

MessageBoxSink::MessageBoxSink(QString title, QWidget *parent)
    : m_title(std::move(title))
    , m_parent(parent)
{ }

void MessageBoxSink::showMessage(const QString &text)
{
    // Plain text keeps characters in the message that look like markup from being read as rich
    // text; exec() blocks until the user closes the box.
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxSink::askYesNo(const QString &question)
{
    QMessageBox box(
        QMessageBox::NoIcon, m_title, question, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    // No is the default, so Enter answers No; any result other than Yes, including closing the
    // box, gives false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace Toolkit
