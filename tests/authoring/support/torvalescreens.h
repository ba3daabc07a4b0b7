// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The screens of Torvale's window, in the order of its menu, and the controls each one shows,
// sorted.
QStringList screenNames();
QStringList screenControls(const QString &screen);

// Names from prefix+first to prefix+last: controlRange("Label", 2, 4) gives Label2 to Label4.
QStringList controlRange(const char *prefix, int first, int last);
