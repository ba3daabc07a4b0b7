// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ties between a window's letter buttons and the labels that show their answers, which
// assistive technology reads through the toolkit's accessible interfaces.
#include "toolkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

namespace Toolkit {

void Form::tieAnswerLabels(std::initializer_list<std::pair<const char *, const char *>> ties)
{
    for (const auto &[buttonName, labelName] : ties) {
        auto *button = control<QAbstractButton>(buttonName);
        auto *label = control<QLabel>(labelName);
        Q_ASSERT_X(button && label, "Form::tieAnswerLabels", buttonName);
        m_answerTies.emplace_back(button, label);
    }
    announceAnswerChanges();
}

bool Form::isOnShowAndUncovered(const QWidget *control) const
{
    return !control->isHidden() && !liesUnderAnotherControl(control);
}

QLabel *Form::answerLabelOf(const QAbstractButton *button) const
{
    for (const auto &[tiedButton, label] : m_answerTies) {
        if (tiedButton == button && isOnShowAndUncovered(button) && isOnShowAndUncovered(label))
            return label;
    }
    return nullptr;
}

QList<QAbstractButton *> Form::letterButtonsOf(const QLabel *label) const
{
    QList<QAbstractButton *> buttons;
    for (const auto &[button, tiedLabel] : m_answerTies) {
        if (tiedLabel == label && answerLabelOf(button) == label)
            buttons.append(button);
    }
    return buttons;
}

// Only the buttons are told: Qt tells of a label's own new text itself.
void Form::announceAnswerChanges()
{
    for (const auto &[button, label] : m_answerTies) {
        const QLabel *shown = answerLabelOf(button);
        const QString answer = shown ? shown->text().trimmed() : QString();
        QString &announced = m_announcedAnswers[button];
        if (answer == announced)
            continue;
        announced = answer;
        // Qt would make the button's interface only to drop the event when nobody listens.
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

} // namespace Toolkit
