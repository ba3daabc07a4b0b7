// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/controlrow.h"

#include <QString>

class QWidget;

namespace Toolkit {

namespace ControlFactory {

// Makes the widget of one layout row as a child of parent, at its place, with its look, and
// with the row's name as its objectName.
QWidget *create(const ControlRow &row, QWidget *parent);

// Gives the widget the colours of its look, as the application's palette now stands: the
// layout's under a light palette, a readable text colour on a fixed background under a dark one.
void applyColors(QWidget *widget, const ControlLook &look);

// The text that letters written in the font "Symbol" show: its Greek letters.
QString symbolToGreek(const QString &text);

} // namespace ControlFactory

} // namespace Toolkit
