// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/vbcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace Toolkit {

namespace {

constexpr quint32 SystemColorFlag = 0x80000000;
constexpr quint32 WindowTextColor = 0x08;
constexpr quint32 TitleBarTextColor = 0x09;

QColor systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case WindowTextColor:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case TitleBarTextColor:
        // Qt has no role for the title bar's text; selected text is drawn the same way on the
        // same kind of highlight.
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    default:
        return {};
    }
}

} // namespace

namespace VbColor {

QColor parse(const QString &notation)
{
    if (!notation.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)
        || !notation.endsWith(QLatin1Char('&')))
        return {};
    bool ok = false;
    const quint32 value = QStringView(notation).mid(2, notation.size() - 3).toUInt(&ok, 16);
    if (!ok)
        return {};
    if (value & SystemColorFlag)
        return systemColor(value & ~SystemColorFlag);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace VbColor

} // namespace Toolkit
