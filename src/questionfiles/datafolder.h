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

    QString root() const { return m_root; }
    QString setsPath() const;
    QString poolPath() const;

    // Creates the data root and its two folders where they are missing. The value tells
    // whether this call made the data root itself (a first start): of two programs starting at
    // once, only one.
    Result<bool> create() const;

private:
    QString m_root;
};

} // namespace QuestionFiles
