#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "filelistbox.h"
#include "form1.h"
#include "layout.h"
#include "messagesink.h"
#include "wrappingcheckbox.h"

namespace Torvale {

void Form1::Form_Load()
{
    stopit();
}

void Form1::stopit()
{
    setcount = 0;
    quizstart = 1;
    printcount = 0;
    printstart = 1;
    printnumber = 1;
    nextpage = 50;

    const QWidgetList mainMenu { Command1, Command2, Command3, Command4, Command5, Command24, Label1 };
    for (const ControlSpec &spec : controlLayout()) {
        QWidget *widget = control(spec.name);
        widget->setVisible(mainMenu.contains(widget));
    }

    File1->setPath(m_data.poolPath());
    File2->setPath(m_data.setsPath());
}

void Form1::Command2_Click()
{
    File2->refresh();
    File2->show();
    Command14->show();
    for (QPushButton *button : { Command1, Command2, Command3, Command4, Command5, Command24 })
        button->hide();
}

void Form1::Command3_Click()
{
    Label1->hide();
    Text11->show();
    Label12->show();
    Command13->show();
    for (QPushButton *button : { Command1, Command2, Command3, Command4, Command5, Command24 })
        button->hide();
}

void Form1::Command4_Click()
{
    File2->refresh();
    File2->show();
    for (QPushButton *button : { Command1, Command2, Command3, Command4, Command5 })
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
    for (QPushButton *button : { Command1, Command2, Command3, Command4, Command5, Command24 })
        button->hide();
    Command25->show();
    File2->refresh();
    File2->show();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    Form::keyPressEvent(event);
}

} // namespace Torvale
