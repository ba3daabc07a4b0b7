// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/layout.h"

using Toolkit::Border;
using Toolkit::ControlKind;
using Toolkit::ControlLook;
using Toolkit::ControlRow;
using Toolkit::Form;

namespace Ambrel {

namespace {

// Colours are kept as text in the layout table's own notation and handed to ControlLook as they
// stand.
constexpr const char *Yellow = "&H0000FFFF&";
constexpr const char *Green = "&H0000FF00&";
constexpr const char *Blue = "&H00FF0000&";

// Plain is the default look, Bold the letter buttons', AnswerLabel the four answer boxes' and
// LineLabel the question lines' and Label11's.
constexpr ControlLook Plain {};
constexpr ControlLook Bold {.bold = true};
constexpr ControlLook AnswerLabel {.background = Yellow, .border = Border::Single};
constexpr ControlLook LineLabel {.background = Green};

// Each letter button shares its second coordinate with its answer label: Command1 and Label7 at
// 1440, then 1920, 2400 and 2880, a step of 480. Text1 and File1 stay in the table although
// hidden, since bindControls() looks every control up by name; Text1 carries the right letter that
// answer() compares.
constexpr ControlRow Controls[] = {
    {"Command5", ControlKind::Button, "STOP", 3600, 3960, 1215, 495, Plain},
    {"Text1", ControlKind::TextBox, "Text1", 120, 3600, 495, 495,
        {.hidden = true, .accessibleName = "right answer"}},
    {"Command4", ControlKind::Button, "D", 360, 2880, 495, 495, Bold},
    {"Command3", ControlKind::Button, "C", 360, 2400, 495, 495, Bold},
    {"Command2", ControlKind::Button, "B", 360, 1920, 495, 495, Bold},
    {"Command1", ControlKind::Button, "A", 360, 1440, 495, 495, Bold},
    {"File1", ControlKind::FileList, "", 120, 4200, 1215, 480,
        {.hidden = true, .accessibleName = "pool questions"}},
    {"Label11", ControlKind::Label, "", 360, 240, 255, 1215, LineLabel},
    {"Label10", ControlKind::Label, "Label10", 840, 2880, 4095, 495, AnswerLabel},
    {"Label9", ControlKind::Label, "Label9", 840, 2400, 4095, 495, AnswerLabel},
    {"Label8", ControlKind::Label, "Label8", 840, 1920, 4095, 495, AnswerLabel},
    {"Label7", ControlKind::Label, "Label7", 840, 1440, 4095, 495, AnswerLabel},
    {"Label6", ControlKind::Label, "Label6", 600, 1200, 4335, 255, LineLabel},
    {"Label5", ControlKind::Label, "Label5", 600, 960, 4335, 255, LineLabel},
    {"Label4", ControlKind::Label, "Label4", 600, 720, 4335, 255, LineLabel},
    {"Label3", ControlKind::Label, "Label3", 600, 480, 4335, 255, LineLabel},
    {"Label2", ControlKind::Label, "Label2", 600, 240, 4335, 255, LineLabel},
    {"Label1", ControlKind::Label, "p", 1800, 3840, 1215, 855,
        {.background = Blue,
            .centred = true,
            .symbolFont = true,
            .fontSize = 27.75,
            .bold = true,
            .accessibleName = "pi"}},
};

} // namespace

const Form::WindowLook WindowLayout {"TORVALE PI", 5505, 4785, nullptr, "Ambrel"};

// The array has static storage, so the span stays valid for the whole program.
std::span<const ControlRow> controlLayout()
{
    return Controls;
}

} // namespace Ambrel
