// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/busywait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace Toolkit {

namespace {

// The events a user causes: pointer, keys, touch, pen, and closing a window.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

BusyWait::BusyWait(QObject *parent)
    : QObject(parent)
{ }

BusyWait::~BusyWait()
{
    if (m_busyCursor)
        QGuiApplication::restoreOverrideCursor();
}

void BusyWait::pause(std::chrono::milliseconds duration)
{
    if (!m_busyCursor) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    }
    m_pausing = true;
    qApp->installEventFilter(this);
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    qApp->removeEventFilter(this);
    m_pausing = false;
    // A zero timer runs when the event loop next runs: in the next pause, which keeps the
    // cursor busy, or once the work that waited has returned to the event loop.
    QTimer::singleShot(0, this, &BusyWait::endBusyCursorUnlessPausing);
}

bool BusyWait::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}

void BusyWait::endBusyCursorUnlessPausing()
{
    if (m_pausing || !m_busyCursor)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_busyCursor = false;
}

} // namespace Toolkit
