// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading question files field by field: line ends, counting, and reads that fail.

#include "questionfiles/fieldreader.h"
#include "support/questionfixtures.h"

#include <QBuffer>
#include <QTest>

using QuestionFiles::FieldReader;

class TstFieldReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFields_data();
    void readsFields();
    void lineEndsAcrossReadBlocks_data();
    void lineEndsAcrossReadBlocks();
    void longLineStopsTheReading_data();
    void longLineStopsTheReading();
    void countStopsAtTheLimit();
    void countAgreesWithReading_data();
    void countAgreesWithReading();
    void readFailureEndsTheFileAndIsReported();
};

namespace {

// The reader fetches the file in blocks of this size; line ends that straddle two blocks are
// where a reader goes wrong.
constexpr qsizetype ReadBlock = 256 * 1024;

// A device whose reads fail after `goodBytes` bytes, as a disk with a bad sector does.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QByteArray content, qsizetype goodBytes)
        : m_content(std::move(content))
        , m_goodBytes(goodBytes)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_pos >= m_goodBytes) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(maxSize, m_goodBytes - m_pos);
        std::memcpy(data, m_content.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_content;
    qsizetype m_goodBytes;
    qsizetype m_pos = 0;
};

int countAll(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(buffer);
    return reader.countFields(std::numeric_limits<int>::max());
}

int skipAll(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(buffer);
    int skipped = 0;
    while (reader.skipField())
        ++skipped;
    return skipped;
}

} // namespace

void TstFieldReader::readsFields_data()
{
    using Fields = QList<QByteArray>;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("empty file") << QByteArray() << Fields {};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Fields {"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << Fields {"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << Fields {"a", "b"};
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd\r\n") << Fields {"a", "b", "c", "d"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nlast") << Fields {"a", "last"};
    QTest::newRow("one field without line end") << QByteArray("only") << Fields {"only"};
    QTest::newRow("trailing empty line counts")
        << QByteArray("a\r\nb\r\n\r\n") << Fields {"a", "b", ""};
    QTest::newRow("only a line end") << QByteArray("\r\n") << Fields {""};
    QTest::newRow("empty fields between")
        << QByteArray("\r\n\r\nx\r\n\r\n") << Fields {"", "", "x", ""};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << Fields {"a", "", "b"};
    QTest::newRow("CR CR LF is two line ends") << QByteArray("a\r\r\nb") << Fields {"a", "", "b"};
    QTest::newRow("commas, quotes and spaces kept") << QByteArray(
        "  lead\r\n\"q\", r,\r\ntrail  \r\n") << Fields {"  lead", "\"q\", r,", "trail  "};
}

void TstFieldReader::readsFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, fields);

    QCOMPARE(QuestionFixtures::rawFieldsOf(bytes), fields);
    // Counting and skipping see the same fields as reading.
    QCOMPARE(countAll(bytes), fields.size());
    QCOMPARE(skipAll(bytes), fields.size());
}

void TstFieldReader::lineEndsAcrossReadBlocks_data()
{
    QTest::addColumn<qsizetype>("lineEndAt");
    QTest::addColumn<qsizetype>("lastFieldLength");
    QTest::addColumn<QByteArray>("lineEnd");

    // The line end (or its second byte) falls on the last byte of a block or the first of the next.
    QTest::newRow("CR LF split by the block end")
        << ReadBlock - 1 << qsizetype(1000) << QByteArray("\r\n");
    QTest::newRow("CR LF starts the next block")
        << ReadBlock << qsizetype(1000) << QByteArray("\r\n");
    QTest::newRow("CR LF ends the block") << ReadBlock - 2 << qsizetype(1000) << QByteArray("\r\n");
    QTest::newRow("lone CR ends the block") << ReadBlock - 1 << qsizetype(1000) << QByteArray("\r");
    QTest::newRow("lone LF starts the next block")
        << ReadBlock << qsizetype(1000) << QByteArray("\n");
    QTest::newRow("longest line across the block end")
        << ReadBlock + 10 << FieldReader::MaxLineBytes << QByteArray("\r\n");
}

void TstFieldReader::lineEndsAcrossReadBlocks()
{
    QFETCH(qsizetype, lineEndAt);
    QFETCH(qsizetype, lastFieldLength);
    QFETCH(QByteArray, lineEnd);

    // Lines of at most 60000 bytes lead up to the last field, whose line end falls at lineEndAt.
    QList<QByteArray> expected;
    QByteArray bytes;
    while (lineEndAt - bytes.size() > lastFieldLength) {
        const qsizetype length
            = std::min<qsizetype>(60000, lineEndAt - lastFieldLength - bytes.size());
        expected.append(QByteArray(length - lineEnd.size(), 'l'));
        bytes += expected.last() + lineEnd;
    }
    expected.append(QByteArray(lineEndAt - bytes.size(), 'x'));
    bytes += expected.last() + lineEnd + "second" + lineEnd + lineEnd;
    expected += {"second", ""};
    QCOMPARE(QuestionFixtures::rawFieldsOf(bytes), expected);
    QCOMPARE(countAll(bytes), expected.size());
}

void TstFieldReader::longLineStopsTheReading_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("line");

    QTest::newRow("first line") << QByteArray() << 1;
    QTest::newRow("after two lines") << QByteArray("a\r\nb\n") << 3;
    // 262 lines of 1000 bytes: the long line starts 144 bytes before the block end.
    QTest::newRow("across a block end") << (QByteArray(998, '.') + "\r\n").repeated(262) << 263;
    // The counter looks at 64 bytes at a time: the long line starts inside such a chunk, and
    // after a CR LF split by the chunk's end.
    QTest::newRow("inside a chunk") << QByteArray("abc\r\n").repeated(13) << 14;
    QTest::newRow("after a CR LF across a chunk end") << QByteArray(63, 'a') + "\r\n" << 2;
}

void TstFieldReader::longLineStopsTheReading()
{
    QFETCH(QByteArray, before);
    QFETCH(int, line);
    const QByteArray bytes
        = before + QByteArray(FieldReader::MaxLineBytes + 1, 'x') + "\r\nnever read\r\n";
    const QString reason = QStringLiteral("line %1 is longer than 65536 characters.").arg(line);

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    FieldReader counter(buffer);
    QCOMPARE(counter.countFields(1000), line - 1);
    QVERIFY(!counter.status().ok());
    QCOMPARE(counter.status().error().reason(), reason);

    QVERIFY(buffer.seek(0));
    FieldReader reader(buffer);
    for (int field = 1; field < line; ++field)
        QVERIFY(!reader.readRawField().isEmpty());
    QCOMPARE(reader.readRawField(), QByteArray());
    QVERIFY(!reader.status().ok());
    QCOMPARE(reader.status().error().reason(), reason);
    QVERIFY(reader.atEnd());
}

void TstFieldReader::countStopsAtTheLimit()
{
    QByteArray bytes = "1\r\n2\r\n3\r\n4\r\n5\r\n";
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    FieldReader reader(buffer);
    QCOMPARE(reader.countFields(3), 3);
    // The fields behind the limit are still there to read.
    QCOMPARE(reader.readRawField(), QByteArray("4"));
    QCOMPARE(reader.countFields(3), 1);
    QVERIFY(reader.atEnd());
}

void TstFieldReader::countAgreesWithReading_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Lines of every length from 0 to 130 bytes put each line end at every place of the 64-byte
    // chunks the counter looks at, a CR LF split by a chunk's end among them.
    const auto linesOfEveryLength = [](const QList<QByteArray> &lineEnds) {
        QByteArray bytes;
        for (int length = 0; length <= 130; ++length)
            bytes += QByteArray(length, 'x') + lineEnds.at(length % lineEnds.size());
        return bytes;
    };
    QTest::newRow("CR LF") << linesOfEveryLength({"\r\n"});
    QTest::newRow("lone CR") << linesOfEveryLength({"\r"});
    QTest::newRow("lone LF") << linesOfEveryLength({"\n"});
    QTest::newRow("mixed, LF CR and CR CR LF among them")
        << linesOfEveryLength({"\r\n", "\n", "\r", "\n\r", "\r\r\n"});
    QTest::newRow("last line without line end") << linesOfEveryLength({"\r\n"}) + "last";
    // The longest lines there may be, their line ends at different places of a chunk and of a
    // read block.
    QByteArray longest;
    for (int shift = 0; shift < 6; ++shift)
        longest += QByteArray(FieldReader::MaxLineBytes, 'l') + (shift % 2 ? "\r" : "\r\n")
            + QByteArray(shift * 13, 's') + "\r\n";
    QTest::newRow("longest lines") << longest;
}

void TstFieldReader::countAgreesWithReading()
{
    QFETCH(QByteArray, bytes);
    const QList<QByteArray> fields = QuestionFixtures::rawFieldsOf(bytes);

    QCOMPARE(countAll(bytes), fields.size());
    // Counting up to any limit stops right before the field behind it.
    for (int limit = 0; limit <= fields.size(); ++limit) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        FieldReader reader(buffer);
        QCOMPARE(reader.countFields(limit), limit);
        QCOMPARE(reader.readRawField(), fields.value(limit));
        QVERIFY(reader.status().ok());
    }
}

void TstFieldReader::readFailureEndsTheFileAndIsReported()
{
    FailingDevice device("first\r\nsecond\r\nthird\r\n", 9);
    FieldReader reader(device);
    QCOMPARE(reader.readRawField(), QByteArray("first"));
    QVERIFY(reader.status().ok());
    // What was read before the failure is handed out; then the reader ends and says why.
    QCOMPARE(reader.readRawField(), QByteArray("se"));
    QVERIFY(!reader.status().ok());
    QCOMPARE(reader.status().error().kind(), QuestionFiles::QuestionFileError::Kind::CannotRead);
    QCOMPARE(reader.status().error().reason(), QStringLiteral("Input/output error"));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.skipField());
}

QTEST_GUILESS_MAIN(TstFieldReader)
#include "tst_fieldreader.moc"
