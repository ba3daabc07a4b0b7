// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/support/torvalewindow.h"

#include "authoring/layout.h"
#include "toolkit/filelistbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using QuestionFiles::QuestionRecord;
using Toolkit::ControlRow;
using Toolkit::FileListBox;

// The set driveTo opens for the set quiz and the set editor; pickSet fails unless the sets folder
// holds a set by this name.
const QString TorvaleWindow::PickedSet = QStringLiteral("algebra");
// Typed as the name of the new set when driveTo goes to the new set editor.
const QString TorvaleWindow::NewSetName = QStringLiteral("geography");

namespace {

// The control of the window that the widget is or belongs to, by name, for warnings.
QString controlName(const QWidget *widget, const QWidget *window)
{
    // Climbs from the widget to the ancestor that is a direct child of the window; a null widget,
    // or one outside the window, ends the climb at null and is named nothing.
    while (widget && widget->parentWidget() != window)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

} // namespace

// The data root sits in the temporary folder under quiz. With DataRoot::Missing only the scratch
// folder is made, so the sets and pool folders are left absent.
TorvaleWindow::TorvaleWindow(DataRoot root)
    : m_data(m_temp.filePath(QStringLiteral("quiz")))
{
    // Folders made beforehand keep the window from taking this for a first start.
    m_foldersMade = m_temp.isValid() && QDir().mkpath(scratchPath())
        && (root == DataRoot::Missing
            || (QDir().mkpath(m_data.setsPath()) && QDir().mkpath(m_data.poolPath())));
}

bool TorvaleWindow::open()
{
    // Without the folders no window is made, so every other call that needs the window must follow
    // a true open.
    if (!m_foldersMade) {
        qWarning("The folders of the test could not be made in %s", qPrintable(m_temp.path()));
        return false;
    }
    Torvale::Seams seams;
    // Messages are recorded only if recordMessages is set before open. The writer, lock wait and
    // printer are taken as they stand now, while the lambdas below read randomNumbers and
    // pdfAnswer when called, so those two can still change afterwards.
    if (recordMessages)
        seams.messages = &messages;
    seams.programEnd = [this] { ++programEnds; };
    // Each call uses up the next queued number; once the queue is empty every call gives 0.0.
    seams.random = [this] { return randomNumbers.isEmpty() ? 0.0 : randomNumbers.takeFirst(); };
    seams.setWriter = setWriter;
    seams.lockWait = lockWait;
    seams.printer = printer;
    seams.savePdfPath = [this](const QString &suggestedPath) {
        suggestedPdfPaths.append(suggestedPath);
        return pdfAnswer;
    };
    m_form = std::make_unique<Torvale::Form1>(m_data, std::move(seams));
    m_form->show();
    m_form->activateWindow();
    // True once the window is active, within QTest's default wait.
    return QTest::qWaitForWindowActive(m_form.get());
}

QString TorvaleWindow::setPath(const QString &name) const
{
    return m_data.setsPath() + QLatin1Char('/') + name;
}

QString TorvaleWindow::scratchPath(const QString &name) const
{
    return m_temp.filePath(QStringLiteral("scratch/") + name);
}

bool TorvaleWindow::clickOn(const QWidget *target, QPoint point)
{
    // The click lands only if the topmost widget at that point is the target itself, so even a
    // child of the target counts as lying over it. The event goes to the window, so Qt routes it
    // as it would a real click.
    const QPoint windowPoint = target->mapTo(m_form.get(), point);
    const QWidget *there = m_form->childAt(windowPoint);
    if (there != target) {
        const QString name = controlName(target, m_form.get());
        if (target->isVisible()) {
            qWarning("%s cannot be clicked: %s lies over it", qPrintable(name),
                qPrintable(controlName(there, m_form.get())));
        } else {
            qWarning("%s cannot be clicked: it is not on show", qPrintable(name));
        }
        return false;
    }
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, windowPoint);
    return true;
}

bool TorvaleWindow::click(QAbstractButton *button)
{
    if (!button) {
        qWarning("No such button to click");
        return false;
    }
    // True only if clicked was emitted during this click; a disabled button takes the press but
    // does not emit it. The connection is dropped before returning so no later click writes to
    // this flag.
    bool pressed = false;
    const QMetaObject::Connection watch
        = QObject::connect(button, &QAbstractButton::clicked, [&pressed] { pressed = true; });
    const bool clicked = clickOn(button, button->rect().center());
    QObject::disconnect(watch);
    if (clicked && !pressed) {
        qWarning("%s did not press when clicked%s", qPrintable(button->objectName()),
            button->isEnabled() ? "" : ": it is disabled");
    }
    return pressed;
}

bool TorvaleWindow::pickSet(const QString &name)
{
    FileListBox *list = m_form->File2;
    // Looks for the first row of the first column whose text equals name exactly, case included.
    const QModelIndexList found = list->model()->match(
        list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    if (found.isEmpty()) {
        qWarning("File2 does not offer the set %s", qPrintable(name));
        return false;
    }
    // Scrolled into view first, since a row outside the viewport cannot be clicked; success also
    // needs File2 to report the picked name afterwards.
    list->scrollTo(found.first());
    return clickOn(list->viewport(), list->visualRect(found.first()).center())
        && list->fileName() == name;
}

bool TorvaleWindow::typeInto(QLineEdit *box, const QString &text)
{
    if (!clickOn(box, box->rect().center()))
        return false;
    box->clear();
    // What a keyboard has is typed key by key; other characters arrive as an input method
    // composes them.
    qsizetype next = 0;
    while (next < text.size()) {
        // Characters up to 0xff go in as key clicks; each run of higher code units is committed at
        // once, so both halves of a surrogate pair stay in one commit. For "aΩβb", a and b are key
        // clicks and Ωβ arrives as one commit.
        if (text.at(next).unicode() <= 0xff) {
            QTest::keyClick(box, char(text.at(next).unicode()));
            ++next;
            continue;
        }
        qsizetype end = next;
        while (end < text.size() && text.at(end).unicode() > 0xff)
            ++end;
        QInputMethodEvent composed;
        composed.setCommitString(text.mid(next, end - next));
        QCoreApplication::sendEvent(box, &composed);
        next = end;
    }
    // Catches any character the box dropped or changed on the way.
    if (box->text() != text) {
        qWarning("%s did not take all of \"%s\"", qPrintable(box->objectName()), qPrintable(text));
        return false;
    }
    return true;
}

std::array<QLineEdit *, QuestionRecord::FieldCount> TorvaleWindow::authorBoxes() const
{
    // In field order: Text1 takes field 0 of a record and Text10 field 9.
    return {m_form->Text1, m_form->Text2, m_form->Text3, m_form->Text4, m_form->Text5,
        m_form->Text6, m_form->Text7, m_form->Text8, m_form->Text9, m_form->Text10};
}

bool TorvaleWindow::type(const QuestionRecord &question)
{
    const auto boxes = authorBoxes();
    // Stops at the first box that fails; the boxes before it keep what was typed.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!typeInto(boxes[i], question.fields[i]))
            return false;
    }
    return true;
}

void TorvaleWindow::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : m_form.get(), key, modifiers);
}

bool TorvaleWindow::loadSet(const QString &name)
{
    // Each step runs only if the one before succeeded, from the main menu through the quiz picker.
    return click(m_form->Command2) && pickSet(name) && click(m_form->Command14);
}

bool TorvaleWindow::createSet(const QString &name)
{
    return click(m_form->Command3) && typeInto(m_form->Text11, name) && click(m_form->Command13);
}

bool TorvaleWindow::editSet(const QString &name)
{
    return click(m_form->Command4) && pickSet(name) && click(m_form->Command23);
}

bool TorvaleWindow::printSet(const QString &name)
{
    // With an empty name nothing is picked and Command25 acts on whatever File2 already holds.
    return click(m_form->Command24) && (name.isEmpty() || pickSet(name))
        && click(m_form->Command25);
}

bool TorvaleWindow::driveTo(const QString &screen)
{
    // Expects the window to be on the main menu, which is why main menu itself needs no clicks.
    Torvale::Form1 &f = *m_form;
    if (screen == QLatin1String("main menu"))
        return true;
    if (screen == QLatin1String("random quiz"))
        return click(f.Command1);
    if (screen == QLatin1String("pool editor"))
        return click(f.Command1) && click(f.Command16);
    if (screen == QLatin1String("quiz picker"))
        return click(f.Command2);
    if (screen == QLatin1String("set quiz"))
        return loadSet(PickedSet);
    if (screen == QLatin1String("set naming"))
        return click(f.Command3);
    if (screen == QLatin1String("new set editor"))
        return createSet(NewSetName);
    if (screen == QLatin1String("edit picker"))
        return click(f.Command4);
    if (screen == QLatin1String("set editor"))
        return editSet(PickedSet);
    if (screen == QLatin1String("print picker"))
        return click(f.Command24);
    qWarning("No screen is called %s", qPrintable(screen));
    return false;
}

QStringList TorvaleWindow::shownQuestion() const
{
    // Ten entries in field order: Label2 to Label10 for fields 0 to 8, then Text10 for the right
    // letter.
    QStringList shown;
    for (const QLabel *label : {m_form->Label2, m_form->Label3, m_form->Label4, m_form->Label5,
             m_form->Label6, m_form->Label7, m_form->Label8, m_form->Label9, m_form->Label10})
        shown.append(label->text());
    shown.append(m_form->Text10->text());
    return shown;
}

QStringList TorvaleWindow::typedQuestion() const
{
    QStringList typed;
    for (const QLineEdit *box : authorBoxes())
        typed.append(box->text());
    return typed;
}

QStringList TorvaleWindow::shownControls() const
{
    QStringList shown;
    for (const ControlRow &row : Torvale::controlLayout()) {
        // isHidden is true only for controls hidden explicitly, so the list does not depend on
        // whether the window itself is on show. Sorted to match screenControls.
        if (!m_form->control(row.name)->isHidden())
            shown.append(QLatin1String(row.name));
    }
    shown.sort();
    return shown;
}

QStringList fieldsOf(const QuestionRecord &question)
{
    return QStringList(question.fields.begin(), question.fields.end());
}
