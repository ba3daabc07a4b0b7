// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/lockwait.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/result.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

namespace QuestionFiles {

// The question pool: a folder of files named 1, 2, 3 ..., each holding one question. The
// folder's pool files are the whole catalogue; any other file in it is left alone.
class QuestionPool
{
public:
    static constexpr int MaxQuestions = 32767;

    // Gives r in [0, 1) for one draw.
    using RandomSource = std::function<double()>;

    // A random number reseeded from the time of day, so that a draw depends on that alone.
    static double clockSeededRandom();

    struct DrawnQuestion
    {
        int number = 0; // the name of the pool file shown
        QuestionRecord record;
    };

    explicit QuestionPool(QString folder);

    // Sets how long an add waits for the pool's lock, which adds take on a file system that
    // cannot rename without replacing (a Windows share); tests wait briefly.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait.limit = wait; }
    // Sets how an add passes the time between two tries for the lock; a window keeps painting
    // meanwhile.
    void setLockPause(LockWait::Pause pause) { m_lockWait.pause = std::move(pause); }

    // How long and how a change waits for the pool's lock.
    const LockWait &lockWait() const { return m_lockWait; }

    QString folder() const { return m_folder; }
    QString pathOf(int number) const;

    // The numbers of the pool files, in ascending order. A missing folder holds none.
    Result<std::vector<int>> numbers() const;

    // How many questions the pool holds.
    Result<int> size() const;

    // Reads the pool file of that number: a regular file, not a link. A file of fewer than ten
    // lines gives empty fields for the missing ones.
    Result<QuestionRecord> read(int number) const;

    // Whether `count` more questions fit into the pool: "The question pool is full" otherwise.
    // Checked before a change of several files, so that it does not stop half-way.
    Status checkRoom(int count) const;

    // Adds a question under the smallest number not yet taken and gives that number. The file
    // appears whole or not at all, and no existing file is ever replaced, also when another
    // program adds at the same moment.
    Result<int> add(const QuestionRecord &record) const;

    // Removes the pool file of that number, as when taking back what an import added.
    Status remove(int number) const;

    // Draws a question: k = floor(N * r) + 1 among the N pool files in numeric order. A file
    // that vanished, cannot be read or is empty is passed over for a new draw among the rest; a
    // file of fewer than ten lines gives empty fields for the missing ones.
    Result<DrawnQuestion> draw(const RandomSource &random = clockSeededRandom) const;

    // The same draw among the pool files of a listing of the folder just taken (as listFolder
    // gives it), for a caller that lists the folder anyway: the folder is then read once.
    Result<DrawnQuestion> draw(
        const Result<QStringList> &listing, const RandomSource &random = clockSeededRandom) const;

private:
    // Gives the whole question written in the hidden file a number reserved for it.
    Result<int> fillReservedNumber(QFile &hidden) const;
    Result<DrawnQuestion> drawAmong(
        Result<std::vector<int>> numbers, const RandomSource &random) const;

    QString m_folder;
    LockWait m_lockWait;
};

} // namespace QuestionFiles
