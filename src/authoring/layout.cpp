// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/layout.h"

#include <iterator>

using Toolkit::Border;
using Toolkit::ControlKind;
using Toolkit::ControlLook;
using Toolkit::ControlRow;
using Toolkit::Form;

namespace Torvale {

namespace {

constexpr const char *Red = "&H000000C0&";
constexpr const char *Yellow = "&H0000FFFF&";
constexpr const char *Green = "&H0000FF00&";
constexpr const char *Blue = "&H00FF0000&";
constexpr const char *DarkOlive = "&H00004040&";
constexpr const char *WindowText = "&H80000008&";
constexpr const char *TitleBarText = "&H80000009&";

constexpr ControlLook Bold {.bold = true};
constexpr ControlLook Plain {};
// Answer is used by the four answer boxes Text6 to Text9. Each holds at most 40 characters and
// gets its own accessible name, such as "answer A" for Text6.
constexpr ControlLook Answer(const char *name)
{
    return {.fontSize = 12, .maxLength = 40, .accessibleName = name};
}
// QuestionLine is used by the five question-line boxes. They are borderless and take up to 45
// characters, five more than an answer.
constexpr ControlLook QuestionLine(const char *name)
{
    return {.border = Border::None, .fontSize = 12, .maxLength = 45, .accessibleName = name};
}
// Each answer box shares its first four numbers with one of these yellow labels. Text6 and Label7,
// for instance, are both 1320, 1440, 4335 wide, so on the editor screens the box sits where the
// label is.
constexpr ControlLook AnswerLabel {.background = Yellow, .border = Border::Single, .fontSize = 12};
constexpr ControlLook LineLabel {.background = Green, .fontSize = 12};

// The rows are in stacking order, first on top, and movesOnto's main-menu move shows or hides
// controls in exactly this order. Reordering rows therefore changes where the focus lands on
// return to the menu. Several rows share positions: Command14 and Command23 (both OK), Command11
// and Command17 (both Add), and Command6 to Command9 with Command19 to Command22 (the letters).
// Each such pair belongs to different screens, so the screens table never shows both at once.
constexpr ControlRow Controls[] = {
    {"Command25", ControlKind::Button, "OK", 4080, 5160, 1215, 495, Bold},
    {"Command24", ControlKind::Button, "Print", 5280, 5760, 1215, 495, Bold},
    {"Command23", ControlKind::Button, "OK", 2760, 4560, 1215, 495, Bold},
    {"Command17", ControlKind::Button, "Add", 1560, 4560, 1215, 495, Bold},
    {"Command22", ControlKind::Button, "D", 840, 2880, 495, 495, Plain},
    {"Command21", ControlKind::Button, "C", 840, 2400, 495, 495, Plain},
    {"Command20", ControlKind::Button, "B", 840, 1920, 495, 495, Plain},
    {"Command19", ControlKind::Button, "A", 840, 1440, 495, 495, Plain},
    {"Command18", ControlKind::Button, "Stop", 3480, 5760, 1215, 495, Bold},
    {"Command16", ControlKind::Button, "Add", 2280, 5760, 1215, 495, Bold},
    {"Check1", ControlKind::CheckBox, "Check if you would like to add to random", 1560, 5040, 1215,
        735, {.background = Red, .foreground = WindowText}},
    {"Command15", ControlKind::Button, "Stop", 3960, 4560, 1215, 495, Bold},
    {"Text9", ControlKind::TextBox, "", 1320, 2880, 4335, 495, Answer("answer D")},
    {"Text8", ControlKind::TextBox, "", 1320, 2400, 4335, 495, Answer("answer C")},
    {"Command14", ControlKind::Button, "OK", 2760, 4560, 1215, 495, Bold},
    {"Text1", ControlKind::TextBox, "", 1080, 240, 4575, 285, QuestionLine("question line 1")},
    {"Command13", ControlKind::Button, "OK", 2640, 3120, 1215, 495, Bold},
    {"Text11", ControlKind::TextBox, "", 2040, 2280, 2655, 285, {.accessibleName = "set name"}},
    {"File2", ControlKind::FileList, "", 2760, 3840, 1215, 675, {.accessibleName = "sets"}},
    {"Command11", ControlKind::Button, "Add", 1560, 4560, 1215, 495, Bold},
    {"Text10", ControlKind::TextBox, "", 3720, 3480, 495, 495,
        {.fontSize = 12, .toolTip = "A B C D", .accessibleName = "right answer"}},
    {"File1", ControlKind::FileList, "", 120, 6000, 1215, 285,
        {.accessibleName = "pool questions"}},
    {"Text7", ControlKind::TextBox, "", 1320, 1920, 4335, 495, Answer("answer B")},
    {"Text6", ControlKind::TextBox, "", 1320, 1440, 4335, 525, Answer("answer A")},
    {"Text5", ControlKind::TextBox, "", 1080, 1200, 4575, 285, QuestionLine("question line 5")},
    {"Text3", ControlKind::TextBox, "", 1080, 720, 4575, 285, QuestionLine("question line 3")},
    {"Command9", ControlKind::Button, "D", 840, 2880, 495, 495, Plain},
    {"Command8", ControlKind::Button, "C", 840, 2400, 495, 495, Plain},
    {"Command7", ControlKind::Button, "B", 840, 1920, 495, 495, Plain},
    {"Command6", ControlKind::Button, "A", 840, 1440, 495, 495, Plain},
    {"Command5", ControlKind::Button, "Exit", 5160, 4080, 1215, 495, Bold},
    {"Command4", ControlKind::Button, "Edit", 3960, 4080, 1215, 495, Bold},
    {"Command3", ControlKind::Button, "Create New Set", 2760, 4080, 1215, 495, Bold},
    {"Command2", ControlKind::Button, "Load New Set", 1560, 4080, 1215, 495, Bold},
    {"Command1", ControlKind::Button, "Just Random", 360, 4080, 1215, 495, Bold},
    {"Text2", ControlKind::TextBox, "", 1080, 480, 4575, 285, QuestionLine("question line 2")},
    {"Text4", ControlKind::TextBox, "", 1080, 960, 4575, 285, QuestionLine("question line 4")},
    {"Label13", ControlKind::Label, "", 840, 240, 255, 1335,
        {.background = TitleBarText, .accessibleName = "question lines"}},
    {"Label12", ControlKind::Label, "Seclect a name for your file", 2280, 1560, 2175, 615,
        {.background = DarkOlive, .centred = true, .fontSize = 12, .bold = true}},
    {"Label11", ControlKind::Label, "Enter Correct Answer", 2520, 3480, 1215, 495,
        {.background = DarkOlive, .centred = true, .bold = true}},
    {"Label10", ControlKind::Label, "", 1320, 2880, 4335, 495, AnswerLabel},
    {"Label9", ControlKind::Label, "", 1320, 2400, 4335, 495, AnswerLabel},
    {"Label8", ControlKind::Label, "", 1320, 1920, 4335, 495, AnswerLabel},
    {"Label7", ControlKind::Label, "", 1320, 1440, 4335, 495, AnswerLabel},
    {"Label6", ControlKind::Label, "", 840, 1200, 4815, 255, LineLabel},
    {"Label5", ControlKind::Label, "", 840, 960, 4815, 255, LineLabel},
    {"Label4", ControlKind::Label, "", 840, 720, 4815, 255, LineLabel},
    {"Label3", ControlKind::Label, "", 840, 480, 4815, 255, LineLabel},
    {"Label2", ControlKind::Label, "", 840, 240, 4815, 255, LineLabel},
    {"Label1", ControlKind::Label, "p", 2640, 960, 1815, 2295,
        {.background = Blue,
            .centred = true,
            .symbolFont = true,
            .fontSize = 72,
            .bold = true,
            .accessibleName = "pi"}},
};

} // namespace

// The window's background uses the same Red constant as Check1.
const Form::WindowLook WindowLayout {"Torvale", 6675, 6465, Red, "Torvale"};

// The span views the static Controls array, so it stays valid for the whole run. The Form1
// constructor and the main-menu move both walk it.
std::span<const ControlRow> controlLayout()
{
    return Controls;
}

} // namespace Torvale
