// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <chrono>

namespace Toolkit {

// How a window waits for another program, such as one holding the lock of a set on a shared
// folder: it keeps painting and shows a busy cursor, and takes no input. Clicks, keys and a
// request to close that come meanwhile are dropped, not delivered after the wait, so that
// nothing the user did while the window looked busy takes effect later by surprise.
class BusyWait : public QObject
{
    Q_OBJECT

public:
    explicit BusyWait(QObject *parent = nullptr);
    ~BusyWait() override;

    // Runs the event loop for `duration`, with every input event dropped. The busy cursor
    // shows from the first pause until the event loop runs again outside a pause, that is once
    // the work that waited is done.
    void pause(std::chrono::milliseconds duration);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endBusyCursorUnlessPausing();

    bool m_pausing = false;
    bool m_busyCursor = false;
};

} // namespace Toolkit
