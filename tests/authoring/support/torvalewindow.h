// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "authoring/form1.h"
#include "questionfiles/datafolder.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/questionsets.h"
#include "support/recordingmessagesink.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

class QAbstractButton;
class QLineEdit;

namespace Printing {
class PrinterPage;
}

// Torvale's window on a data folder of its own, with its messages recorded, its random numbers
// scripted, its program end counted instead of quitting and its PDF save dialog answered. A
// test writes the files and sets the seams it needs, calls open(), and then drives the window as
// a user would: clicks where a control is on show, and typing.
class TorvaleWindow
{
public:
    enum class DataRoot {
        Ready, // the data root with its sets and pool folders, empty
        Missing, // nothing yet: the window makes it as on a first start, or the test does
    };

    explicit TorvaleWindow(DataRoot root = DataRoot::Ready);

    // Makes the window, which loads at once, then shows and activates it. False when the
    // folders could not be made or the window did not become active.
    [[nodiscard]] bool open();

    // Seams, set before open(): each empty one means the real thing.
    bool recordMessages = true; // false: real message boxes
    QList<double> randomNumbers; // r of the next pool draws, first first; 0 once used up
    QuestionFiles::QuestionSets::Writer setWriter; // writes the bytes of each set append
    std::function<std::unique_ptr<Printing::PrinterPage>()> printer; // where printouts go
    QString pdfAnswer; // the path the PDF save dialog gives; empty: Cancel
    // How long a save waits for another program's lock.
    std::chrono::milliseconds lockWait = QuestionFiles::LockWait::DefaultLimit;

    // What the window did.
    RecordingMessageSink messages;
    QStringList suggestedPdfPaths; // what the PDF save dialog was offered
    int programEnds = 0;

    const QuestionFiles::DataFolder &data() const { return m_data; }
    QString setPath(const QString &name) const;
    // A folder of the test's own beside the data folder, made with it.
    QString scratchPath(const QString &name = {}) const;

    // Clicks the middle of the button as a user would: false, with a warning, when it is hidden,
    // another control lies there, or the click does not press it.
    [[nodiscard]] bool click(QAbstractButton *button);
    // Clicks the set of that name in the list File2: false when the list is not on show or does
    // not offer the set.
    [[nodiscard]] bool pickSet(const QString &name);
    // Types the question into Text1 to Text10, over what they held: false when a box is not on
    // show or does not take its whole field.
    [[nodiscard]] bool type(const QuestionFiles::QuestionRecord &question);
    // Sends a key to the control that has the focus, or to the window when none has.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // From the main menu, each false when a step could not be taken:
    // "Load New Set", the set, "OK".
    [[nodiscard]] bool loadSet(const QString &name);
    // "Create New Set", the name typed, "OK".
    [[nodiscard]] bool createSet(const QString &name);
    // "Edit", the set, "OK".
    [[nodiscard]] bool editSet(const QString &name);
    // "Print", the set (none when the name is empty), "OK".
    [[nodiscard]] bool printSet(const QString &name);
    // To a screen of screenNames(). The set quiz and the set editor are on the set PickedSet,
    // which the test writes; the new set editor is on NewSetName.
    [[nodiscard]] bool driveTo(const QString &screen);

    static const QString PickedSet;
    static const QString NewSetName;

    // What the question screens show: Label2 to Label10, then Text10.
    QStringList shownQuestion() const;
    // What the author's boxes hold: Text1 to Text10.
    QStringList typedQuestion() const;
    // The names of the controls on show, sorted.
    QStringList shownControls() const;

    Torvale::Form1 *operator->() const { return m_form.get(); }
    Torvale::Form1 &operator*() const { return *m_form; }

private:
    // Clicks the point of the target, given in its own coordinates: false, with a warning, when
    // the target is not on show there, on top.
    bool clickOn(const QWidget *target, QPoint point);
    // Clicks into the box and types the text over what it held: false when it cannot be
    // clicked or does not take the whole text.
    bool typeInto(QLineEdit *box, const QString &text);
    std::array<QLineEdit *, QuestionFiles::QuestionRecord::FieldCount> authorBoxes() const;

    QTemporaryDir m_temp;
    QuestionFiles::DataFolder m_data;
    bool m_foldersMade = false;
    std::unique_ptr<Torvale::Form1> m_form;
};

// The fields of the question as typedQuestion() lists them.
QStringList fieldsOf(const QuestionFiles::QuestionRecord &question);
