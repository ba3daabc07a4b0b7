#pragma once

#include "toolkit/controlrow.h"

#include <QString>

class QWidget;

namespace Toolkit {

namespace ControlFactory {

// Makes the widget of one layout row as a child of parent, at its place, with its look, and
// with the row's name as its objectName.
QWidget *create(const ControlRow &row, QWidget *parent);

// The text that letters written in the font "Symbol" show: its Greek letters.
QString symbolToGreek(const QString &text);

} // namespace ControlFactory

} // namespace Toolkit
