// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmltext.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using RE = QRegularExpression;

// The named entities met in question text; any character can also come as a number.
const QHash<QString, char32_t> &namedEntities()
{
    static const QHash<QString, char32_t> entities = {
        {QStringLiteral("amp"), U'&'},
        {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},
        {QStringLiteral("nbsp"), U' '},
        {QStringLiteral("ndash"), U'\u2013'},
        {QStringLiteral("mdash"), U'\u2014'},
        {QStringLiteral("lsquo"), U'\u2018'},
        {QStringLiteral("rsquo"), U'\u2019'},
        {QStringLiteral("ldquo"), U'\u201C'},
        {QStringLiteral("rdquo"), U'\u201D'},
        {QStringLiteral("hellip"), U'\u2026'},
        {QStringLiteral("euro"), U'\u20AC'},
        {QStringLiteral("copy"), U'\u00A9'},
        {QStringLiteral("deg"), U'\u00B0'},
        {QStringLiteral("times"), U'\u00D7'},
        {QStringLiteral("divide"), U'\u00F7'},
    };
    return entities;
}

QString decodeEntities(const QString &text)
{
    static const RE entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    QString out;
    qsizetype done = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        bool known = true;
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = char32_t(name.mid(2).toUInt(&known, 16));
        else if (name.startsWith(QLatin1Char('#')))
            code = char32_t(name.mid(1).toUInt(&known));
        else
            code = namedEntities().value(name, 0);
        if (!known || code == 0 || code > 0x10FFFF)
            continue; // not an entity: left as written
        out += QStringView(text).sliced(done, match.capturedStart() - done);
        out += QString::fromUcs4(&code, 1);
        done = match.capturedEnd();
    }
    out += QStringView(text).sliced(done);
    return out;
}

} // namespace

namespace Exchange {

QString plainTextOfHtml(const QString &html, QString &refusal)
{
    static const RE media(QStringLiteral("<\\s*(img|video|audio|object|embed|iframe|svg|math)\\b"),
        RE::CaseInsensitiveOption);
    if (const auto match = media.match(html); match.hasMatch()) {
        refusal = QStringLiteral("the text embeds <%1>, which a question cannot show")
                      .arg(match.captured(1).toLower());
        return {};
    }
    static const RE space(QStringLiteral("\\s+"));
    static const RE lineBreak(
        QStringLiteral("<\\s*br\\s*/?\\s*>|<\\s*/\\s*(p|div|li|tr|h[1-6])\\s*>"),
        RE::CaseInsensitiveOption);
    static const RE tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(space, QStringLiteral(" "));
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    QStringList lines = decodeEntities(text).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace Exchange
