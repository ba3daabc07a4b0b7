// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Reads PDF files back with poppler's command line tools.
namespace PdfTools {

// Whether pdfinfo and pdftotext can be run.
bool available();

// The number of pages of the PDF file; -1 when pdfinfo cannot read it.
int pageCount(const QString &path);

// The text of the PDF file laid out as on its pages (pdftotext -layout); empty when it cannot
// be read.
QString text(const QString &path);

} // namespace PdfTools
