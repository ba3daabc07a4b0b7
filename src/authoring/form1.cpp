// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"

#include "authoring/layout.h"
#include "questionfiles/windows1252.h"
#include "toolkit/filelistbox.h"
#include "toolkit/messagesink.h"
#include "toolkit/wrappingcheckbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using Toolkit::FileListBox;
using Toolkit::Form;
using Toolkit::WrappingCheckBox;

namespace Torvale {

// Member initialisers run in declaration order: the Form base, then m_data, m_pool and m_sets, and
// only then m_seams. So m_sets reads seams.setWriter before m_seams moves seams away. If m_seams
// were declared above m_sets, m_sets would be handed a moved-from writer.
Form1::Form1(const DataFolder &data, Seams seams, QWidget *parent)
    : Form(WindowLayout, controlLayout(), seams, parent)
    , m_data(data)
    , m_pool(data.poolPath())
    , m_sets(data.setsPath(), seams.setWriter)
    , m_seams(std::move(seams))
{
    // The empty random source is replaced once here, so every later m_pool.draw gets a callable
    // without checking again.
    if (!m_seams.random)
        m_seams.random = QuestionPool::clockSeededRandom;
    // Both files pause through m_busyWait while they wait for another program's lock. The lambda
    // captures this, but it is only stored in m_pool and m_sets, which are members and die with
    // the window.
    const auto pause = [this](std::chrono::milliseconds duration) { m_busyWait.pause(duration); };
    m_pool.setLockWait(m_seams.lockWait);
    m_pool.setLockPause(pause);
    m_sets.setLockWait(m_seams.lockWait);
    m_sets.setLockPause(pause);
    // bindControls must come first: connectControls and tieAnswerLabels use the pointers it fills,
    // and before it runs they are unset.
    bindControls();
    connectControls();
    // The tab order lists every button, text box, file list and the check box. moveTo relies on
    // it: when a control is hidden, its focus passes to the next control in this order that is
    // showing.
    setControlTabOrder({"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
        "Command7", "Command8", "Command9", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
        "Text7", "Text8", "Text9", "File1", "Text10", "Command11", "File2", "Text11", "Command13",
        "Command14", "Command15", "Check1", "Command16", "Command18", "Command19", "Command20",
        "Command21", "Command22", "Command17", "Command23", "Command24", "Command25"});
    // The random quiz's letters and the set quiz's; the editors cover the labels with their boxes.
    tieAnswerLabels({{"Command19", "Label7"}, {"Command20", "Label8"}, {"Command21", "Label9"},
        {"Command22", "Label10"}, {"Command6", "Label7"}, {"Command7", "Label8"},
        {"Command8", "Label9"}, {"Command9", "Label10"}});
    // Form_Load comes last because it ends in stopit, which moves screens and sets the paths of
    // File1 and File2, so every control must already be bound and connected.
    Form_Load();
}

Form1::~Form1() = default;

void Form1::bindButtons()
{
    // Each name must match a row of the layout table, since the control is fetched by that name.
    const auto button = [this](const char *name) { return control<QPushButton>(name); };
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    Command4 = button("Command4");
    Command5 = button("Command5");
    Command6 = button("Command6");
    Command7 = button("Command7");
    Command8 = button("Command8");
    Command9 = button("Command9");
    Command11 = button("Command11");
    Command13 = button("Command13");
    Command14 = button("Command14");
    Command15 = button("Command15");
    Command16 = button("Command16");
    Command17 = button("Command17");
    Command18 = button("Command18");
    Command19 = button("Command19");
    Command20 = button("Command20");
    Command21 = button("Command21");
    Command22 = button("Command22");
    Command23 = button("Command23");
    Command24 = button("Command24");
    Command25 = button("Command25");
}

void Form1::bindControls()
{
    bindButtons();
    const auto textBox = [this](const char *name) { return control<QLineEdit>(name); };
    const auto label = [this](const char *name) { return control<QLabel>(name); };
    Text1 = textBox("Text1");
    Text2 = textBox("Text2");
    Text3 = textBox("Text3");
    Text4 = textBox("Text4");
    Text5 = textBox("Text5");
    Text6 = textBox("Text6");
    Text7 = textBox("Text7");
    Text8 = textBox("Text8");
    Text9 = textBox("Text9");
    Text10 = textBox("Text10");
    Text11 = textBox("Text11");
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
    Label12 = label("Label12");
    Label13 = label("Label13");
    Check1 = control<WrappingCheckBox>("Check1");
    File1 = control<FileListBox>("File1");
    File2 = control<FileListBox>("File2");
}

void Form1::connectControls()
{
    // The table covers the same 23 buttons that bindButtons fills, each paired with its click
    // handler.
    const std::pair<QPushButton *, void (Form1::*)()> handlers[] = {
        {Command1, &Form1::Command1_Click},
        {Command2, &Form1::Command2_Click},
        {Command3, &Form1::Command3_Click},
        {Command4, &Form1::Command4_Click},
        {Command5, &Form1::Command5_Click},
        {Command6, &Form1::Command6_Click},
        {Command7, &Form1::Command7_Click},
        {Command8, &Form1::Command8_Click},
        {Command9, &Form1::Command9_Click},
        {Command11, &Form1::Command11_Click},
        {Command13, &Form1::Command13_Click},
        {Command14, &Form1::Command14_Click},
        {Command15, &Form1::Command15_Click},
        {Command16, &Form1::Command16_Click},
        {Command17, &Form1::Command17_Click},
        {Command18, &Form1::Command18_Click},
        {Command19, &Form1::Command19_Click},
        {Command20, &Form1::Command20_Click},
        {Command21, &Form1::Command21_Click},
        {Command22, &Form1::Command22_Click},
        {Command23, &Form1::Command23_Click},
        {Command24, &Form1::Command24_Click},
        {Command25, &Form1::Command25_Click},
    };
    // The clicked signal carries a bool that the handlers do not take; Qt lets a slot have fewer
    // arguments than the signal, so the argument is dropped.
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
}

void Form1::message(const QString &text)
{
    messages().showMessage(text);
}

void Form1::showError(const QuestionFileError &error)
{
    // Only the error's message text reaches the author, through the same modal box as any other
    // message.
    message(error.message());
}

std::array<QLabel *, 9> Form1::fieldLabels() const
{
    // The order follows the record's fields. Fields 0 to 4 are the question lines in Label2 to
    // Label6, and fields 5 to 8 are answers A to D in Label7 to Label10. The right letter has no
    // label, so the array holds nine.
    return {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
}

void Form1::showField(int slot, const QString &field)
{
    // Any other slot indexes the nine labels directly, so it must lie between 0 and 8. For
    // example, slot 5 lands in fieldLabels()[5], which is Label7, shown as "  " followed by answer
    // A.
    if (slot == QuestionRecord::RightAnswerField)
        Text10->setText(field);
    else
        fieldLabels()[std::size_t(slot)]->setText(QStringLiteral("  ") + field);
}

bool Form1::rightAnswerGiven()
{
    // Only emptiness is checked; any non-empty text in Text10 lets the save go ahead.
    if (!Text10->text().isEmpty())
        return true;
    message(QStringLiteral("Must Enter Correct ANSWER"));
    return false;
}

QuestionRecord Form1::typedQuestion() const
{
    // The boxes are in field order: Text1 to Text5 hold the lines, Text6 to Text9 the answers, and
    // Text10 the right letter.
    const QLineEdit *const boxes[]
        = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    QuestionRecord question;
    for (int i = 0; i < QuestionRecord::FieldCount; ++i)
        question.fields[i] = boxes[i]->text();
    // The right answer is overwritten with the upper-cased Text10, so a typed "b" is stored as
    // "B". That matches what the letter buttons later compare against and put into Text10.
    question.fields[QuestionRecord::RightAnswerField]
        = QuestionFiles::Windows1252::upperCase(Text10->text());
    return question;
}

// Pressing a letter while writing a question sets the right answer. Comparing it instead, as
// on the quiz screens, would on a match put another question's letter into Text10 and
// silently spoil the author's next "Add".
bool Form1::putLetterIfEditing(const QString &letter)
{
    // On the quiz screens this returns false, and the caller compares the letter instead.
    if (!onEditorScreen())
        return false;
    Text10->setText(letter);
    return true;
}

} // namespace Torvale
