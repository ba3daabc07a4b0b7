// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/controlrow.h"
#include "toolkit/form.h"

#include <span>

namespace Torvale {

// The window and its controls as the layout table gives them, in stacking order (first on top).
extern const Toolkit::Form::WindowLook WindowLayout;
std::span<const Toolkit::ControlRow> controlLayout();

} // namespace Torvale
