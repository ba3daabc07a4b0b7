// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/textdecoding.h"

#include "questionfiles/windows1252.h"

#include <QStringDecoder>

namespace Windows1252 = QuestionFiles::Windows1252;

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are none: a byte that
// starts no sequence, a cut sequence, an overlong form, a surrogate or a number past U+10FFFF.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    const quint8 lead = byte(at);
    const auto continues = [&](qsizetype i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const quint8 second = byte(at + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return continues(at + 1) && continues(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const quint8 second = byte(at + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return continues(at + 1) && continues(at + 2) && continues(at + 3) ? 4 : 0;
    }
    return 0;
}

// The line of the first byte that is not UTF-8, counting CR LF, LF and CR as line ends.
int firstNonUtf8Line(QByteArrayView bytes)
{
    int line = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, i);
        if (length == 0)
            return line;
        if (bytes[i] == '\n'
            || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
        i += length;
    }
    return line;
}

QString decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

namespace Exchange {

std::optional<Diagnostic> DecodedText::note() const
{
    if (nonUtf8Line == 0)
        return std::nullopt;
    return Diagnostic {
        nonUtf8Line, 0, QStringLiteral("this line is not UTF-8: the file is read as Windows-1252")};
}

DecodedText decodeBytes(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder::Utf8, bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder::Utf16LE, bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder::Utf16BE, bytes.sliced(2));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear(); // before the second copy, so that two are never held at once
    return {Windows1252::decode(bytes), firstNonUtf8Line(bytes)};
}

QString decodeText(QByteArrayView bytes)
{
    return decodeBytes(bytes).text;
}

bool LineReader::next()
{
    if (m_next > m_text.size())
        return false;
    // Each scan starts where the last one ended, so that lone CRs in a file of LFs (or the other
    // way round) cost no more than the text's length.
    if (m_lineFeed < m_next) {
        m_lineFeed = m_text.indexOf(u'\n', m_next);
        if (m_lineFeed < 0)
            m_lineFeed = m_text.size();
    }
    if (m_carriageReturn < m_next) {
        m_carriageReturn = m_text.indexOf(u'\r', m_next);
        if (m_carriageReturn < 0)
            m_carriageReturn = m_text.size();
    }
    const qsizetype end = std::min(m_lineFeed, m_carriageReturn);
    m_line = m_text.sliced(m_next, end - m_next);
    ++m_number;
    const bool crLf
        = end == m_carriageReturn && end + 1 < m_text.size() && m_text[end + 1] == u'\n';
    m_next = end + (crLf ? 2 : 1);
    return true;
}

} // namespace Exchange
