// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/questionrecord.h"

#include "questionfiles/windows1252.h"

#include <QList>

namespace QuestionFiles {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The refused character as the message shows it: itself when visible, its code otherwise.
QString describeCharacter(QStringView text, qsizetype at)
{
    // A surrogate pair is one character; a lone surrogate is named by its own code.
    const QChar first = text[at];
    const bool pair
        = first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t codePoint = pair ? QChar::surrogateToUcs4(first, text[at + 1]) : first.unicode();
    if (!QChar::isPrint(codePoint))
        return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&codePoint, 1);
}

// The first character that cannot be stored inside a field: one the code page lacks, or a line
// end, which would split the field in two. -1 when there is none.
qsizetype firstRefused(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || !Windows1252::canEncode(c))
            return i;
    }
    return -1;
}

} // namespace

QString QuestionRecord::fieldDescription(int index)
{
    if (index < 5)
        return QStringLiteral("question line %1").arg(index + 1);
    if (index < 9)
        return QStringLiteral("answer %1").arg(QChar(u'A' + (index - 5)));
    return QStringLiteral("the right answer");
}

Result<QByteArray> QuestionRecord::toBytes() const
{
    QByteArray bytes;
    for (int i = 0; i < FieldCount; ++i) {
        const qsizetype bad = firstRefused(fields[i]);
        if (bad >= 0)
            return QuestionFileError::unencodable(
                describeCharacter(fields[i], bad), fieldDescription(i));
    }
    for (const QString &field : fields) {
        Windows1252::encodeInto(field, bytes);
        bytes += LineEnd;
    }
    return bytes;
}

Result<QByteArray> QuestionRecord::toBytes(const QList<QuestionRecord> &records)
{
    QByteArray bytes;
    for (const QuestionRecord &record : records) {
        const Result<QByteArray> recordBytes = record.toBytes();
        if (!recordBytes)
            return recordBytes.error();
        bytes += recordBytes.value();
    }
    return bytes;
}

} // namespace QuestionFiles
