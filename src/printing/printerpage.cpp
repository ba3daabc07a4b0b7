// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printerpage.h"

namespace Printing {

QString PrinterPage::lineText(std::initializer_list<Item> items)
{
    QString text;
    for (const Item &item : items) {
        if (const QString *piece = std::get_if<QString>(&item)) {
            text += *piece;
            continue;
        }
        const int number = std::get<int>(item);
        // A negative number's minus sign takes the place of the leading space.
        if (number >= 0)
            text += QLatin1Char(' ');
        text += QString::number(number) + QLatin1Char(' ');
    }
    return text;
}

} // namespace Printing
