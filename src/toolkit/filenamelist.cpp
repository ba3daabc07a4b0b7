// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/filenamelist.h"

#include <algorithm>

namespace Toolkit {

void FileNameList::setNames(QStringList names)
{
    beginResetModel();
    m_names = std::move(names);
    // A list of no names or one name is already in order; a longer one is sorted at the first
    // data() call, not here.
    m_sorted = m_names.size() < 2;
    endResetModel();
}

int FileNameList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FileNameList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    sortOnce();
    return m_names.at(index.row());
}

void FileNameList::sortOnce() const
{
    if (m_sorted)
        return;
    // Case-insensitive order comes first; names equal apart from case fall back to the
    // case-sensitive compare, so "Algebra" comes before "algebra" ('A' is below 'a') and the order
    // stays strict.
    std::sort(m_names.begin(), m_names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    m_sorted = true;
}

} // namespace Toolkit
