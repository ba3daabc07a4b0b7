// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace QuestionFiles {

// Reads a question file field by field: one field per line. CR LF, a lone LF and a lone CR
// each end a line; the last line may lack its line end. Reads the device in large blocks so
// that counting a whole set costs about one pass over its bytes.
class FieldReader
{
public:
    // A longer line is no question line: reading stops there with an error, so that memory
    // stays bounded whatever the file holds.
    static constexpr qsizetype MaxLineBytes = 65536;

    // `path` is the file the device reads, as errors name it.
    explicit FieldReader(QIODevice &device, QString path = {});

    // True when no bytes remain behind the last field read (or a read failed).
    bool atEnd();

    // The next field, decoded, without its line end. Empty at the end of the file.
    QString readField();

    // The next field's bytes as stored, without its line end. Empty at the end of the file.
    QByteArray readRawField();

    // Passes over the next field; false when there was none.
    bool skipField();

    // Passes over fields until the end or until `limit` fields have been passed; the number
    // passed. The fast way to pass over many fields.
    int countFields(int limit);

    // Success, or why reading stopped early: the device could not be read, or a line was longer
    // than MaxLineBytes; the reader then behaves as if the file ended there. The error is
    // `Could not read PATH: REASON`.
    Status status() const;

private:
    bool nextField(QByteArray *out);
    bool hasBufferedBytes();
    bool refill();
    // Stops reading at an overlong line; false, for nextField to pass on.
    bool refuseLongLine(int line);

    QIODevice &m_device;
    QString m_path;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_blockSize = 0; // chosen at the first read
    int m_fieldsPassed = 0; // the fields read or passed over so far
    QString m_error; // the reason reading stopped early; empty while it goes on
};

} // namespace QuestionFiles
