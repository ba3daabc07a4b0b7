// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/messagesink.h"

#include <QList>
#include <QStringList>

// Records every message instead of showing it, and answers Yes/No questions from a queue
// (No once the queue is empty).
class RecordingMessageSink : public Toolkit::MessageSink
{
public:
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &question) override;

    QStringList messages;
    QStringList questions;
    QList<bool> answers;
};
