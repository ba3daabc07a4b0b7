// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "toolkit/filelistbox.h"
#include "toolkit/wrappingcheckbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;

namespace Torvale {

void Form1::Command1_Click()
{
    rload();
}

void Form1::rload()
{
    moveTo(Screen::RandomQuiz);
    rget();
}

// The draw lists the pool afresh instead of trusting File1's count, which may be older than
// the folder: another program may have added questions meanwhile.
void Form1::rget()
{
    Result<QuestionPool::DrawnQuestion> drawn = m_pool.draw(m_seams.random);
    // Clearing Text10 as well keeps a letter press from matching the previous question's answer
    // while the error is on show.
    if (!drawn) {
        for (QLabel *label : fieldLabels())
            label->clear();
        Text10->clear();
        showError(drawn.error());
        return;
    }
    // filename keeps the drawn pool file's number as text.
    filename = QString::number(drawn.value().number);
    for (int slot = 0; slot < QuestionRecord::FieldCount; ++slot)
        showField(slot, drawn.value().record.fields[slot]);
}

void Form1::Command19_Click()
{
    answerRandom(QStringLiteral("A"));
}

void Form1::Command20_Click()
{
    answerRandom(QStringLiteral("B"));
}

void Form1::Command21_Click()
{
    answerRandom(QStringLiteral("C"));
}

void Form1::Command22_Click()
{
    answerRandom(QStringLiteral("D"));
}

void Form1::answerRandom(const QString &letter)
{
    if (putLetterIfEditing(letter))
        return;
    // An exact string match against the drawn right letter.
    if (letter == Text10->text())
        rcorrect();
    else
        wrong();
}

void Form1::rcorrect()
{
    message(QStringLiteral("Correct"));
    // Only a right answer draws again; a wrong one leaves the same question up.
    rget();
}

void Form1::wrong()
{
    message(QStringLiteral("That is not correct"));
}

void Form1::Command16_Click()
{
    moveTo(Screen::PoolEditor);
}

void Form1::Command17_Click()
{
    // The save's outcome is not needed here: a failure has already been told.
    if (rightAnswerGiven())
        randsaveit();
}

bool Form1::randsaveit()
{
    // The list is refreshed before the add; the pool itself decides the new file's number.
    File1->refresh();
    const Result<int> added = m_pool.add(typedQuestion());
    if (!added) {
        showError(added.error());
        return false;
    }
    message(QStringLiteral("Question Saved"));
    // Unticking keeps a later set "Add" from also writing to the pool unless the author ticks it
    // again.
    Check1->setChecked(false);
    return true;
}

} // namespace Torvale
