// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/support/torvalescreens.h"

#include <map>

// Counts up from first to last inclusive, with no padding, so controlRange("Command", 6, 9) gives
// Command6, Command7, Command8 and Command9; a last below first gives an empty list.
QStringList controlRange(const char *prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(QLatin1String(prefix) + QString::number(n));
    return names;
}

namespace {

// The screens table of the window, in its order.
const std::map<QString, QStringList> &screens()
{
    // Joins a screen's groups and sorts the result character by character, so Command15 comes
    // before Command6; shownControls sorts the same way, which lets the two lists be compared
    // directly.
    const auto names = [](std::initializer_list<QStringList> groups) {
        QStringList all;
        for (const QStringList &group : groups)
            all += group;
        all.sort();
        return all;
    };
    const QStringList letters = controlRange("Command", 6, 9);
    const QStringList randomLetters = controlRange("Command", 19, 22);
    const QStringList textBoxes = controlRange("Text", 1, 10);
    // Built once, on the first call; the lists above only feed that first build. The map keeps its
    // keys in name order, so the menu order is kept by screenNames instead.
    static const std::map<QString, QStringList> table {
        {QStringLiteral("main menu"),
            names({controlRange("Command", 1, 5),
                {QStringLiteral("Command24"), QStringLiteral("Label1")}})},
        {QStringLiteral("random quiz"),
            names({{QStringLiteral("Command16"), QStringLiteral("Command18")}, randomLetters,
                controlRange("Label", 1, 10)})},
        {QStringLiteral("pool editor"),
            names(
                {letters, {QStringLiteral("Command15"), QStringLiteral("Command17")}, randomLetters,
                    controlRange("Label", 1, 11), {QStringLiteral("Label13")}, textBoxes})},
        {QStringLiteral("quiz picker"),
            names({{QStringLiteral("Command14"), QStringLiteral("File2"),
                QStringLiteral("Label1")}})},
        {QStringLiteral("set quiz"),
            names({letters, {QStringLiteral("Command15")}, controlRange("Label", 1, 10)})},
        {QStringLiteral("set naming"),
            names({{QStringLiteral("Command13"), QStringLiteral("Label12"),
                QStringLiteral("Text11")}})},
        {QStringLiteral("new set editor"),
            names({{QStringLiteral("Check1")}, letters,
                {QStringLiteral("Command11"), QStringLiteral("Command15"),
                    QStringLiteral("Label11"), QStringLiteral("Label12"),
                    QStringLiteral("Label13")},
                textBoxes})},
        {QStringLiteral("edit picker"),
            names({{QStringLiteral("Command23"), QStringLiteral("File2"),
                QStringLiteral("Label1")}})},
        {QStringLiteral("set editor"),
            names({{QStringLiteral("Check1")}, letters,
                {QStringLiteral("Command11"), QStringLiteral("Command15"), QStringLiteral("Label1"),
                    QStringLiteral("Label11"), QStringLiteral("Label13")},
                textBoxes})},
        {QStringLiteral("print picker"),
            names({{QStringLiteral("Command25"), QStringLiteral("File2"),
                QStringLiteral("Label1")}})},
    };
    // A reference to the static table, which lives until the program ends.
    return table;
}

} // namespace

QStringList screenNames()
{
    // These names are the keys of the table above and the screens driveTo knows, in the menu's
    // order.
    return {QStringLiteral("main menu"), QStringLiteral("random quiz"),
        QStringLiteral("pool editor"), QStringLiteral("quiz picker"), QStringLiteral("set quiz"),
        QStringLiteral("set naming"), QStringLiteral("new set editor"),
        QStringLiteral("edit picker"), QStringLiteral("set editor"),
        QStringLiteral("print picker")};
}

QStringList screenControls(const QString &screen)
{
    const auto found = screens().find(screen);
    // An unknown name gives an empty list after a warning, so a test comparing it with the
    // controls on show fails instead of stopping.
    if (found == screens().end()) {
        qWarning("No screen is called %s", qPrintable(screen));
        return {};
    }
    return found->second;
}
