#include "fieldreader.h"

#include <algorithm>
#include <cstring>

#include "windows1252.h"

namespace {

constexpr qsizetype BlockSize = 256 * 1024;

} // namespace

FieldReader::FieldReader(QIODevice &device)
    : m_device(device)
{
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
    nextField(&field);
    return field;
}

bool FieldReader::skipField()
{
    return nextField(nullptr);
}

int FieldReader::countFields(int limit)
{
    int count = 0;
    while (count < limit && nextField(nullptr))
        ++count;
    return count;
}

bool FieldReader::nextField(QByteArray *out)
{
    if (!hasBufferedBytes())
        return false;
    for (;;) {
        const qsizetype end = nextLineEnd();
        if (out)
            out->append(m_buffer.constData() + m_pos, end - m_pos);
        if (end < m_buffer.size()) {
            const bool carriageReturn = m_buffer.at(end) == '\r';
            m_pos = end + 1;
            // A CR followed by LF is one line end, also when the LF begins the next block.
            if (carriageReturn && hasBufferedBytes() && m_buffer.at(m_pos) == '\n')
                ++m_pos;
            return true;
        }
        // No line end in this block: the field goes on in the next one, or ends the file.
        m_pos = end;
        if (!refill())
            return true;
    }
}

bool FieldReader::hasBufferedBytes()
{
    return m_pos < m_buffer.size() || refill();
}

bool FieldReader::refill()
{
    m_buffer.resize(BlockSize);
    const qint64 got = hasError() ? 0 : m_device.read(m_buffer.data(), BlockSize);
    if (got < 0)
        m_error = m_device.errorString();
    m_buffer.resize(std::max<qint64>(got, 0));
    m_pos = 0;
    m_nextCr = -1;
    m_nextLf = -1;
    return !m_buffer.isEmpty();
}

qsizetype FieldReader::nextLineEnd()
{
    const char *data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    const auto find = [&](char c) {
        const void *hit = std::memchr(data + m_pos, c, size_t(size - m_pos));
        return hit ? static_cast<const char *>(hit) - data : size;
    };
    if (m_nextCr < m_pos)
        m_nextCr = find('\r');
    if (m_nextLf < m_pos)
        m_nextLf = find('\n');
    return std::min(m_nextCr, m_nextLf);
}
