// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/questionsets.h"

#include "questionfiles/fieldreader.h"
#include "questionfiles/filesystem.h"
#include "questionfiles/folderlisting.h"
#include "questionfiles/regularfile.h"
#include "questionfiles/setlock.h"
#include "questionfiles/setname.h"

#include <QFileInfo>

namespace QuestionFiles {

namespace {

using RegularFile::Outcome;

qint64 writeToFile(QFile &file, const char *data, qint64 size)
{
    return file.write(data, size);
}

// Opens a set for reading; a missing set is reported by name, since the list it was picked
// from may be older than the folder.
Status openForReading(QFile &file, const QString &path, const QString &name)
{
    QString reason;
    switch (RegularFile::open(file, path, RegularFile::Access::Read, reason)) {
    case Outcome::Opened:
    case Outcome::Created:
        return success();
    case Outcome::Missing:
        return QuestionFileError::setMissing(name);
    case Outcome::NotRegular:
        return QuestionFileError::cannotRead(path, RegularFile::notRegularReason());
    case Outcome::Failed:
        break;
    }
    return QuestionFileError::cannotRead(path, reason);
}

// Takes back an append's own bytes: under the lock they are the set's last ones. Should a
// program that broke the lock have written behind them, nothing is cut.
void takeBack(QFile &file, qint64 oldSize, qint64 written)
{
    QString reason;
    const std::optional<qint64> size = RegularFile::currentSize(file, reason);
    if (written > 0 && size && *size == oldSize + written)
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
    SetLock lock(m_folder, name);
    if (Status locked = lock.lock(path); !locked)
        return locked;
    if (RegularFile::isOtherThanRegular(path))
        return QuestionFileError::cannotWrite(path, RegularFile::notRegularReason());
    FileSystem::removeLeftovers(m_folder);

    // A short hidden name renamed over the set: the set's own name may leave no room for more.
    QFile file;
    QString reason;
    if (!FileSystem::createHiddenFile(file, m_folder, FileSystem::NewSetPrefix))
        return QuestionFileError::cannotWrite(path, file.errorString());
    if (!FileSystem::syncToDisk(file, reason)
        || !FileSystem::renameReplacing(file.fileName(), path, reason)) {
        file.remove();
        return QuestionFileError::cannotWrite(path, reason);
    }
    // The set is there already; a folder that cannot be synced loses nothing now.
    FileSystem::syncFolder(m_folder, reason);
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
    QByteArray bytes;
    for (const QuestionRecord &record : records) {
        const Result<QByteArray> recordBytes = record.toBytes();
        if (!recordBytes)
            return recordBytes.error();
        bytes += recordBytes.value();
    }

    const QString path = pathOf(name);
    SetLock lock(m_folder, name);
    if (Status locked = lock.lock(path); !locked)
        return locked;
    FileSystem::removeLeftovers(m_folder);
    QFile file;
    QString reason;
    const Outcome opened = RegularFile::open(file, path, RegularFile::Access::Append, reason);
    if (opened == Outcome::NotRegular)
        return QuestionFileError::cannotWrite(path, RegularFile::notRegularReason());
    if (opened != Outcome::Opened && opened != Outcome::Created)
        return QuestionFileError::cannotWrite(path, reason);

    const Status appended
        = appendTo(file, path, name, bytes, int(records.size()) * QuestionRecord::FieldCount);
    if (opened == Outcome::Created) {
        // A set this append made and could not fill goes again; one it made is synced into
        // its folder.
        if (!appended && file.size() == 0)
            QFile::remove(path);
        else if (appended)
            FileSystem::syncFolder(m_folder, reason);
    }
    return appended;
}

Status QuestionSets::appendTo(QFile &file, const QString &path, const QString &name,
    const QByteArray &records, int fields) const
{
    QString reason;
    const std::optional<qint64> oldSize = RegularFile::currentSize(file, reason);
    if (!oldSize)
        return QuestionFileError::cannotRead(path, reason);
    if (!file.seek(0))
        return QuestionFileError::cannotRead(path, file.errorString());
    FieldReader reader(file);
    const int fieldsBefore = reader.countFields(MaxFields + 1);
    if (reader.hasError())
        return QuestionFileError::cannotRead(path, reader.errorString());
    if (fieldsBefore + fields > MaxFields)
        return QuestionFileError::setFull(name);

    QByteArray bytes;
    char lastByte = '\n';
    if (*oldSize > 0 && (!file.seek(*oldSize - 1) || !file.getChar(&lastByte)))
        return QuestionFileError::cannotRead(path, file.errorString());
    if (lastByte != '\n' && lastByte != '\r')
        bytes = QByteArrayLiteral("\r\n");
    bytes += records;

    // The file is open for appending: every write lands at its end, wherever that is now.
    if (!file.seek(*oldSize))
        return QuestionFileError::cannotWrite(path, file.errorString());
    qint64 written = 0;
    if (!writeAll(file, bytes, written, reason) || !FileSystem::syncToDisk(file, reason)) {
        takeBack(file, *oldSize, written);
        return QuestionFileError::cannotWrite(path, reason);
    }
    return success();
}

bool QuestionSets::writeAll(
    QFile &file, const QByteArray &bytes, qint64 &written, QString &reason) const
{
    while (written < bytes.size()) {
        const qint64 step = m_writer(file, bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            // A writer may stop short without the file recording an error of its own.
            reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Only part of the question could be written");
            return false;
        }
        written += step;
    }
    return true;
}

Result<int> QuestionSets::countFields(const QString &name) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::setMissing(name);
    QFile file;
    const QString path = pathOf(name);
    if (const Status opened = openForReading(file, path, name); !opened)
        return opened.error();
    FieldReader reader(file);
    const int count = reader.countFields(MaxFields);
    if (reader.hasError())
        return QuestionFileError::cannotRead(path, reader.errorString());
    return count;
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
    FieldReader reader(file);
    // The fields before the range are passed over without being decoded.
    const int skipped = reader.countFields(first - 1);
    for (int field = skipped + 1; field <= last && !reader.atEnd(); ++field)
        fields.append(reader.readField());
    if (reader.hasError())
        return QuestionFileError::cannotRead(path, reader.errorString());
    return fields;
}

} // namespace QuestionFiles
