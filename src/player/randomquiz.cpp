// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/form1.h"
#include "questionfiles/folderlisting.h"
#include "toolkit/filelistbox.h"
#include "toolkit/messagesink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;

namespace Ambrel {

void Form1::Form_Load()
{
    File1->hide();
    Text1->hide();
    loadit();
}

// File1 is still pointed at the pool, but the draw does not trust it: File1 counts every file
// of the folder, stray ones too, and knows nothing of files that cannot be read. Both take the
// one listing read here, so the draw is as fresh as a listing of its own and the folder, which
// may hold tens of thousands of files, is read once.
void Form1::loadit()
{
    const Result<QStringList> listing = QuestionFiles::listFolder(m_data.poolPath());
    File1->setPath(m_data.poolPath(), listing);
    const Result<QuestionPool::DrawnQuestion> drawn = m_pool.draw(listing, m_random);
    if (!drawn) {
        // Without a question there is nothing to answer: say why and end.
        messages().showMessage(drawn.error().message());
        end();
        return;
    }
    QLabel *const fieldLabels[]
        = {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
    const QuestionRecord &question = drawn.value().record;
    for (std::size_t i = 0; i < std::size(fieldLabels); ++i)
        fieldLabels[i]->setText(QStringLiteral("  ") + question.fields[i]);
    Text1->setText(question.fields[QuestionRecord::RightAnswerField]);
}

void Form1::Command1_Click()
{
    answer(QStringLiteral("A"));
}

void Form1::Command2_Click()
{
    answer(QStringLiteral("B"));
}

void Form1::Command3_Click()
{
    answer(QStringLiteral("C"));
}

void Form1::Command4_Click()
{
    answer(QStringLiteral("D"));
}

void Form1::Command5_Click()
{
    end();
}

void Form1::answer(const QString &letter)
{
    if (letter == Text1->text())
        rcorrect();
    else
        wrong();
}

void Form1::rcorrect()
{
    messages().showMessage(QStringLiteral("CORRECT"));
    loadit();
}

void Form1::wrong()
{
    messages().showMessage(QStringLiteral("wrong"));
}

} // namespace Ambrel
