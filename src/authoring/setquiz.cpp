// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "toolkit/filelistbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;

namespace Torvale {

void Form1::Command14_Click()
{
    if (File2->fileName().isEmpty()) {
        message(QStringLiteral("Please locate file on list"));
        return;
    }
    loadfile();
}

// The set is counted before the screen changes, so that a set that cannot be read (gone since
// the list was read, say) leaves the author on the picker with the reason.
void Form1::loadfile()
{
    const Result<int> counted = m_sets.countFields(File2->fileName());
    if (!counted) {
        refusePickedSet(counted.error());
        return;
    }
    moveTo(Screen::SetQuiz);
    filename = File2->fileName();
    setcount += counted.value();
    questions();
}

void Form1::questions()
{
    filename = File2->fileName();
    const Result<QStringList> window = m_sets.readWindow(filename, setcount, quizstart);
    if (!window) {
        showError(window.error());
        return;
    }
    for (int slot = 0; slot < window.value().size(); ++slot)
        showField(slot, window.value().at(slot));
}

void Form1::Command6_Click()
{
    answerSet(QStringLiteral("A"));
}

void Form1::Command7_Click()
{
    answerSet(QStringLiteral("B"));
}

void Form1::Command8_Click()
{
    answerSet(QStringLiteral("C"));
}

void Form1::Command9_Click()
{
    answerSet(QStringLiteral("D"));
}

void Form1::answerSet(const QString &letter)
{
    if (putLetterIfEditing(letter))
        return;
    if (letter == Text10->text())
        correct();
    else
        wrong();
}

void Form1::correct()
{
    message(QStringLiteral("CORRECT"));
    quizstart += QuestionRecord::FieldCount;
    if (setcount < quizstart)
        quizstart = 1;
    questions();
}

void Form1::refusePickedSet(const QuestionFileError &error)
{
    showError(error);
    if (error.kind() == QuestionFileError::Kind::SetMissing)
        File2->refresh();
}

} // namespace Torvale
