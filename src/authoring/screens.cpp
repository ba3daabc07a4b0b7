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
    moveTo(Screen::MainMenu);
    File1->setPath(m_data.poolPath());
    File2->setPath(m_data.setsPath());
}

Form1::WindowState Form1::windowState() const
{
    return {setcount, quizstart, printcount, printstart, printnumber, nextpage, filename, setname};
}

// The screens table. Each screen but the main menu is entered by one move from one screen, and
// the steps of that move, as written, turn that screen into this one: the new set editor keeps
// the naming screen's heading Label12, the set editor the picker's emblem Label1. The order of
// the steps decides where the focus lands, so they stay in the order written, a show before a
// hide where it comes first.
QList<Form1::MoveStep> Form1::movesOnto(Screen screen) const
{
    const auto show = [](const QWidgetList &controls) { return MoveStep {true, controls}; };
    const auto hide = [](const QWidgetList &controls) { return MoveStep {false, controls}; };
    const QWidgetList menuButtons {Command1, Command2, Command3, Command4, Command5};
    const QWidgetList letters {Command6, Command7, Command8, Command9};
    const QWidgetList randomLetters {Command19, Command20, Command21, Command22};
    const QWidgetList questionLabels {
        Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
    const QWidgetList boxes {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    // buttonreset1's steps 1 and 3, which ebuttonreset1 takes too.
    const QList<MoveStep> editor {show({Check1}), hide({Command13}),
        show(QWidgetList {Command11, Command15} + letters + QWidgetList {Label11, Label13}),
        hide({Text11}), show(boxes)};
    switch (screen) {
    case Screen::MainMenu: {
        // stopit shows exactly the main menu's controls and hides every other control, in no
        // written order: they are taken in the layout table's stacking order, first row first,
        // each shown or hidden as it comes.
        const QWidgetList menu = menuButtons + QWidgetList {Command24, Label1};
        QList<MoveStep> steps;
        for (const ControlRow &row : controlLayout()) {
            QWidget *widget = control(row.name);
            steps.append(menu.contains(widget) ? show({widget}) : hide({widget}));
        }
        return steps;
    }
    case Screen::RandomQuiz: // rload
        return {hide(menuButtons), show(QWidgetList {Command16, Command18} + randomLetters),
            hide({Command24}), show(questionLabels)};
    case Screen::PoolEditor: // "Add" on the random quiz
        return {show({Command15}), hide({Command16}), show({Command17}), hide({Command18}),
            show(letters + QWidgetList {Label11, Label13}), hide({Text11}), show(boxes)};
    case Screen::QuizPicker: // "Load New Set"
        return {show({File2, Command14}), hide(menuButtons + QWidgetList {Command24})};
    case Screen::SetQuiz: // "OK" on the quiz picker, then loadfile
        return {hide({Command14, File2}), show(letters + QWidgetList {Command15} + questionLabels)};
    case Screen::SetNaming: // "Create New Set"
        return {hide({Label1}), show({Text11, Label12, Command13}),
            hide(menuButtons + QWidgetList {Command24})};
    case Screen::NewSetEditor: // "OK" on the naming screen: buttonreset1
        return editor;
    case Screen::EditPicker: // "Edit"
        return {show({File2}), hide(menuButtons), show({Command23}), hide({Command24})};
    case Screen::SetEditor: // "OK" on the edit picker, then ebuttonreset1
        return QList<MoveStep> {hide({Command23, File2})} + editor;
    case Screen::PrintPicker: // "Print"
        return {hide(menuButtons + QWidgetList {Command24}), show({Command25}), show({File2})};
    }
    return {};
}

void Form1::moveTo(Screen screen)
{
    for (const MoveStep &step : movesOnto(screen)) {
        for (QWidget *widget : step.controls)
            widget->setVisible(step.shown);
    }
    m_screen = screen;
}

void Form1::Command2_Click()
{
    showSetPicker(Screen::QuizPicker);
}

void Form1::Command3_Click()
{
    moveTo(Screen::SetNaming);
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

// An unreadable sets folder would show as an empty picker, as if there were no sets. Reading
// the list shows and hides nothing, so it may come before the move's first step.
void Form1::showSetPicker(Screen picker)
{
    File2->refresh();
    moveTo(picker);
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
