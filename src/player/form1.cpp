// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/form1.h"

#include "player/layout.h"
#include "toolkit/filelistbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionPool;
using Toolkit::FileListBox;
using Toolkit::Form;

namespace Ambrel {

// The random source is the one Seams gives when it gives one, otherwise
// QuestionPool::clockSeededRandom; m_pool takes the pool path from the constructor's own argument.
Form1::Form1(const DataFolder &data, Seams seams, QWidget *parent)
    : Form(WindowLayout, controlLayout(), seams, parent)
    , m_data(data)
    , m_pool(data.poolPath())
    , m_random(seams.random ? std::move(seams.random) : QuestionPool::clockSeededRandom)
{
    // Binding comes first: connectControls() and everything after it read the control pointers,
    // which hold no value until bindControls() sets them.
    bindControls();
    connectControls();
    setControlTabOrder(
        {"File1", "Command1", "Command2", "Command3", "Command4", "Text1", "Command5"});
    // Each letter button is paired with the answer label beside it in the layout table, Command1
    // with Label7 at 1440 and so on down.
    tieAnswerLabels({{"Command1", "Label7"}, {"Command2", "Label8"}, {"Command3", "Label9"},
        {"Command4", "Label10"}});
    // Last, because it uses the bound controls and the pool; when no question can be drawn,
    // loadit() reports why and calls end() while the window is still being built.
    Form_Load();
}

void Form1::bindControls()
{
    const auto button = [this](const char *name) { return control<QPushButton>(name); };
    const auto label = [this](const char *name) { return control<QLabel>(name); };
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    Command4 = button("Command4");
    Command5 = button("Command5");
    Text1 = control<QLineEdit>("Text1");
    File1 = control<FileListBox>("File1");
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label7 = label("Label7");
    Label8 = label("Label8");
    Label9 = label("Label9");
    Label10 = label("Label10");
    Label11 = label("Label11");
}

void Form1::connectControls()
{
    const std::pair<QPushButton *, void (Form1::*)()> handlers[] = {
        {Command1, &Form1::Command1_Click},
        {Command2, &Form1::Command2_Click},
        {Command3, &Form1::Command3_Click},
        {Command4, &Form1::Command4_Click},
        {Command5, &Form1::Command5_Click},
    };
    // With this as the context object, Qt drops each connection when the window is destroyed.
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
}

// The letter keys answer as the letter buttons do, so that nobody needs the mouse.
void Form1::keyPressEvent(QKeyEvent *event)
{
    if (!pressLetterButton(event, {Command1, Command2, Command3, Command4}))
        Form::keyPressEvent(event);
}

} // namespace Ambrel
