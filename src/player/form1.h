// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/datafolder.h"
#include "questionfiles/questionpool.h"
#include "toolkit/form.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Toolkit {
class FileListBox;
}

namespace Ambrel {

// What a test must control, handed to the window when it is made: besides the messages and the
// program end, the random number of each pool draw; none: reseeded from the clock at each draw.
struct Seams : Toolkit::FormSeams
{
    QuestionFiles::QuestionPool::RandomSource random;
};

// Ambrel's one window: a random question from the pool with four letter buttons to answer it.
// It reads the pool and never writes anything.
class Form1 : public Toolkit::Form
{
    Q_OBJECT

public:
    explicit Form1(const QuestionFiles::DataFolder &data = QuestionFiles::DataFolder(),
        Seams seams = {}, QWidget *parent = nullptr);

    // Controls, named as in the layout table.
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QLineEdit *Text1;
    Toolkit::FileListBox *File1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label10, *Label11;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load(); // hides the pool list and the right letter, then shows a first question
    void loadit(); // draws a pool question into the labels and its right letter into Text1
    void Command1_Click(); // "A"
    void Command2_Click(); // "B"
    void Command3_Click(); // "C"
    void Command4_Click(); // "D"
    void Command5_Click(); // "STOP": ends the program
    void rcorrect(); // "CORRECT", then a new random question
    void wrong(); // "wrong"; the question stays

    void bindControls();
    void connectControls();
    // What the letter buttons do: compare their letter with the right letter in Text1.
    void answer(const QString &letter);

    QuestionFiles::DataFolder m_data;
    QuestionFiles::QuestionPool m_pool;
    QuestionFiles::QuestionPool::RandomSource m_random;
};

} // namespace Ambrel
