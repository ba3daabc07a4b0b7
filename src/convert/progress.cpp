// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr qint64 QuietMilliseconds = 1000;
// Often enough to look alive, seldom enough to cost nothing.
constexpr qint64 RefreshMilliseconds = 100;

bool standardErrorIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr));
#else
    return ::isatty(STDERR_FILENO);
#endif
}

} // namespace

namespace Convert {

Progress::Progress(int total)
    : m_total(total)
    , m_onTerminal(standardErrorIsTerminal())
{
    m_started.start();
}

void Progress::update(int done)
{
    if (!m_onTerminal || m_started.elapsed() < QuietMilliseconds)
        return;
    if (m_lastShown.isValid() && m_lastShown.elapsed() < RefreshMilliseconds)
        return;
    m_lastShown.start();
    print(QStringLiteral("importing: %1 of %2").arg(done).arg(m_total));
}

void Progress::clear()
{
    if (m_shownWidth > 0)
        print(QString());
}

void Progress::print(const QString &text)
{
    // Spaces cover what is left of a longer line before.
    const QString line = text.leftJustified(m_shownWidth);
    std::fputs((QLatin1Char('\r') + line + QLatin1Char('\r')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_shownWidth = text.size();
}

} // namespace Convert
