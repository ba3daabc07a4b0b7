// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reading of question files: any bytes at all must read without a crash, into the
// fields a plain line splitter finds, and what is read must write back and read again unchanged.
//
// The first input byte sets how many bytes the file hands out per read, so that line ends
// falling between two reads are tried as often as any other place.

#include "fuzzcheck.h"
#include "questionfiles/fieldreader.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/windows1252.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstring>

using QuestionFiles::FieldReader;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;
namespace Windows1252 = QuestionFiles::Windows1252;

namespace {

// A file that hands out at most `chunk` bytes per read, as a pipe or a slow disk may.
class ChunkedDevice : public QIODevice
{
public:
    ChunkedDevice(const QByteArray &content, qint64 chunk)
        : m_content(content)
        , m_chunk(chunk)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_chunk, qint64(m_content.size()) - m_pos});
        std::memcpy(data, m_content.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_content;
    qint64 m_chunk;
    qint64 m_pos = 0;
};

// The fields as a plain splitter sees them: CR LF, LF and CR each end a line; a last line
// without an end is a field too.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> fields;
    QByteArray field;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            fields.append(field);
            field.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            field += c;
            open = true;
        }
    }
    if (open)
        fields.append(field);
    return fields;
}

QList<QByteArray> readRawFields(QIODevice &device)
{
    FieldReader reader(device);
    QList<QByteArray> fields;
    while (!reader.atEnd())
        fields.append(reader.readRawField());
    FUZZ_CHECK(reader.status().ok());
    FUZZ_CHECK(reader.readRawField().isEmpty());
    FUZZ_CHECK(!reader.skipField());
    return fields;
}

QList<QByteArray> readRawFields(const QByteArray &bytes, qint64 chunk)
{
    ChunkedDevice device(bytes, chunk);
    return readRawFields(device);
}

QList<QByteArray> readRawFieldsAtOnce(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRawFields(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qint64 chunk = 1 + data[0] % 64;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    // Read in small pieces and at once, the reader finds the fields the splitter finds.
    const QList<QByteArray> fields = readRawFields(input, chunk);
    FUZZ_CHECK(fields == splitLines(input));
    FUZZ_CHECK(readRawFieldsAtOnce(input) == fields);

    // Counting and skipping see as many fields as reading, and stop at a limit.
    {
        ChunkedDevice device(input, chunk);
        FieldReader reader(device);
        const int limit = int(data[0]);
        const int counted = reader.countFields(limit);
        FUZZ_CHECK(counted == std::min(limit, int(fields.size())));
        int skipped = 0;
        while (reader.skipField())
            ++skipped;
        FUZZ_CHECK(counted + skipped == fields.size());
        FUZZ_CHECK(reader.atEnd());
    }

    // Decoded and encoded again, every field gives back its bytes; decoded reading agrees.
    QByteArray written;
    {
        ChunkedDevice device(input, chunk);
        FieldReader reader(device);
        for (const QByteArray &raw : fields) {
            const QString text = reader.readField();
            FUZZ_CHECK(text == Windows1252::decode(raw));
            FUZZ_CHECK(text.size() == raw.size());
            for (const QChar c : text)
                FUZZ_CHECK(Windows1252::canEncode(c));
            QByteArray encoded;
            Windows1252::encodeInto(text, encoded);
            FUZZ_CHECK(encoded == raw);
            written += encoded + "\r\n";
        }
        FUZZ_CHECK(reader.atEnd());
    }

    // What was written with CR LF reads back as the same fields, and writes the same bytes again.
    FUZZ_CHECK(readRawFields(written, chunk) == fields);
    FUZZ_CHECK(readRawFieldsAtOnce(written) == fields);

    // Each whole run of ten fields is a question record that writes exactly those lines.
    const qsizetype records = fields.size() / QuestionRecord::FieldCount;
    qsizetype offset = 0;
    for (qsizetype r = 0; r < records; ++r) {
        QuestionRecord record;
        QByteArray expected;
        for (int f = 0; f < QuestionRecord::FieldCount; ++f) {
            const QByteArray &raw = fields[r * QuestionRecord::FieldCount + f];
            record.fields[f] = Windows1252::decode(raw);
            expected += raw + "\r\n";
        }
        const Result<QByteArray> bytes = record.toBytes();
        FUZZ_CHECK(bytes.ok());
        FUZZ_CHECK(bytes.value() == expected);
        FUZZ_CHECK(written.mid(offset, expected.size()) == expected);
        offset += expected.size();
    }
    return 0;
}
