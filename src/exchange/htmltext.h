// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Exchange {

// The plain text of an HTML fragment: tags removed, <br> and the ends of paragraphs, list items
// and table rows made line breaks, other white space runs made one space, entities decoded.
// Empty with `refusal` set when it embeds an image or other media, which text cannot show.
QString plainTextOfHtml(const QString &html, QString &refusal);

} // namespace Exchange
