// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;

namespace Toolkit {

// The connection of a window program to the display its windows go to.
namespace WindowSystem {

// The exit status of a window program that finds no display.
constexpr int NoDisplayStatus = 1;

// Whether the environment and the arguments name a display at all: a platform chosen with
// -platform or QT_QPA_PLATFORM, or, where windows go to X11 or Wayland, DISPLAY or
// WAYLAND_DISPLAY set.
bool displayNamed(const QStringList &arguments);

// Makes the application object on the display named. Where there is none, or it cannot be
// opened, says "PROGRAM: cannot open a window: no display" on standard error and ends the
// program with NoDisplayStatus, where Qt itself would abort.
std::unique_ptr<QApplication> open(int &argc, char **argv, const QString &program);

} // namespace WindowSystem

} // namespace Toolkit
