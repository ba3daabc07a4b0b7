// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/questionsets.h"

#include "filesystem.h"
#include "folderentries.h"
#include "folderlock.h"
#include "questionfiles/fieldreader.h"
#include "questionfiles/folderlisting.h"
#include "questionfiles/setname.h"
#include "regularfile.h"

#include <QFileInfo>
#include <tuple>

namespace QuestionFiles {

namespace {

qint64 writeToFile(QFile &file, const char *data, qint64 size)
{
    return file.write(data, size);
}

// Opens a set for reading; a missing set is reported by name, since the list it was picked
// from may be older than the folder.
Status openForReading(QFile &file, const QString &path, const QString &name)
{
    const Status opened = RegularFile::openForReading(file, path);
    if (!opened && opened.error().kind() == QuestionFileError::Kind::FileMissing)
        return QuestionFileError::setMissing(name);
    return opened;
}

// Takes back an append's own bytes: under the lock they are the set's last ones. Should a
// program that broke the lock have written behind them, nothing is cut.
void takeBack(QFile &file, const QString &path, qint64 oldSize, qint64 written)
{
    const Result<qint64> size = RegularFile::currentSize(file, path);
    if (written > 0 && size && size.value() == oldSize + written)
        file.resize(oldSize);
}

} // namespace

QuestionSets::QuestionSets(QString folder, Writer writer)
    : m_folder(std::move(folder))
    , m_writer(writer ? std::move(writer) : Writer(writeToFile))
{ }

QString QuestionSets::pathOf(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

bool QuestionSets::exists(const QString &name) const
{
    const QFileInfo info(pathOf(name));
    return SetName::staysInFolder(name) && info.isFile() && !info.isSymLink();
}

Result<QStringList> QuestionSets::names() const
{
    return listFolder(m_folder);
}

Result<QString> QuestionSets::nameForTyped(const QString &typed) const
{
    const QString form = typed.normalized(QString::NormalizationForm_C);
    const Result<QStringList> listed = names();
    if (!listed)
        return listed.error();
    // The exact name first: two sets may differ only in their Unicode form.
    if (listed.value().contains(typed))
        return typed;
    for (const QString &name : listed.value()) {
        if (name.normalized(QString::NormalizationForm_C) == form)
            return name;
    }
    return form;
}

Status QuestionSets::start(const QString &name) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::invalidSetName(name);
    const QString path = pathOf(name);
    FolderLock lock = FolderLock::forSet(m_folder, name, m_lockWait);
    if (Status locked = lock.lock(path); !locked)
        return locked;
    if (RegularFile::isOtherThanRegular(path))
        return QuestionFileError::cannotWrite(path, RegularFile::notRegularReason());
    FolderEntries::removeLeftovers(m_folder);

    // A short hidden name renamed over the set: the set's own name may leave no room for more.
    // Its errors are told as errors of the set.
    QFile file;
    if (const Status created
        = FileSystem::createHiddenFile(file, m_folder, FolderEntries::NewSetPrefix);
        !created)
        return QuestionFileError::cannotWrite(path, created.error().reason());
    Status replaced = FileSystem::syncToDisk(file, file.fileName());
    // Closed first: Windows renames no file that is open without delete sharing, as QFile opens.
    file.close();
    if (replaced)
        replaced = FileSystem::renameReplacingOpenFile(file.fileName(), path, m_lockWait);
    if (!replaced) {
        file.remove();
        return QuestionFileError::cannotWrite(path, replaced.error().reason());
    }
    // The set is there already; a folder that cannot be synced loses nothing now.
    std::ignore = FileSystem::syncFolder(m_folder);
    return success();
}

Status QuestionSets::append(const QString &name, const QuestionRecord &record) const
{
    return append(name, QList<QuestionRecord> {record});
}

Status QuestionSets::append(const QString &name, const QList<QuestionRecord> &records) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::invalidSetName(name);
    const Result<QByteArray> recordBytes = QuestionRecord::toBytes(records);
    if (!recordBytes)
        return recordBytes.error();
    const QByteArray &bytes = recordBytes.value();

    const QString path = pathOf(name);
    FolderLock lock = FolderLock::forSet(m_folder, name, m_lockWait);
    if (Status locked = lock.lock(path); !locked)
        return locked;
    FolderEntries::removeLeftovers(m_folder);
    QFile file;
    const Result<bool> created = RegularFile::openForAppending(file, path);
    if (!created)
        return created.error();

    const Status appended
        = appendTo(file, path, name, bytes, int(records.size()) * QuestionRecord::FieldCount);
    if (created.value()) {
        // A set this append made and could not fill goes again (closed first: Windows removes
        // no file that is open without delete sharing, as QFile opens); one it made is synced
        // into its folder.
        if (!appended && file.size() == 0) {
            file.close();
            QFile::remove(path);
        } else if (appended) {
            std::ignore = FileSystem::syncFolder(m_folder);
        }
    }
    return appended;
}

Status QuestionSets::appendTo(QFile &file, const QString &path, const QString &name,
    const QByteArray &records, int fields) const
{
    const Result<qint64> sizeBefore = RegularFile::currentSize(file, path);
    if (!sizeBefore)
        return sizeBefore.error();
    const qint64 oldSize = sizeBefore.value();
    if (!file.seek(0))
        return QuestionFileError::cannotRead(path, file.errorString());
    FieldReader reader(file, path);
    const int fieldsBefore = reader.countFields(MaxFields + 1);
    if (const Status counted = reader.status(); !counted)
        return counted;
    if (fieldsBefore + fields > MaxFields)
        return QuestionFileError::setFull(name);

    QByteArray bytes;
    char lastByte = '\n';
    if (oldSize > 0 && (!file.seek(oldSize - 1) || !file.getChar(&lastByte)))
        return QuestionFileError::cannotRead(path, file.errorString());
    if (lastByte != '\n' && lastByte != '\r')
        bytes = QByteArrayLiteral("\r\n");
    bytes += records;

    // The file is open for appending: every write lands at its end, wherever that is now.
    if (!file.seek(oldSize))
        return QuestionFileError::cannotWrite(path, file.errorString());
    qint64 written = 0;
    Status stored = writeAll(file, path, bytes, written);
    if (stored)
        stored = FileSystem::syncToDisk(file, path);
    if (!stored) {
        takeBack(file, path, oldSize, written);
        return stored;
    }
    return success();
}

Status QuestionSets::writeAll(
    QFile &file, const QString &path, const QByteArray &bytes, qint64 &written) const
{
    while (written < bytes.size()) {
        const qint64 step = m_writer(file, bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            // A writer may stop short without the file recording an error of its own.
            return QuestionFileError::cannotWrite(path,
                file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : QStringLiteral("Only part of the question could be written"));
        }
        written += step;
    }
    return success();
}

Result<int> QuestionSets::countFields(const QString &name) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::setMissing(name);
    QFile file;
    const QString path = pathOf(name);
    if (const Status opened = openForReading(file, path, name); !opened)
        return opened.error();
    FieldReader reader(file, path);
    const int count = reader.countFields(MaxFields);
    if (const Status counted = reader.status(); !counted)
        return counted.error();
    return count;
}

Status QuestionSets::checkRoom(const QString &name, int count) const
{
    // A set that is not there holds no fields: appending makes it anew.
    const Result<int> fields = countFields(name);
    if (!fields && fields.error().kind() != QuestionFileError::Kind::SetMissing)
        return fields.error();
    const qint64 before = fields ? fields.value() : 0;
    if (before + qint64(QuestionRecord::FieldCount) * count > MaxFields)
        return QuestionFileError::setFull(name);
    return success();
}

Result<QStringList> QuestionSets::readWindow(const QString &name, int count, int start) const
{
    const int last = std::min({count, MaxFields, start + QuestionRecord::FieldCount - 1});
    return readRange(name, std::max(start, 1), last);
}

Result<QStringList> QuestionSets::readFields(const QString &name) const
{
    return readRange(name, 1, MaxFields);
}

Result<QStringList> QuestionSets::readRange(const QString &name, int first, int last) const
{
    QStringList fields;
    if (last < first)
        return fields;
    if (!SetName::staysInFolder(name))
        return QuestionFileError::setMissing(name);
    QFile file;
    const QString path = pathOf(name);
    if (const Status opened = openForReading(file, path, name); !opened)
        return opened.error();
    FieldReader reader(file, path);
    // The fields before the range are passed over without being decoded.
    const int skipped = reader.countFields(first - 1);
    for (int field = skipped + 1; field <= last && !reader.atEnd(); ++field)
        fields.append(reader.readField());
    if (const Status read = reader.status(); !read)
        return read.error();
    return fields;
}

Result<QList<QuestionRecord>> QuestionSets::readRecords(const QString &name) const
{
    const Result<QStringList> fields = readFields(name);
    if (!fields)
        return fields.error();
    QList<QuestionRecord> records;
    for (qsizetype first = 0; first < fields.value().size(); first += QuestionRecord::FieldCount) {
        QuestionRecord record;
        for (int i = 0; i < QuestionRecord::FieldCount; ++i)
            record.fields[std::size_t(i)] = fields.value().value(first + i);
        records.append(record);
    }
    return records;
}

} // namespace QuestionFiles
