// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/fieldreader.h"

#include "questionfiles/windows1252.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace QuestionFiles {

namespace {

// Sets are read in large blocks; a small file (a pool question) gets a buffer its size, since
// allocating a large block costs more than reading a small file.
constexpr qsizetype BlockSize = 256 * 1024;
constexpr qsizetype SmallestBlock = 4 * 1024;

// The index of the first byte of `word` that is all ones, in memory order.
int firstSetByte(std::uint64_t word)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(word) / 8;
    else
        return std::countl_zero(word) / 8;
}

// The first CR or LF in [p, end), or end. Reading a set field by field spends its time here,
// so it looks for both bytes in one pass, sixteen bytes at a time where the compiler offers
// vectors: with a memchr for each, reading took over twice as long as reading the file.
const char *findLineEnd(const char *p, const char *end)
{
#if defined(__GNUC__)
    using Bytes = char __attribute__((vector_size(16)));
    for (; end - p >= 16; p += 16) {
        Bytes bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        const auto lineEnds = (bytes == '\r') | (bytes == '\n');
        std::uint64_t halves[2];
        std::memcpy(halves, &lineEnds, sizeof halves);
        if (halves[0])
            return p + firstSetByte(halves[0]);
        if (halves[1])
            return p + 8 + firstSetByte(halves[1]);
    }
#endif
    for (; p < end; ++p) {
        if (*p == '\r' || *p == '\n')
            return p;
    }
    return end;
}

// The line ends are looked for 64 bytes at a time, one bit for each byte.
constexpr int ChunkBytes = 64;

#if defined(__SSE2__) || defined(_M_X64)
// Bit i tells whether p[i] is `byte`, for 16 bytes.
Q_ALWAYS_INLINE std::uint64_t bytesEqual16(const char *p, __m128i byte)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, byte)));
}

// The same for 64 bytes.
Q_ALWAYS_INLINE std::uint64_t bytesEqual(const char *p, char byte)
{
    const __m128i wanted = _mm_set1_epi8(byte);
    return bytesEqual16(p, wanted) | bytesEqual16(p + 16, wanted) << 16
        | bytesEqual16(p + 32, wanted) << 32 | bytesEqual16(p + 48, wanted) << 48;
}
#else
Q_ALWAYS_INLINE std::uint64_t bytesEqual(const char *p, char byte)
{
    std::uint64_t mask = 0;
    for (int i = 0; i < ChunkBytes; ++i)
        mask |= std::uint64_t(p[i] == byte) << i;
    return mask;
}
#endif

// The number of bits set: std::popcount is a library call where the processor's instruction
// is not assumed, as on x86-64 by default.
int bitsSet(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return int((x * 0x0101010101010101) >> 56);
}

// Passes over at most `room` fields that start at `fieldStart`, 64 bytes at a time: counting a
// set spends its time here, and looking for each line's end on its own (a branch the processor
// guesses wrong at every line) made counting a third slower than reading. A CR ends a field, and so
// does an LF that no CR comes just before. Stops before a field that may be longer than the longest
// line, and keeps at least one byte behind the bytes looked at, so that a CR's LF is always there
// to see; the caller takes the rest field by field. The start of the next field; `passed` gets the
// number passed over.
const char *passWholeChunks(const char *fieldStart, const char *end, int room, int &passed)
{
    passed = 0;
    std::uint64_t crBefore = 0; // a CR as the last byte of the chunk before
    for (const char *chunk = fieldStart; end - chunk > ChunkBytes; chunk += ChunkBytes) {
        const std::uint64_t cr = bytesEqual(chunk, '\r');
        const std::uint64_t fieldEnds = cr | (bytesEqual(chunk, '\n') & ~((cr << 1) | crBefore));
        crBefore = cr >> (ChunkBytes - 1);
        if (fieldEnds == 0)
            continue;
        const int ends = bitsSet(fieldEnds);
        if (chunk + std::countr_zero(fieldEnds) - fieldStart > FieldReader::MaxLineBytes
            || ends > room - passed)
            break;
        passed += ends;
        const char *lastEnd = chunk + (ChunkBytes - 1 - std::countl_zero(fieldEnds));
        fieldStart = lastEnd + 1;
        if (*lastEnd == '\r' && *fieldStart == '\n')
            ++fieldStart;
    }
    return fieldStart;
}

} // namespace

FieldReader::FieldReader(QIODevice &device, QString path)
    : m_device(device)
    , m_path(std::move(path))
{ }

Status FieldReader::status() const
{
    if (m_error.isEmpty())
        return success();
    return QuestionFileError::cannotRead(m_path, m_error);
}

bool FieldReader::atEnd()
{
    return !hasBufferedBytes();
}

QString FieldReader::readField()
{
    return Windows1252::decode(readRawField());
}

QByteArray FieldReader::readRawField()
{
    QByteArray field;
    // A line refused as too long gives nothing of what was read of it.
    return nextField(&field) ? field : QByteArray();
}

bool FieldReader::skipField()
{
    return nextField(nullptr);
}

int FieldReader::countFields(int limit)
{
    int count = 0;
    while (count < limit) {
        // The fields that end inside the current block are passed over without leaving it,
        // since counting a set and reaching its last question pass over thousands of them:
        // whole chunks first, then the few fields left, one by one.
        const char *begin = m_buffer.constData();
        const char *end = begin + m_buffer.size();
        int passed = 0;
        const char *p = passWholeChunks(begin + m_pos, end, limit - count, passed);
        for (; count + passed < limit; ++passed) {
            const char *lineEnd = findLineEnd(p, end);
            // A field that runs into the next block, or a line end that may go on there, is
            // left to nextField.
            if (end - lineEnd < 2)
                break;
            if (lineEnd - p > MaxLineBytes) {
                refuseLongLine(m_fieldsPassed + passed + 1);
                return count + passed;
            }
            p = lineEnd + 1;
            if (*lineEnd == '\r' && *p == '\n')
                ++p;
        }
        m_pos = p - begin;
        m_fieldsPassed += passed;
        count += passed;
        if (count == limit || !nextField(nullptr))
            break;
        ++count;
    }
    return count;
}

bool FieldReader::nextField(QByteArray *out)
{
    if (!hasBufferedBytes())
        return false;
    qsizetype length = 0;
    for (;;) {
        const char *begin = m_buffer.constData();
        const char *end = begin + m_buffer.size();
        const char *start = begin + m_pos;
        const char *lineEnd = findLineEnd(start, end);
        length += lineEnd - start;
        if (length > MaxLineBytes)
            return refuseLongLine(m_fieldsPassed + 1);
        if (out)
            out->append(start, lineEnd - start);
        if (lineEnd != end) {
            m_pos = lineEnd - begin + 1;
            // A CR followed by LF is one line end, also when the LF begins the next block.
            if (*lineEnd == '\r' && (m_pos < m_buffer.size() || refill())
                && m_buffer.at(m_pos) == '\n')
                ++m_pos;
            ++m_fieldsPassed;
            return true;
        }
        // No line end in this block: the field goes on in the next one, or ends the file.
        m_pos = m_buffer.size();
        if (!refill()) {
            ++m_fieldsPassed;
            return true;
        }
    }
}

bool FieldReader::refuseLongLine(int line)
{
    m_error = QStringLiteral("line %1 is longer than %2 characters.")
                  .arg(QString::number(line), QString::number(MaxLineBytes));
    m_buffer.clear();
    m_pos = 0;
    return false;
}

bool FieldReader::hasBufferedBytes()
{
    return m_pos < m_buffer.size() || refill();
}

bool FieldReader::refill()
{
    // The file's size is asked once: each asking is a system call, and on a network folder
    // possibly a message to the server.
    if (m_blockSize == 0)
        m_blockSize = std::clamp<qint64>(m_device.bytesAvailable() + 1, SmallestBlock, BlockSize);
    m_buffer.resize(m_blockSize);
    const qint64 got = m_error.isEmpty() ? m_device.read(m_buffer.data(), m_blockSize) : 0;
    if (got < 0)
        m_error = m_device.errorString();
    m_buffer.resize(std::max<qint64>(got, 0));
    m_pos = 0;
    return !m_buffer.isEmpty();
}

} // namespace QuestionFiles
