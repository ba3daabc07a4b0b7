// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Toolkit {

// Where a window's messages go. Every message is modal: the caller goes on after the user has
// closed it.
class MessageSink
{
public:
    virtual ~MessageSink() = default;

    // Shows the text with a single OK button.
    virtual void showMessage(const QString &text) = 0;
    // Asks a Yes/No question; true for Yes. No is the default answer.
    virtual bool askYesNo(const QString &question) = 0;
};

// Message boxes with the program's name as title, plain text and no icon.
class MessageBoxSink : public MessageSink
{
public:
    MessageBoxSink(QString title, QWidget *parent);

    void showMessage(const QString &text) override;
    bool askYesNo(const QString &question) override;

private:
    QString m_title;
    QPointer<QWidget> m_parent;
};

} // namespace Toolkit
