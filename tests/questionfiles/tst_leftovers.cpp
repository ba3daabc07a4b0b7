// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a crash leaves behind: the programs' own hidden temporary and lock files older than an
// hour are removed by the next add to their folder; no other hidden file is ever touched.

#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionSets;

class TstLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void nextAddRemovesOldLeftovers_data();
    void nextAddRemovesOldLeftovers();
    void lookAlikeNamesAreLeftAlone_data();
    void lookAlikeNamesAreLeftAlone();
};

namespace {

// Writes a hidden file and dates it back by the given number of minutes.
void writeAged(const QString &path, int minutes)
{
    QuestionFixtures::writeFile(path, "left behind");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-60 * minutes), QFileDevice::FileModificationTime));
}

// Adds to the folder by the operation named: a question to the pool, or to a set of that name,
// or starts that set anew. The name of the file the operation made.
QString addTo(const QString &folder, const QString &operation)
{
    if (operation == QLatin1String("pool add"))
        return QuestionPool(folder).add(QuestionFixtures::record(1)).ok() ? QStringLiteral("1")
                                                                          : QString();
    const QString name = QStringLiteral("set");
    const QuestionSets sets(folder);
    const bool done = operation == QLatin1String("set append")
        ? sets.append(name, QuestionFixtures::record(1)).ok()
        : sets.start(name).ok();
    return done ? name : QString();
}

// The names in the folder, sorted as QStringList::sort() sorts.
QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort();
    return names;
}

} // namespace

void TstLeftovers::nextAddRemovesOldLeftovers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("pool add") << QStringLiteral("pool add");
    QTest::newRow("set append") << QStringLiteral("set append");
    QTest::newRow("set replaced") << QStringLiteral("set replaced");
}

void TstLeftovers::nextAddRemovesOldLeftovers()
{
    QFETCH(QString, operation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QStringList removed {QStringLiteral(".new-question-00000000000000ab"),
        QStringLiteral(".new-set-0123456789abcdef"), QStringLiteral(".lock-fedcba9876543210"),
        QStringLiteral(".clock-00000000000000cd")};
    // A program may still be writing a fresh one; the others are not the programs' own.
    const QStringList kept {QStringLiteral(".new-set-00000000000000ff"),
        QStringLiteral(".hidden notes"), QStringLiteral(".lock-of-another-program"),
        QStringLiteral(".new-question-")};
    for (const QString &name : removed)
        writeAged(folder + QLatin1Char('/') + name, 61);
    writeAged(folder + QLatin1Char('/') + kept[0], 50);
    for (const QString &name : kept.mid(1))
        writeAged(folder + QLatin1Char('/') + name, 24 * 60);

    const QString added = addTo(folder, operation);
    QVERIFY(!added.isEmpty());

    QStringList expected = kept;
    expected.append(added);
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
}

// The programs' own names are a prefix and exactly 16 characters 0-9 and a-f. A user's hidden
// file that only looks like one stays, however old, while a real leftover of each prefix goes.
void TstLeftovers::lookAlikeNamesAreLeftAlone_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("lookAlike");
    const QList<std::pair<const char *, QString>> lookAlikes {
        {"15 digits", QStringLiteral(".lock-0123456789abcde")},
        {"15 digits of a clock file", QStringLiteral(".clock-0123456789abcde")},
        {"17 digits", QStringLiteral(".new-set-0123456789abcdef0")},
        {"upper-case A-F", QStringLiteral(".new-question-0123456789ABCDEF")},
        {"Arabic-Indic digits",
            QStringView(u".lock-\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668"
                        u"\u0669abcdef")
                .toString()},
        {"Devanagari digits",
            QStringView(u".new-set-\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E"
                        u"\u096F012345")
                .toString()},
        {"fullwidth digits",
            QStringView(u".new-question-\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17"
                        u"\uFF18\uFF19abcdef")
                .toString()},
        {"a letter past f", QStringLiteral(".lock-0123456789abcdeg")},
        {"a space", QStringLiteral(".new-set-0123456789abcde ")},
        {"a sign", QStringLiteral(".new-question-+123456789abcdef")},
        {"few digits", QStringLiteral(".lock-cafe")},
        {"one digit", QStringLiteral(".new-set-1")},
        {"two digits", QStringLiteral(".new-question-ab")},
    };
    for (const char *operation : {"pool add", "set append"}) {
        for (const auto &[what, name] : lookAlikes)
            QTest::addRow("%s, %s", operation, what) << QString::fromLatin1(operation) << name;
    }
}

void TstLeftovers::lookAlikeNamesAreLeftAlone()
{
    QFETCH(QString, operation);
    QFETCH(QString, lookAlike);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QStringList leftovers {QStringLiteral(".new-question-0123456789abcdef"),
        QStringLiteral(".new-set-fedcba9876543210"), QStringLiteral(".lock-00000000deadbeef")};
#ifdef Q_OS_WIN
    if (leftovers.contains(lookAlike, Qt::CaseInsensitive))
        QSKIP("Windows names differ not in case: the look-alike would be the leftover itself");
#endif
    for (const QString &name : leftovers)
        writeAged(folder + QLatin1Char('/') + name, 61);
    writeAged(folder + QLatin1Char('/') + lookAlike, 24 * 60);

    const QString added = addTo(folder, operation);
    QVERIFY(!added.isEmpty());

    QStringList expected {lookAlike, added};
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
}

QTEST_GUILESS_MAIN(TstLeftovers)
#include "tst_leftovers.moc"
