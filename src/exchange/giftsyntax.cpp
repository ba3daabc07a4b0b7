// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "giftsyntax.h"

#include "questionlayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString Special = QStringLiteral("~=#{}:\\");
// Escaped characters move to the private use area, where no syntax looks for them.
constexpr char16_t ProtectedBase = 0xE000;
constexpr QChar ProtectedLineBreak(char16_t(ProtectedBase + 'n'));

bool isSpecial(QChar c)
{
    switch (c.unicode()) {
    case u'~':
    case u'=':
    case u'#':
    case u'{':
    case u'}':
    case u':':
    case u'\\':
        return true;
    default:
        return false;
    }
}

struct Item
{
    QChar marker;
    QString text;
};

QList<Item> itemsOf(const QString &block)
{
    QList<Item> items;
    qsizetype start = -1;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (block[i] != QLatin1Char('~') && block[i] != QLatin1Char('='))
            continue;
        if (start >= 0)
            items.last().text = block.sliced(start, i - start);
        items.append({block[i], {}});
        start = i + 1;
    }
    if (start >= 0)
        items.last().text = block.sliced(start);
    return items;
}

// The weight of a choice written as %50% in front of it, taken off the text.
double takeWeight(QString &text, double defaultWeight)
{
    if (!text.trimmed().startsWith(QLatin1Char('%')))
        return defaultWeight;
    static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9]+(?:\\.[0-9]+)?)%"));
    const QRegularExpressionMatch match = weight.match(text);
    if (!match.hasMatch())
        return defaultWeight;
    text = text.mid(match.capturedEnd());
    return match.captured(1).toDouble();
}

// The choices, their weights and the right one.
void readItems(const QList<Item> &items, Exchange::GiftSyntax::Choices &choices)
{
    using Exchange::refusedType;
    bool anyWrongMarker = false;
    QList<double> weights;
    for (const Item &item : items) {
        QString text = item.text;
        if (const qsizetype feedback = text.indexOf(QLatin1Char('#')); feedback >= 0) {
            choices.hadFeedback = true;
            text.truncate(feedback);
        }
        if (item.marker == QLatin1Char('=') && text.contains(QLatin1String("->")))
            choices.refusal = Exchange::refusedType(QStringLiteral("matching"));
        anyWrongMarker = anyWrongMarker || item.marker == QLatin1Char('~');
        weights.append(takeWeight(text, item.marker == QLatin1Char('=') ? 100 : 0));
        choices.texts.append(text);
    }
    if (!choices.refusal.isEmpty())
        return;
    if (!anyWrongMarker)
        choices.refusal = Exchange::refusedType(QStringLiteral("short answer"));
    for (qsizetype i = 0; i < weights.size() && choices.refusal.isEmpty(); ++i) {
        if (weights[i] < 0)
            choices.hadPenalties = true;
        else if (weights[i] > 0 && weights[i] != 100)
            choices.refusal = Exchange::refusedType(QStringLiteral("weight %1%").arg(weights[i]));
        else if (weights[i] == 100 && choices.right >= 0)
            choices.refusal = Exchange::refusedType(QStringLiteral("several right answers"));
        else if (weights[i] == 100)
            choices.right = int(i);
    }
}

} // namespace

namespace Exchange::GiftSyntax {

QString protect(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] == QLatin1Char('\\') && (Special.contains(next) || next == QLatin1Char('n'))) {
            out += QChar(char16_t(ProtectedBase + next.unicode()));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString unprotect(const QString &text)
{
    const auto isProtected = [](QChar c) {
        return c.unicode() >= ProtectedBase && c.unicode() < ProtectedBase + 0x80;
    };
    if (std::none_of(text.begin(), text.end(), isProtected))
        return text;
    QString out = text;
    for (QChar &c : out) {
        if (c == ProtectedLineBreak)
            c = QLatin1Char('\n');
        else if (c.unicode() > ProtectedBase
            && Special.contains(QChar(c.unicode() - ProtectedBase)))
            c = QChar(c.unicode() - ProtectedBase);
    }
    return out;
}

QString escape(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), isSpecial))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (isSpecial(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

Choices choicesOf(const QString &block)
{
    Choices choices;
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (block.isEmpty())
        choices.refusal = Exchange::refusedType(QStringLiteral("essay"));
    else if (block.startsWith(QLatin1Char('#')))
        choices.refusal = Exchange::refusedType(QStringLiteral("numerical"));
    else if (const auto match = QStringLiteral("TtFf").contains(block[0])
                 ? trueFalse.match(block)
                 : QRegularExpressionMatch();
             match.hasMatch()) {
        choices.texts = {QStringLiteral("True"), QStringLiteral("False")};
        choices.right = match.captured(1).startsWith(QLatin1Char('T'), Qt::CaseInsensitive) ? 0 : 1;
        choices.hadFeedback = match.hasCaptured(2);
    } else if (block[0] != QLatin1Char('~') && block[0] != QLatin1Char('='))
        choices.refusal = QStringLiteral("the answers are not understood");
    if (!choices.refusal.isEmpty() || !choices.texts.isEmpty())
        return choices;

    readItems(itemsOf(block), choices);
    return choices;
}

} // namespace Exchange::GiftSyntax
