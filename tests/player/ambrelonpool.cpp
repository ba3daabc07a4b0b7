// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/ambrelonpool.h"

#include "support/questionfixtures.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::QuestionRecord;

// m_data is built from the temporary root's path, which works because m_root is declared before
// m_data; the pool folder is then made so tests find it existing but empty.
AmbrelOnPool::AmbrelOnPool()
    : m_data(m_root.path())
{
    QDir().mkpath(m_data.poolPath());
}

QString AmbrelOnPool::poolPath() const
{
    return m_data.poolPath();
}

QString AmbrelOnPool::poolFile(const QString &name) const
{
    return m_data.poolPath() + QLatin1Char('/') + name;
}

void AmbrelOnPool::fillPool(int questions)
{
    QList<int> numbers;
    for (int n = 1; n <= questions; ++n)
        numbers << n;
    QuestionFixtures::writePool(poolPath(), numbers);
}

void AmbrelOnPool::start()
{
    Ambrel::Seams seams;
    seams.messages = &messages;
    // Each draw is counted and runs duringDraw before taking its number, so a test can change the
    // pool between listing and reading; an exhausted list gives 0.0.
    seams.random = [this] {
        ++randomDraws;
        if (duringDraw)
            duringDraw();
        return randomNumbers.isEmpty() ? 0.0 : randomNumbers.takeFirst();
    };
    seams.programEnd = [this] { ++ends; };
    // The window is made only here, so files written before start() are what its first draw sees.
    form = std::make_unique<Ambrel::Form1>(m_data, std::move(seams));
}

QStringList AmbrelOnPool::shownQuestion() const
{
    QStringList shown;
    for (const QLabel *label : {form->Label2, form->Label3, form->Label4, form->Label5,
             form->Label6, form->Label7, form->Label8, form->Label9, form->Label10})
        shown << label->text();
    shown << form->Text1->text();
    return shown;
}

QStringList AmbrelOnPool::shownRecord(int n, const QString &rightLetter)
{
    const QuestionRecord question = QuestionFixtures::record(n, rightLetter);
    QStringList shown;
    // Fields before the right-answer field are shown behind two spaces; the right letter goes to
    // Text1 as is, matching the order of shownQuestion.
    for (int i = 0; i < QuestionRecord::RightAnswerField; ++i)
        shown << QStringLiteral("  ") + question.fields[i];
    shown << question.fields[QuestionRecord::RightAnswerField];
    return shown;
}

bool AmbrelOnPool::press(QPushButton *button)
{
    return form->pressIfReachable(button);
}
