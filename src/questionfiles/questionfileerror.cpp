// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/questionfileerror.h"

#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"

#include <QDir>

namespace QuestionFiles {

QuestionFileError::QuestionFileError(Kind kind, QString path, QString reason)
    : m_kind(kind)
    , m_path(std::move(path))
    , m_reason(std::move(reason))
{ }

QuestionFileError QuestionFileError::cannotRead(const QString &path, const QString &reason)
{
    // Shown with native separators, so on Windows "C:/data/1" reads "C:\data\1" in the message.
    return {Kind::CannotRead, QDir::toNativeSeparators(path), reason};
}

QuestionFileError QuestionFileError::fileMissing(const QString &path, const QString &reason)
{
    return {Kind::FileMissing, QDir::toNativeSeparators(path), reason};
}

QuestionFileError QuestionFileError::cannotWrite(const QString &path, const QString &reason)
{
    return {Kind::CannotWrite, QDir::toNativeSeparators(path), reason};
}

QuestionFileError QuestionFileError::cannotCreateFolder(const QString &path, const QString &reason)
{
    return {Kind::CannotCreateFolder, QDir::toNativeSeparators(path), reason};
}

QuestionFileError QuestionFileError::unencodable(const QString &character, const QString &where)
{
    // Arguments swap places: the field description fills the path slot and the character the
    // reason, so unencodable("U+0007", "answer A") reads "Cannot save "U+0007" in answer A."
    return {Kind::Unencodable, where, character};
}

QuestionFileError QuestionFileError::poolEmpty()
{
    // Neither path nor reason is set; the message for this kind uses neither.
    return {Kind::PoolEmpty, {}, {}};
}

QuestionFileError QuestionFileError::poolFull()
{
    return {Kind::PoolFull, {}, {}};
}

QuestionFileError QuestionFileError::setFull(const QString &name)
{
    // The set's name is kept as given, without separator conversion, since it is a name rather
    // than a path.
    return {Kind::SetFull, name, {}};
}

QuestionFileError QuestionFileError::setMissing(const QString &name)
{
    return {Kind::SetMissing, name, {}};
}

QuestionFileError QuestionFileError::invalidSetName(const QString &name)
{
    return {Kind::InvalidSetName, name, {}};
}

QString QuestionFileError::message() const
{
    // Every Kind has its case and there is no default, so a compiler warning can flag a Kind added
    // later and left out here.
    switch (m_kind) {
    case Kind::CannotRead:
    // FileMissing shares the read text, yet its own kind lets callers such as set reading turn it
    // into a missing-set error.
    case Kind::FileMissing:
        return QStringLiteral("Could not read %1: %2").arg(m_path, m_reason);
    case Kind::CannotWrite:
        return QStringLiteral("Could not save %1: %2").arg(m_path, m_reason);
    case Kind::CannotCreateFolder:
        return QStringLiteral("Could not create %1: %2").arg(m_path, m_reason);
    case Kind::Unencodable:
        return QStringLiteral("Cannot save \"%1\" in %2.").arg(m_reason, m_path);
    case Kind::PoolEmpty:
        return QStringLiteral("There are no questions in the pool yet.");
    case Kind::PoolFull:
        return QStringLiteral("The question pool is full (%1 questions).")
            .arg(QuestionPool::MaxQuestions);
    case Kind::SetFull:
        // The count goes in as text so that both placeholders fill in one call: "The set quiz is
        // full (N lines)."
        return QStringLiteral("The set %1 is full (%2 lines).")
            .arg(m_path, QString::number(QuestionSets::MaxFields));
    case Kind::SetMissing:
        return QStringLiteral("The set %1 is no longer in the sets folder.").arg(m_path);
    case Kind::InvalidSetName:
        return QStringLiteral("Please Enter a valid File Name");
    }
    // Reached only for a value outside the enum.
    Q_UNREACHABLE();
}

} // namespace QuestionFiles
