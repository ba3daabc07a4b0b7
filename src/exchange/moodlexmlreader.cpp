// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmltext.h"
#include "moodlexmlformat.h"
#include "questionlayout.h"

#include <QXmlStreamReader>

namespace {

using namespace Exchange;

class MoodleXmlReader
{
public:
    explicit MoodleXmlReader(const QString &text)
        : m_xml(text)
    { }

    ParsedFile read()
    {
        if (m_xml.readNextStartElement() && m_xml.name() == QLatin1String("quiz")) {
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("question"))
                    question();
                else
                    m_xml.skipCurrentElement();
            }
        } else if (!m_xml.hasError()) {
            m_file.errors.append({int(m_xml.lineNumber()), 0, QStringLiteral("no <quiz> element")});
        }
        if (m_xml.hasError()) {
            // A file cut short or broken is refused whole, not for the questions it still had.
            m_file.questions.clear();
            m_file.errors.append({int(m_xml.lineNumber()), 0,
                QStringLiteral("not well-formed XML: %1").arg(m_xml.errorString())});
        }
        return m_file;
    }

private:
    // The plain text of the <text> of the current element, which has the format attribute.
    QString text(SourceQuestion &question)
    {
        const bool html
            = m_xml.attributes().value(QLatin1String("format")) == QLatin1String("html");
        QString text;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("text"))
                text = m_xml.readElementText();
            else if (m_xml.name() == QLatin1String("file")) {
                question.refusal
                    = QStringLiteral("the text embeds a file, which a question cannot show");
                m_xml.skipCurrentElement();
            } else
                m_xml.skipCurrentElement(); // feedback and the like
        }
        return html ? plainTextOfHtml(text, question.refusal) : text;
    }

    void question()
    {
        SourceQuestion question;
        question.line = int(m_xml.lineNumber());
        question.keepSpaces = true;
        const QString type = m_xml.attributes().value(QLatin1String("type")).toString();
        if (type == QLatin1String("category")) {
            m_xml.skipCurrentElement();
            return;
        }
        if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse"))
            question.refusal = refusedType(type);
        QList<double> fractions;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("questiontext"))
                question.textLines = text(question).split(QLatin1Char('\n'));
            else if (m_xml.name() == QLatin1String("answer")) {
                fractions.append(m_xml.attributes().value(QLatin1String("fraction")).toDouble());
                question.answers.append(text(question));
            } else
                m_xml.skipCurrentElement();
        }
        if (question.refusal.isEmpty())
            judge(fractions, question);
        if (type == QLatin1String("truefalse") && question.refusal.isEmpty()) {
            const bool trueIsRight = question.answers.value(question.right).trimmed().toLower()
                == QLatin1String("true");
            question.answers = {QStringLiteral("True"), QStringLiteral("False")};
            question.right = trueIsRight ? 0 : 1;
        }
        m_file.questions.append(question);
    }

    // The right answer by the fractions: one of 100, the others 0 or a penalty, dropped.
    void judge(const QList<double> &fractions, SourceQuestion &question)
    {
        bool penalty = false;
        for (qsizetype i = 0; i < fractions.size(); ++i) {
            if (fractions[i] < 0)
                penalty = true;
            else if (fractions[i] > 0 && fractions[i] != 100)
                question.refusal = refusedType(QStringLiteral("fraction %1").arg(fractions[i]));
            else if (fractions[i] == 100 && question.right >= 0)
                question.refusal = refusedType(QStringLiteral("several right answers"));
            else if (fractions[i] == 100)
                question.right = int(i);
            if (!question.refusal.isEmpty())
                return;
        }
        if (penalty)
            m_file.notes.append({question.line, int(m_file.questions.size() + 1),
                QStringLiteral("negative fractions of wrong answers dropped")});
    }

    QXmlStreamReader m_xml;
    ParsedFile m_file;
};

} // namespace

namespace Exchange {

ParsedFile readMoodleXml(const QString &text)
{
    return MoodleXmlReader(text).read();
}

} // namespace Exchange
