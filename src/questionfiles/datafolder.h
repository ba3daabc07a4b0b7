// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QString>

namespace QuestionFiles {

// The data root of both programs and its two folders: the question sets and the pool.
class DataFolder
{
public:
    // c:\quiz on Windows; elsewhere the folder quiz in the user's home folder.
    static QString defaultRoot();

    explicit DataFolder(QString root = defaultRoot());

    // The data folder a program works on: the one given with --data-folder, or the default one
    // when none was given (an empty option).
    static DataFolder forOption(const QString &dataFolderOption);

    QString root() const { return m_root; }
    QString setsPath() const;
    QString poolPath() const;

    // Whether the data root is a folder that can be read, as a data folder given on the command
    // line must be: `Could not read DIR: REASON` otherwise.
    Status checkRoot() const;

    // Creates the data root and its two folders where they are missing. The value tells
    // whether this call made the data root itself (a first start): of two programs starting at
    // once, only one.
    Result<bool> create() const;

private:
    QString m_root;
};

} // namespace QuestionFiles
