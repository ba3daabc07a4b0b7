// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace QuestionFiles {

// Why a file operation failed, with the message the windows show for it.
class QuestionFileError
{
public:
    enum class Kind {
        CannotRead, // a file or folder could not be read
        FileMissing, // a file to be read is not there
        CannotWrite, // a file could not be written; nothing was changed
        CannotCreateFolder, // a folder of the data root could not be created
        Unencodable, // a field holds a character the question files cannot store
        PoolEmpty, // the pool holds no readable question
        PoolFull, // the pool already holds the most questions it can
        SetFull, // the set already holds the most lines it can
        SetMissing, // the named set is not (or no longer) in the sets folder
        InvalidSetName, // the typed name is not a plain file name
    };

    static QuestionFileError cannotRead(const QString &path, const QString &reason);
    static QuestionFileError fileMissing(const QString &path, const QString &reason);
    static QuestionFileError cannotWrite(const QString &path, const QString &reason);
    static QuestionFileError cannotCreateFolder(const QString &path, const QString &reason);
    static QuestionFileError unencodable(const QString &character, const QString &where);
    static QuestionFileError poolEmpty();
    static QuestionFileError poolFull();
    static QuestionFileError setFull(const QString &name);
    static QuestionFileError setMissing(const QString &name);
    static QuestionFileError invalidSetName(const QString &name);

    Kind kind() const { return m_kind; }
    // The file or folder concerned, with native separators; the set's name for set errors.
    QString path() const { return m_path; }
    // The system's reason, or for an unencodable field the character refused.
    QString reason() const { return m_reason; }
    // The text shown to the user.
    QString message() const;

private:
    QuestionFileError(Kind kind, QString path, QString reason);

    Kind m_kind;
    QString m_path;
    QString m_reason;
};

} // namespace QuestionFiles
