// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QByteArray>
#include <QFile>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <vector>

namespace QuestionFiles {

// The hidden file in the pool folder in which an import of many questions names each number
// before it renames a question to it, so that the numbers an unfinished import may have taken
// are known after a kill or a power cut. Each entry also holds the size and checksum of the
// question's bytes: a file under that number is this import's only when they match, so another
// program's question that got a number the journal names is never taken for it.
//
// Its name is the prefix and 16 hexadecimal digits, a form the clean-up of leftovers does not
// know: that clean-up removes a crash's hidden files after an hour, when this file must stay
// until an import is taken back.
class ImportJournal
{
public:
    static constexpr QLatin1String Prefix {".import-journal-"};

    struct Entry
    {
        int number = 0;
        qint64 size = 0;
        QByteArray checksum; // hexadecimal, as checksumOf gives it
    };

    // The checksum an entry records of a question's bytes.
    static QByteArray checksumOf(const QByteArray &bytes);

    // Creates an empty journal in the folder, on the disk with the folder's entry for it.
    Status create(const QString &folder);
    // The name of the hidden file the import writes its question `index` to before its rename:
    // the form of a new question's hidden file, its digits starting with the journal's first
    // eight, so that what a kill left of them is known too.
    QString hiddenQuestionDigits(int index) const;
    // The hidden question files in the folder that belong to the journal at `path`.
    static QStringList hiddenQuestionsOf(const QString &path);

    // Adds the entries and puts them on the disk, before any of their numbers is renamed to.
    Status record(const std::vector<Entry> &entries);
    // Removes the journal; the caller syncs the folder.
    Status remove();
    QString path() const { return m_file.fileName(); }
    bool isOpen() const { return m_file.isOpen(); }

    // The journals in the folder, by path; none when the folder is not there.
    static Result<QStringList> find(const QString &folder);
    // The entries of a journal. A last line cut short by a crash is no entry.
    static Result<std::vector<Entry>> read(const QString &path);

private:
    QFile m_file;
};

} // namespace QuestionFiles
