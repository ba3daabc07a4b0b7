#pragma once

#include "controlspec.h"
#include "form.h"

#include <span>

namespace Torvale {

// The window and its controls as the layout table gives them, in stacking order (first on top).
extern const Form::WindowSpec WindowLayout;
std::span<const ControlSpec> controlLayout();

} // namespace Torvale
