// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "authoring/layout.h"
#include "questionfiles/fieldreader.h"
#include "toolkit/filelistbox.h"
#include "toolkit/wrappingcheckbox.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

using QuestionFiles::FieldReader;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;
using QuestionFiles::Status;
using Toolkit::ControlRow;
using Toolkit::Form;

namespace Torvale {

namespace {

const QString SampleSetName = QStringLiteral("sample");

// The sample questions built into the program, in the question file format.
std::vector<QuestionRecord> sampleQuestions()
{
    QFile file(QStringLiteral(":/samples/sample"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    FieldReader reader(file);
    std::vector<QuestionRecord> questions;
    while (!reader.atEnd()) {
        QuestionRecord question;
        for (QString &field : question.fields)
            field = reader.readField();
        questions.push_back(question);
    }
    return questions;
}

} // namespace

// Without the data folder the author could save nothing, so a first start makes it, with a few
// questions to try the program on. A failure is told and the main menu opens all the same.
void Form1::Form_Load()
{
    const Result<bool> created = m_data.create();
    if (!created)
        showError(created.error());
    else if (created.value())
        writeSamples();
    stopit();
}

// Only into a data root made a moment ago, so that nothing of the user's is ever touched. The
// set is written in one append, as an import is.
void Form1::writeSamples()
{
    const std::vector<QuestionRecord> questions = sampleQuestions();
    const Status appended
        = m_sets.append(SampleSetName, QList<QuestionRecord>(questions.begin(), questions.end()));
    if (!appended) {
        showError(appended.error());
        return;
    }
    for (const QuestionRecord &question : questions) {
        if (const Result<int> added = m_pool.add(question); !added) {
            showError(added.error());
            return;
        }
    }
}

void Form1::stopit()
{
    setcount = 0;
    quizstart = 1;
    printcount = 0;
    printstart = 1;
    printnumber = 1;
    nextpage = 50;
    showScreen(Screen::MainMenu);
    File1->setPath(m_data.poolPath());
    File2->setPath(m_data.setsPath());
}

Form1::WindowState Form1::windowState() const
{
    return {setcount, quizstart, printcount, printstart, printnumber, nextpage, filename, setname};
}

// The screens table. The new set editor keeps the naming screen's heading Label12, the set
// editor the main menu's emblem Label1, as the screens they open from leave them.
QWidgetList Form1::controlsOf(Screen screen) const
{
    const QWidgetList letters {Command6, Command7, Command8, Command9};
    const QWidgetList randomLetters {Command19, Command20, Command21, Command22};
    const QWidgetList questionLabels {
        Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
    const QWidgetList boxes {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    switch (screen) {
    case Screen::MainMenu:
        return {Command1, Command2, Command3, Command4, Command5, Command24, Label1};
    case Screen::RandomQuiz:
        return QWidgetList {Command16, Command18} + randomLetters + questionLabels;
    case Screen::PoolEditor:
        return letters + QWidgetList {Command15, Command17} + randomLetters + questionLabels
            + QWidgetList {Label11, Label13} + boxes;
    case Screen::QuizPicker:
        return {Command14, File2, Label1};
    case Screen::SetQuiz:
        return letters + QWidgetList {Command15} + questionLabels;
    case Screen::SetNaming:
        return {Command13, Label12, Text11};
    case Screen::NewSetEditor:
        return QWidgetList {Check1, Command11, Command15, Label11, Label12, Label13} + letters
            + boxes;
    case Screen::EditPicker:
        return {Command23, File2, Label1};
    case Screen::SetEditor:
        return QWidgetList {Check1, Command11, Command15, Label1, Label11, Label13} + letters
            + boxes;
    case Screen::PrintPicker:
        return {Command25, File2, Label1};
    }
    return {};
}

// The new screen's controls are shown before the old ones are hidden, so that the focus, when
// its control goes, passes to the next control on the new screen.
void Form1::showScreen(Screen screen)
{
    const QWidgetList shown = controlsOf(screen);
    for (QWidget *widget : shown)
        widget->show();
    for (const ControlRow &row : controlLayout()) {
        QWidget *widget = control(row.name);
        if (!shown.contains(widget))
            widget->hide();
    }
    m_screen = screen;
}

void Form1::Command2_Click()
{
    showSetPicker(Screen::QuizPicker);
}

void Form1::Command3_Click()
{
    showScreen(Screen::SetNaming);
}

void Form1::Command4_Click()
{
    showSetPicker(Screen::EditPicker);
}

void Form1::Command5_Click()
{
    end();
}

void Form1::Command15_Click()
{
    stopit();
}

void Form1::Command18_Click()
{
    stopit();
}

void Form1::Command24_Click()
{
    showSetPicker(Screen::PrintPicker);
}

// An unreadable sets folder would show as an empty picker, as if there were no sets.
void Form1::showSetPicker(Screen picker)
{
    File2->refresh();
    showScreen(picker);
    if (!File2->readError().isEmpty())
        message(File2->readError());
}

bool Form1::onPickerOrNamingScreen() const
{
    switch (m_screen) {
    case Screen::QuizPicker:
    case Screen::EditPicker:
    case Screen::PrintPicker:
    case Screen::SetNaming:
        return true;
    default:
        return false;
    }
}

bool Form1::onEditorScreen() const
{
    return m_screen == Screen::PoolEditor || m_screen == Screen::NewSetEditor
        || m_screen == Screen::SetEditor;
}

// Keys come here only when the focused control leaves them, so letters typed into a text box
// stay typing. A to D answer on the quiz screens alone: on the editors they would press a
// letter button behind the author's back.
void Form1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && onPickerOrNamingScreen()) {
        stopit();
        return;
    }
    // Only the shown letters press: the random quiz's or the set quiz's.
    if (!onEditorScreen()
        && (pressLetterButton(event, {Command19, Command20, Command21, Command22})
            || pressLetterButton(event, {Command6, Command7, Command8, Command9})))
        return;
    Form::keyPressEvent(event);
}

} // namespace Torvale
