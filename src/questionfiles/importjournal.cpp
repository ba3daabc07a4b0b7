// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importjournal.h"

#include "filesystem.h"
#include "folderentries.h"
#include "regularfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace QuestionFiles {

namespace {

// Accepts only the prefix followed by exactly HiddenNameDigits characters, each a digit or a
// lowercase letter a to f. An uppercase hexadecimal letter or any other length means the file is
// not a journal.
bool isJournalName(QStringView name)
{
    if (!name.startsWith(ImportJournal::Prefix)
        || name.size() != ImportJournal::Prefix.size() + FolderEntries::HiddenNameDigits)
        return false;
    // The length was checked first, so this slice holds exactly the digits.
    const QStringView digits = name.sliced(ImportJournal::Prefix.size());
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

// An entry's line: the number, the size and the checksum, between single spaces.
std::optional<ImportJournal::Entry> entryOfLine(const QByteArray &line)
{
    // For example, "12 345 0a1b" gives number 12, size 345 and checksum "0a1b". A doubled or
    // trailing space adds a part and rejects the line. The checksum text is taken as it stands.
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3)
        return std::nullopt;
    bool numberRead = false;
    bool sizeRead = false;
    ImportJournal::Entry entry {
        parts[0].toInt(&numberRead), parts[1].toLongLong(&sizeRead), parts[2]};
    // A field that is not a whole number, a number of zero or less, or a negative size makes the
    // line no entry. read() then skips it instead of failing.
    if (!numberRead || !sizeRead || entry.number <= 0 || entry.size < 0)
        return std::nullopt;
    return entry;
}

} // namespace

// The checksum is the first 8 bytes of the digest as 16 lowercase hexadecimal characters. It is
// compared as text with what entryOfLine read back.
QByteArray ImportJournal::checksumOf(const QByteArray &bytes)
{
    // 64 bits of SHA-256 tell one question's bytes from another's; the entries stay short.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).first(8).toHex();
}

Status ImportJournal::create(const QString &folder)
{
    // On failure, the error from createHiddenFile is returned unchanged.
    if (const Status created = FileSystem::createHiddenFile(m_file, folder, Prefix); !created)
        return created;
    // The folder is synced so that the journal's own entry survives a power cut. If the sync
    // fails, the file is removed so that no journal stays behind that the caller was told failed.
    if (const Status synced = FileSystem::syncFolder(folder); !synced) {
        m_file.remove();
        return synced;
    }
    return success();
}

namespace {

// The journal's first digits start each hidden question name. The remaining HiddenNameDigits minus
// this many digits hold the question's index.
constexpr int JournalDigitsInHiddenNames = 8;

// The first digits of the journal's name, which begin the names of its hidden question files.
QString journalDigits(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // `path` must name a journal, as find() returns or create() makes, so that the name holds the
    // prefix and at least eight more characters.
    return name.sliced(ImportJournal::Prefix.size(), JournalDigitsInHiddenNames);
}

} // namespace

QString ImportJournal::hiddenQuestionDigits(int index) const
{
    // The index is written in hexadecimal, padded with zeros to the remaining width. For example,
    // index 26 gives "1a" with leading zeros.
    return journalDigits(m_file.fileName())
        + QStringLiteral("%1").arg(index,
            FolderEntries::HiddenNameDigits - JournalDigitsInHiddenNames, 16, QLatin1Char('0'));
}

QStringList ImportJournal::hiddenQuestionsOf(const QString &path)
{
    const QFileInfo journal(path);
    const QDir folder = journal.dir();
    // The name filter only narrows the listing. isOwnHiddenName then keeps only names that have
    // the form of a new question's hidden file. Only the path is needed, so a journal left by a
    // killed run works too.
    const QString prefix = FolderEntries::NewQuestionPrefix + journalDigits(path);
    QStringList files;
    const QStringList names
        = folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (FolderEntries::isOwnHiddenName(name))
            files.append(folder.filePath(name));
    }
    return files;
}

Status ImportJournal::record(const std::vector<Entry> &entries)
{
    QByteArray lines;
    for (const Entry &entry : entries) {
        // One line per entry, such as "7 120 <checksum>", each ending in '\n'. read() relies on
        // that ending to drop a cut-short last line.
        lines += QByteArray::number(entry.number) + ' ' + QByteArray::number(entry.size) + ' '
            + entry.checksum + '\n';
    }
    for (qint64 written = 0; written < lines.size();) {
        // The lines go after those of earlier batches. A write that takes no bytes stops with the
        // file's error.
        const qint64 step = m_file.write(lines.constData() + written, lines.size() - written);
        if (step <= 0)
            return QuestionFileError::cannotWrite(m_file.fileName(), m_file.errorString());
        written += step;
    }
    // The sync comes before the caller renames any of these numbers. An empty list writes nothing
    // but still syncs.
    return FileSystem::syncToDisk(m_file, m_file.fileName());
}

Status ImportJournal::remove()
{
    // Closed first, so that the removal does not act on a file this object still holds open.
    m_file.close();
    const int error = FileSystem::tryRemoveFile(m_file.fileName());
    if (error != 0)
        return QuestionFileError::cannotWrite(m_file.fileName(), FileSystem::systemReason(error));
    return success();
}

Result<QStringList> ImportJournal::find(const QString &folder)
{
    // A folder that is not there has no journals and is not an error. A folder that is there but
    // cannot be read is an error.
    if (!QFileInfo::exists(folder))
        return QStringList {};
    if (const Status readable = FileSystem::checkReadableFolder(folder); !readable)
        return readable.error();
    const QDir dir(folder);
    QStringList journals;
    const QStringList names = dir.entryList(
        {Prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (isJournalName(name))
            journals.append(dir.filePath(name));
    }
    return journals;
}

Result<std::vector<ImportJournal::Entry>> ImportJournal::read(const QString &path)
{
    QFile file;
    if (const Status opened = RegularFile::openForReading(file, path); !opened)
        return opened.error();
    // The read error is checked, so that a failed read is not taken for an empty journal.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QuestionFileError::cannotRead(path, file.errorString());
    std::vector<Entry> entries;
    // "1 10 ab\n2 20 cd" splits into two parts and only the first is read. A file that ends in
    // '\n' leaves an empty last part, which is skipped.
    const QList<QByteArray> lines = bytes.split('\n');
    // The part after the last line end is a line that a crash cut short, or nothing.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (std::optional<Entry> entry = entryOfLine(lines[i]))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace QuestionFiles
