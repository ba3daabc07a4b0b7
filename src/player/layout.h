#pragma once

#include "controlrow.h"
#include "form.h"

#include <span>

namespace Ambrel {

// The window and its controls as the layout table gives them, in stacking order (first on top).
extern const Form::WindowLook WindowLayout;
std::span<const ControlRow> controlLayout();

} // namespace Ambrel
