// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QString>

namespace Convert {

// A line on standard error that counts the questions of a long import ("importing: 1200 of
// 3276"), rewritten in place. It shows only on a terminal, and only once the work has taken
// longer than a second; it is cleared when the work ends, so that the summary stands alone.
class Progress
{
public:
    explicit Progress(int total);
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;
    ~Progress() { clear(); }

    void update(int done);
    void clear();

private:
    void print(const QString &text);

    int m_total = 0;
    bool m_onTerminal = false;
    qsizetype m_shownWidth = 0; // of the line on the terminal now
    QElapsedTimer m_started;
    QElapsedTimer m_lastShown;
};

} // namespace Convert
