#include "authoring/form1.h"
#include "authoring/layout.h"
#include "questionfiles/fieldreader.h"
#include "toolkit/filelistbox.h"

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

    const QWidgetList mainMenu {
        Command1, Command2, Command3, Command4, Command5, Command24, Label1};
    for (const ControlRow &row : controlLayout()) {
        QWidget *widget = control(row.name);
        widget->setVisible(mainMenu.contains(widget));
    }

    File1->setPath(m_data.poolPath());
    File2->setPath(m_data.setsPath());
}

void Form1::Command2_Click()
{
    showSetPicker();
    Command14->show();
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5, Command24})
        button->hide();
}

void Form1::Command3_Click()
{
    Label1->hide();
    Text11->show();
    Label12->show();
    Command13->show();
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5, Command24})
        button->hide();
}

void Form1::Command4_Click()
{
    showSetPicker();
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5})
        button->hide();
    Command23->show();
    Command24->hide();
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
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5, Command24})
        button->hide();
    Command25->show();
    showSetPicker();
}

// An unreadable sets folder would show as an empty picker, as if there were no sets.
void Form1::showSetPicker()
{
    File2->refresh();
    File2->show();
    if (!File2->readError().isEmpty())
        message(File2->readError());
}

bool Form1::onPickerOrNamingScreen() const
{
    return !Command14->isHidden() || !Command23->isHidden() || !Command25->isHidden()
        || !Command13->isHidden();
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
