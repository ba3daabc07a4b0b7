// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/lockwait.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/result.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace QuestionFiles {

// The question sets: files in the sets folder, named by the author, holding question records
// back to back. Question k starts at field 10(k - 1) + 1.
class QuestionSets
{
public:
    static constexpr int MaxFields = 32767;

    // Writes bytes to the file like QFile::write: the number written, or -1 on failure. Tests
    // replace it to make a write fail part-way.
    using Writer = std::function<qint64(QFile &file, const char *data, qint64 size)>;

    // How long a change of a set waits for another program to let the set go.
    static constexpr std::chrono::milliseconds DefaultLockWait = LockWait::DefaultLimit;

    explicit QuestionSets(QString folder, Writer writer = {});

    // Sets how long a change waits for the set's lock; tests wait briefly.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait.limit = wait; }
    // Sets how a change passes the time between two tries for the lock; a window keeps
    // painting meanwhile.
    void setLockPause(LockWait::Pause pause) { m_lockWait.pause = std::move(pause); }

    QString folder() const { return m_folder; }
    QString pathOf(const QString &name) const;

    // Whether a set of that name is in the sets folder: a regular file, not a link.
    bool exists(const QString &name) const;

    // The names of the sets, unsorted: the files a picker may show.
    Result<QStringList> names() const;

    // The set a typed name stands for: the set whose name has the same NFC form (one name may
    // be typed in two Unicode forms), or else the typed name in NFC form, for a new set.
    Result<QString> nameForTyped(const QString &typed) const;

    // Starts the set as an empty file, replacing a set of that name, under the set's lock.
    Status start(const QString &name) const;

    // Appends the questions at the set's end in one write under the set's lock, creating the
    // set when it is missing: all land or none. On failure only this append's own bytes are
    // taken back. A last line without its line end is ended first.
    Status append(const QString &name, const QList<QuestionRecord> &records) const;
    Status append(const QString &name, const QuestionRecord &record) const;

    // The number of fields of the set, at most MaxFields: a longer set (made by hand) counts as
    // its first MaxFields fields.
    Result<int> countFields(const QString &name) const;

    // The fields start to start + 9 of the set, reading no further than field `count`: a list
    // of up to ten fields for the caller's slots 0 to 9. Empty when count is 0 or less.
    Result<QStringList> readWindow(const QString &name, int count, int start) const;

    // The whole set in one pass, at most MaxFields fields.
    Result<QStringList> readFields(const QString &name) const;

    // The whole set as questions; a last question cut short gets empty fields for the missing
    // ones.
    Result<QList<QuestionRecord>> readRecords(const QString &name) const;

    // Whether `count` more questions fit into the set, which may be missing (it then holds
    // none): "The set NAME is full" otherwise. Checked before a change of several files, so
    // that it does not stop half-way.
    Status checkRoom(const QString &name, int count) const;

private:
    // The append itself, with the set locked and opened.
    Status appendTo(QFile &file, const QString &path, const QString &name,
        const QByteArray &records, int fields) const;
    // Writes bytes through the writer, counting them in `written`; the error names `path`.
    Status writeAll(
        QFile &file, const QString &path, const QByteArray &bytes, qint64 &written) const;

    // Fields first to last of the set; nothing is opened when last < first.
    Result<QStringList> readRange(const QString &name, int first, int last) const;

    QString m_folder;
    Writer m_writer;
    LockWait m_lockWait;
};

} // namespace QuestionFiles
