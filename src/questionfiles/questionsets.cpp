#include "questionfiles/questionsets.h"

#include "questionfiles/fieldreader.h"
#include "questionfiles/filesystem.h"
#include "questionfiles/setname.h"

#include <QFileInfo>
#include <QSaveFile>

namespace QuestionFiles {

namespace {

qint64 writeToFile(QFile &file, const char *data, qint64 size)
{
    return file.write(data, size);
}

// Opens a set for reading; a missing set is reported by name, since the list it was picked
// from may be older than the folder.
Status openForReading(QFile &file, const QString &name)
{
    // The field reader does its own buffering.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return success();
    if (!file.exists())
        return QuestionFileError::setMissing(name);
    return QuestionFileError::cannotRead(file.fileName(), file.errorString());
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
    return SetName::staysInFolder(name) && QFileInfo(pathOf(name)).isFile();
}

Status QuestionSets::start(const QString &name) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::invalidSetName(name);
    QSaveFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly) || !file.commit())
        return QuestionFileError::cannotWrite(file.fileName(), file.errorString());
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
    QByteArray recordBytes;
    for (const QuestionRecord &record : records) {
        const Result<QByteArray> one = record.toBytes();
        if (!one)
            return one.error();
        recordBytes += one.value();
    }

    const QString path = pathOf(name);
    const bool existed = QFileInfo::exists(path);
    // Unbuffered, so that a failing write is seen at once and the file can be put back.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return QuestionFileError::cannotWrite(path, file.errorString());
    const qint64 oldSize = file.size();
    // Puts the set back as it was before this append, and passes the error on.
    const auto restore = [&](const QuestionFileError &error) {
        if (!existed)
            file.remove();
        else if (file.size() != oldSize)
            file.resize(oldSize);
        return error;
    };

    FieldReader reader(file);
    const int fields = reader.countFields(MaxFields + 1);
    if (reader.hasError())
        return restore(QuestionFileError::cannotRead(path, reader.errorString()));
    if (fields + QuestionRecord::FieldCount * records.size() > MaxFields)
        return restore(QuestionFileError::setFull(name));

    QByteArray bytes;
    char lastByte = '\n';
    if (oldSize > 0 && (!file.seek(oldSize - 1) || !file.getChar(&lastByte)))
        return restore(QuestionFileError::cannotRead(path, file.errorString()));
    if (lastByte != '\n' && lastByte != '\r')
        bytes = QByteArrayLiteral("\r\n");
    bytes += recordBytes;

    if (!file.seek(oldSize))
        return restore(QuestionFileError::cannotWrite(path, file.errorString()));
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = m_writer(file, bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            // A writer may stop short without the file recording an error of its own.
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Only part of the question could be written");
            return restore(QuestionFileError::cannotWrite(path, reason));
        }
        written += step;
    }
    QString reason;
    if (!FileSystem::syncToDisk(file, reason))
        return restore(QuestionFileError::cannotWrite(path, reason));
    return success();
}

Result<int> QuestionSets::countFields(const QString &name) const
{
    if (!SetName::staysInFolder(name))
        return QuestionFileError::setMissing(name);
    QFile file(pathOf(name));
    if (const Status opened = openForReading(file, name); !opened)
        return opened.error();
    FieldReader reader(file);
    const int count = reader.countFields(MaxFields);
    if (reader.hasError())
        return QuestionFileError::cannotRead(file.fileName(), reader.errorString());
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
    QFile file(pathOf(name));
    if (const Status opened = openForReading(file, name); !opened)
        return opened.error();
    FieldReader reader(file);
    // The fields before the range are passed over without being decoded.
    const int skipped = reader.countFields(first - 1);
    for (int field = skipped + 1; field <= last && !reader.atEnd(); ++field)
        fields.append(reader.readField());
    if (reader.hasError())
        return QuestionFileError::cannotRead(file.fileName(), reader.errorString());
    return fields;
}

} // namespace QuestionFiles
