// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Toolkit {

// What assistive technology learns of the toolkit's controls: the check box's place is the
// whole box it draws, and a letter button tied to an answer label (Form::tieAnswerLabels) has
// that answer as its description, the label and the button naming each other.
namespace AccessibleControls {

// Registers the toolkit's accessible interfaces with Qt; only the first call does anything.
void install();

} // namespace AccessibleControls

} // namespace Toolkit
