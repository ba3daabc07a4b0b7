// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace Toolkit {

// File names in the order people read them: case does not part "algebra" from "Algebra" unless
// they are otherwise equal. A list that nobody looks at is never sorted: the names are put in
// order the first time one of them is asked for, so a hidden list of a full folder costs only
// its reading.
class FileNameList : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the names in any order.
    void setNames(QStringList names);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void sortOnce() const;

    mutable QStringList m_names;
    mutable bool m_sorted = true;
};

} // namespace Toolkit
