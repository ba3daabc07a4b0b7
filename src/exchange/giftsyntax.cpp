// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "giftsyntax.h"

#include "choicecredits.h"
#include "exchange/questionlayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Escaped characters move to the private use area, where no syntax looks for them.
constexpr char16_t ProtectedBase = 0xE000;
// An escaped \n becomes this character, so that unprotect turns it into a real line end, not back
// into the letter n.
constexpr QChar ProtectedLineBreak(char16_t(ProtectedBase + 'n'));

// These are the characters GIFT syntax gives a meaning to. escape() puts a backslash before each
// one, and protect() moves an escaped one into the private use area.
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

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One choice of a block: its marker (~ or =) and the text up to the next marker.
struct Item
{
    QChar marker;
    QStringView text;
};

// The choices as the platform splits a block: before each ~ and each =.
QList<Item> itemsOf(QStringView block)
{
    // For "=Paris~London~Rome" this gives ('=',"Paris"), ('~',"London"), ('~',"Rome"). Text before
    // the first marker is dropped, and a block with no marker gives no items.
    QList<Item> items;
    qsizetype start = -1;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (block[i] != u'~' && block[i] != u'=')
            continue;
        if (start >= 0)
            items.last().text = block.sliced(start, i - start);
        // The new item's text stays empty until the next marker, or the end of the block, fills it
        // in.
        items.append({block[i], {}});
        start = i + 1;
    }
    if (start >= 0)
        items.last().text = block.sliced(start);
    return items;
}

double weightOf(QStringView weight)
{
    // The argument still holds both % signs as weightLength measured them. For "%-50%", the number
    // is "-50", minus is 1 and the result is -50. "%--25%" also gives -25, since any run of
    // minuses counts as one.
    const QStringView number = weight.sliced(1, weight.size() - 2);
    const qsizetype minus = std::find_if(number.begin(), number.end(), [](QChar c) {
        return c != u'-';
    }) - number.begin();
    const double value = number.sliced(minus).toDouble();
    return minus > 0 ? -value : value;
}

QString weightName(double weight)
{
    return QStringLiteral("weight %1%").arg(weight);
}

// The choices, their weights and the right one.
void readItems(const QList<Item> &items, Exchange::GiftSyntax::Choices &choices)
{
    using namespace Exchange;
    // weights stays parallel to choices.texts, since both are appended only for a kept choice. So
    // the index rightChoiceOf returns points into texts.
    QList<double> weights;
    for (const Item &item : items) {
        QStringView text = item.text.trimmed();
        // An = choice starts at full weight and a ~ choice at none, until a %...% prefix says
        // otherwise.
        double weight = item.marker == u'=' ? 100 : 0;
        // Only a wrong choice's marker takes a weight: "=%50%5" is the right answer "%50%5".
        if (const qsizetype length = item.marker == u'~' ? GiftSyntax::weightLength(text) : 0) {
            weight = weightOf(text.first(length));
            text = text.sliced(length);
        }
        if (const qsizetype feedback = text.indexOf(u'#'); feedback >= 0) {
            choices.hadFeedback = true;
            text.truncate(feedback);
        }
        // A right choice holding -> is a matching pair. The whole block is refused at once, with
        // the choices read so far left in place.
        if (item.marker == u'=' && text.contains(QLatin1String("->"))) {
            choices.refusal = refusedType(QStringLiteral("matching"));
            return;
        }
        // This is checked after the weight and the feedback are cut off. For "~%50%#note", the
        // weight takes 4 characters, the # is at 0, and nothing remains.
        if (text.trimmed().isEmpty()) {
            choices.hadEmpty = true; // the platform leaves out a choice with no text
            continue;
        }
        weights.append(weight);
        choices.texts.append(text);
    }
    // The right index, the penalties flag and any refusal all come from rightChoiceOf over the
    // kept weights, with weightName passed for naming a weight.
    const RightChoice right = rightChoiceOf(weights, weightName);
    choices.right = right.index;
    choices.hadPenalties = right.penalties;
    choices.refusal = right.refusal;
}

} // namespace

namespace Exchange::GiftSyntax {

QString protect(QStringView text)
{
    // Text with no backslash holds no escape and is returned as it is.
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        // A backslash counts as an escape only before a special character or n. Any other
        // backslash, or one at the very end, is kept. For example, "a\{b" becomes 'a',
        // ProtectedBase + '{', 'b'.
        if (text[i] == u'\\' && (isSpecial(next) || next == u'n')) {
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
        // This range is ASCII shifted into the private use area, the range protect writes into.
        return c.unicode() >= ProtectedBase && c.unicode() < ProtectedBase + 0x80;
    };
    if (std::none_of(text.begin(), text.end(), isProtected))
        return text;
    QString out = text;
    for (QChar &c : out) {
        if (c == ProtectedLineBreak)
            c = u'\n';
        else if (c.unicode() > ProtectedBase && isSpecial(QChar(c.unicode() - ProtectedBase)))
            c = QChar(c.unicode() - ProtectedBase);
    }
    return out;
}

QString escape(const QString &text)
{
    // A line end is not special, so escape leaves it a real line end rather than writing \n.
    if (std::none_of(text.begin(), text.end(), isSpecial))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (isSpecial(c))
            out += u'\\';
        out += c;
    }
    return out;
}

// A marker counts only at the very start, and is then cut off `text`. The comparison is
// case-sensitive, so "[HTML]" or an unknown [ leaves `text` whole and the unmarked format stands.
TextFormat takeFormatMarker(QStringView &text, TextFormat unmarked)
{
    static const std::pair<QLatin1String, TextFormat> Markers[] = {
        {QLatin1String("[moodle]"), TextFormat::Moodle},
        {QLatin1String("[html]"), TextFormat::Html},
        {QLatin1String("[plain]"), TextFormat::Plain},
        {QLatin1String("[markdown]"), TextFormat::Markdown},
    };
    if (!text.startsWith(u'['))
        return unmarked;
    for (const auto &[marker, format] : Markers) {
        if (text.startsWith(marker)) {
            text = text.sliced(marker.size());
            return format;
        }
    }
    return unmarked;
}

// Returns the length of a leading %weight% including both % signs, or 0. "%50%Paris" gives 4 and
// "%-33.33333%x" gives 11. "%100.5%" gives 0, because a point is taken only after one or two
// digits.
qsizetype weightLength(QStringView choice)
{
    qsizetype i = 0;
    if (i >= choice.size() || choice[i] != u'%')
        return 0;
    ++i;
    while (i < choice.size() && choice[i] == u'-')
        ++i;
    const qsizetype digitsStart = i;
    while (i < choice.size() && isDigit(choice[i]))
        ++i;
    const qsizetype digits = i - digitsStart;
    if (digits == 0)
        return 0;
    // The platform's pattern: one or two digits, a point, more digits (%33.33333%).
    if (digits <= 2 && i < choice.size() && choice[i] == u'.') {
        ++i;
        while (i < choice.size() && isDigit(choice[i]))
            ++i;
    }
    // A prefix with no closing % is no weight, so it stays part of the choice's text.
    return i < choice.size() && choice[i] == u'%' ? i + 1 : 0;
}

Choices choicesOf(QStringView block)
{
    Choices choices;
    // Anchored at both ends, with the dot matching line ends, so feedback after # may run over
    // several lines. Group 1 decides which answer is right.
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (block.isEmpty())
        choices.refusal = refusedType(QStringLiteral("essay"));
    else if (block.startsWith(u'#'))
        choices.refusal = refusedType(QStringLiteral("numerical"));
    else if (const auto match = QStringLiteral("TtFf").contains(block[0])
                 ? trueFalse.match(block)
                 : QRegularExpressionMatch();
             match.hasMatch()) {
        choices.texts = {u"True", u"False"};
        choices.right = match.captured(1).startsWith(u'T', Qt::CaseInsensitive) ? 0 : 1;
        choices.hadFeedback = match.hasCaptured(2);
    } else if (!block.contains(u'~')) {
        // As the platform reads a block without ~: matching pairs, or short answers.
        const bool matching = block.contains(u'=') && block.contains(QLatin1String("->"));
        choices.refusal
            = refusedType(matching ? QStringLiteral("matching") : QStringLiteral("short answer"));
    } else if (block[0] != u'~' && block[0] != u'=') {
        choices.refusal = QStringLiteral("the answers are not understood");
    }
    // A refusal or a true/false block is complete here. Only a block of ~ and = choices goes on to
    // readItems.
    if (!choices.refusal.isEmpty() || !choices.texts.isEmpty())
        return choices;

    readItems(itemsOf(block), choices);
    return choices;
}

} // namespace Exchange::GiftSyntax
