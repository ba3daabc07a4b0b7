// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Toolkit {

// One row of a window's layout table: a control, its place in twips and its look. A window is
// built from its rows in stacking order, the first row on top.

enum class ControlKind { Label, TextBox, Button, CheckBox, FileList };

// Text boxes have a border unless told otherwise; labels have none unless told otherwise.
enum class Border { Default, None, Single };

struct ControlLook
{
    const char *background = nullptr; // &H00BBGGRR& or a system colour; none: the default
    const char *foreground = nullptr; // text colour, in the same notation
    Border border = Border::Default;
    bool centred = false; // caption centred rather than on the left
    bool symbolFont = false; // the caption's letters are Greek, as in the font "Symbol"
    double fontSize = 8.25; // points
    bool bold = false;
    int maxLength = 0; // text boxes: most characters the user can type; 0: no limit
    const char *toolTip = nullptr;
    bool hidden = false; // hidden from the start
    const char *accessibleName = nullptr; // none: the caption speaks for the control
};

struct ControlRow
{
    const char *name;
    ControlKind kind;
    const char *caption; // UTF-8; the text of a text box
    int left;
    int top;
    int width;
    int height;
    ControlLook look = {};
};

} // namespace Toolkit
