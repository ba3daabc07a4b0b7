// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/recordingmessagesink.h"

void RecordingMessageSink::showMessage(const QString &text)
{
    messages.append(text);
}

// Logs the question, then hands out the next queued answer; with none queued it answers No.
bool RecordingMessageSink::askYesNo(const QString &question)
{
    questions.append(question);
    return answers.isEmpty() ? false : answers.takeFirst();
}
