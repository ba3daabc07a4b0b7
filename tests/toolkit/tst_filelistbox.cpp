// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/folderlisting.h"
#include "support/questionfixtures.h"
#include "toolkit/filelistbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Toolkit::FileListBox;

namespace {

// The names the list shows, top to bottom.
QStringList shownNames(const FileListBox &list)
{
    QStringList names;
    // Rows are read through the model in column 0, in display order, so the result reflects the
    // list's own sorting.
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 0).data().toString();
    return names;
}

// The names in a text of names separated by spaces.
QStringList names(const char *spaceSeparated)
{
    // Empty parts are skipped, so doubled spaces give no empty names.
    return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void touch(const QString &path)
{
    // Every file gets the same small content; only its name matters to the list.
    QuestionFixtures::writeFile(path, "x\r\n");
}

} // namespace

class TstFileListBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsTheFilesSortedByName();
    void leavesOutHiddenAndSystemFilesAndFolders();
    void missingFolderListsNothing_data();
    void missingFolderListsNothing();
    void refreshReadsTheFolderAgain();
    void showsAGivenListingUntilRefreshed();
    void fileNameIsTheSelectedFile();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path(const QString &name) const { return m_folder->filePath(name); }
};

void TstFileListBox::init()
{
    // A fresh temporary folder is made before each test function and each data row, so files from
    // one never reach another.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TstFileListBox::listsTheFilesSortedByName()
{
    for (const QString &name : names("gamma Beta alpha 10 9 Alpha.txt"))
        touch(path(name));

    FileListBox list;
    list.setPath(m_folder->path());

    QCOMPARE(list.path(), m_folder->path());
    // The expected order is by name with case ignored and digits compared as characters: "10"
    // comes before "9", and "alpha" before "Alpha.txt" before "Beta".
    QCOMPARE(shownNames(list), names("10 9 alpha Alpha.txt Beta gamma"));
    QCOMPARE(list.listCount(), 6);
}

void TstFileListBox::leavesOutHiddenAndSystemFilesAndFolders()
{
    touch(path(QStringLiteral("1")));
    touch(path(QStringLiteral(".hidden")));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("2")));
    touch(path(QStringLiteral("2/inside")));
#ifdef Q_OS_UNIX
    // mkfifo returns 0 on success; the pipe is a special file the list must leave out.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));
    // A link to a file, and names that would open another file than the one listed.
    QVERIFY(QFile::link(path(QStringLiteral("1")), path(QStringLiteral("link"))));
    touch(path(QStringLiteral("a\\b")));
    // This name is made with open() on raw bytes rather than through QFile, so its bytes reach the
    // file system unconverted; if open fails, close(-1) returns -1 and the check fails.
    const QByteArray latin1 = QFile::encodeName(m_folder->path()) + "/caf\xe9";
    QCOMPARE(::close(::open(latin1.constData(), O_WRONLY | O_CREAT, 0600)), 0);
#endif

    FileListBox list;
    list.setPath(m_folder->path());

    // Only the plain file "1" is listed: the dot file, the folder and its content, and on Unix the
    // pipe, both links and the two odd names are all left out.
    QCOMPARE(shownNames(list), names("1"));
    QCOMPARE(list.listCount(), 1);
}

void TstFileListBox::missingFolderListsNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing folder") << "missing";
    QTest::newRow("a file, not a folder") << "file";
    QTest::newRow("no path") << "";
}

void TstFileListBox::missingFolderListsNothing()
{
    QFETCH(QString, name);
    touch(path(QStringLiteral("file")));

    FileListBox list;
    list.setPath(m_folder->path());
    // The folder is listed once first so that the checks below show the list emptied, not merely
    // never filled.
    QCOMPARE(list.listCount(), 1);

    // An empty name stands for no path at all rather than the temporary folder's own path.
    list.setPath(name.isEmpty() ? QString() : path(name));
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.fileName(), QString());
    // A file where the folder belongs cannot be read: the list says why, for the window to show.
    QCOMPARE(list.readError(),
        name == QLatin1String("file") ? QStringLiteral("Could not read %1: Not a directory")
                                            .arg(QDir::toNativeSeparators(path(name)))
                                      : QString());
}

void TstFileListBox::refreshReadsTheFolderAgain()
{
    touch(path(QStringLiteral("1")));
    FileListBox list;
    list.setPath(m_folder->path());

    touch(path(QStringLiteral("2")));
    touch(path(QStringLiteral("3")));
    QCOMPARE(list.listCount(), 1); // the list shows the folder as it was when it was read
    list.refresh();
    QCOMPARE(shownNames(list), names("1 2 3"));

    QVERIFY(QFile::remove(path(QStringLiteral("1"))));
    list.refresh();
    QCOMPARE(shownNames(list), names("2 3"));

    // Removing the temporary folder itself leaves refresh with nothing to read, and the list
    // empties rather than keeping the old names.
    QVERIFY(m_folder->remove());
    list.refresh();
    QCOMPARE(list.listCount(), 0);
}

void TstFileListBox::showsAGivenListingUntilRefreshed()
{
    touch(path(QStringLiteral("1")));
    const QuestionFiles::Result<QStringList> listing = QuestionFiles::listFolder(m_folder->path());
    touch(path(QStringLiteral("2")));

    FileListBox list;
    // Given a listing, setPath shows it instead of reading the folder, so "2", made after the
    // listing, only appears after refresh.
    list.setPath(m_folder->path(), listing);
    QCOMPARE(list.path(), m_folder->path());
    QCOMPARE(shownNames(list), names("1")); // the listing given, not the folder read again
    list.refresh();
    QCOMPARE(shownNames(list), names("1 2"));

    // A listing that failed lists nothing and keeps its reason for the window to show.
    const QString file = path(QStringLiteral("1"));
    list.setPath(file, QuestionFiles::listFolder(file));
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.readError(),
        QStringLiteral("Could not read %1: Not a directory").arg(QDir::toNativeSeparators(file)));
}

void TstFileListBox::fileNameIsTheSelectedFile()
{
    for (const QString &name : names("first second third"))
        touch(path(name));
    FileListBox list;
    // The list is sized and shown so its rows have places on screen that a mouse click can hit.
    list.resize(200, 200);
    list.setPath(m_folder->path());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QCOMPARE(list.fileName(), QString());

    // Row 1 is "second" because the names sort as first, second, third.
    const QRect second = list.visualRect(list.model()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(list.fileName(), QStringLiteral("second"));

    // Reading the folder again forgets the choice: the file may be gone.
    list.refresh();
    QCOMPARE(list.fileName(), QString());
}

QTEST_MAIN(TstFileListBox)
#include "tst_filelistbox.moc"
