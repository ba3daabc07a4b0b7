// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "questionfiles/setname.h"
#include "toolkit/filelistbox.h"
#include "toolkit/messagesink.h"
#include "toolkit/wrappingcheckbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::Status;
namespace SetName = QuestionFiles::SetName;

namespace Torvale {

namespace {

// Whether the question can go both into the pool and into the set. Checked before either is
// written, so that a refusal of the second leaves no orphan question in the first.
Status checkRoomInPoolAndSet(const QuestionRecord &question, const QuestionPool &pool,
    const QuestionSets &sets, const QString &setName)
{
    if (const Result<QByteArray> bytes = question.toBytes(); !bytes)
        return bytes.error();
    if (const Status room = pool.checkRoom(1); !room)
        return room;
    return sets.checkRoom(setName, 1);
}

} // namespace

void Form1::Command13_Click()
{
    const QString name = Text11->text();
    if (name.isEmpty()) {
        message(QStringLiteral("Please Enter a File Name"));
        return;
    }
    if (!SetName::isAcceptable(name)) {
        showError(QuestionFileError::invalidSetName(name));
        return;
    }
    // A name typed in another Unicode form than a set's on disk stands for that set.
    const Result<QString> setName = m_sets.nameForTyped(name);
    if (!setName) {
        showError(setName.error());
        return;
    }
    // Starting a set empties any file of that name, and the naming screen may still show the
    // name of a set picked earlier: the author's questions must not go without a word.
    if (m_sets.exists(setName.value())
        && !messages().askYesNo(
            QStringLiteral("A set named %1 already exists. Replace it with an empty set?")
                .arg(setName.value())))
        return;
    Text11->setText(setName.value());
    buttonreset1();
}

// The set is started before the screen changes, so that a name the file system refuses leaves
// the author on the naming screen with the reason.
void Form1::buttonreset1()
{
    filename = Text11->text();
    if (const Status started = m_sets.start(filename); !started) {
        showError(started.error());
        return;
    }
    moveTo(Screen::NewSetEditor);
}

void Form1::Command23_Click()
{
    const QString picked = File2->fileName();
    if (picked.isEmpty()) {
        message(QStringLiteral("Please locate file on list"));
        return;
    }
    if (!m_sets.exists(picked)) {
        refusePickedSet(QuestionFileError::setMissing(picked));
        return;
    }
    Text11->setText(picked);
    ebuttonreset1();
}

void Form1::ebuttonreset1()
{
    moveTo(Screen::SetEditor);
}

void Form1::Command11_Click()
{
    if (rightAnswerGiven())
        setsaveit();
}

// When the pool write fails, nothing goes to the set and Check1 stays checked, so that "Add"
// can simply be pressed again. When the set append fails after the pool took the question,
// Check1 is already unchecked and pressing "Add" again retries the set alone.
void Form1::setsaveit()
{
    setname = Text11->text();
    const QuestionRecord question = typedQuestion();
    if (Check1->isChecked()) {
        if (const Status room = checkRoomInPoolAndSet(question, m_pool, m_sets, setname); !room) {
            showError(room.error());
            return;
        }
        if (!randsaveit())
            return;
    }
    if (const Status appended = m_sets.append(setname, question); !appended) {
        showError(appended.error());
        return;
    }
    message(QStringLiteral("Question Saved"));
}

} // namespace Torvale
