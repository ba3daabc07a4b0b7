// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblecontrols.h"

#include "toolkit/form.h"
#include "toolkit/wrappingcheckbox.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>

namespace Toolkit {

namespace {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// The Form that directly holds the control, or null: only the immediate parent widget is tested,
// so a control inside another widget within a Form gets none.
const Form *formOf(const QWidget *control)
{
    return qobject_cast<const Form *>(control->parentWidget());
}

// A push button or check box of the toolkit. Qt's own interface reports a check box's place as
// the style's one-line click area, which knows nothing of a wrapped caption; this one reports the
// whole widget, where it draws and takes clicks, and adds the answer a letter button chooses.
class AccessibleButton : public QAccessibleWidget
{
public:
    // Checkability picks the role here, and ownAction() uses the same test, so a check box reports
    // toggling and a push button reports pressing.
    explicit AccessibleButton(QAbstractButton *button)
        : QAccessibleWidget(
            button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button)
    {
        addControllingSignal(
            button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    // The caption stands in as the name only while no accessible name is set; the description is
    // the trimmed text of a tied answer label that is shown and uncovered, else Qt's own.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        if (t == QAccessible::Description) {
            if (const QLabel *label = answerLabel())
                return label->text().trimmed();
        }
        return QAccessibleWidget::text(t);
    }

    // Read again from the button on each query, so checked and pressed follow the widget with no
    // cached copy to go stale.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    // The answer label is added only when the caller asks for Label relations and answerLabelOf
    // finds one currently shown.
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if (const QLabel *label = answerLabel(); label && (match & QAccessible::Label))
            relations.append({QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label)),
                QAccessible::Label});
        return relations;
    }

    // The toolkit's own action is listed first, ahead of the ones Qt's interface offers.
    QStringList actionNames() const override
    {
        return QStringList(ownAction()) + QAccessibleWidget::actionNames();
    }

    // A disabled button ignores its own action instead of passing it on; any other action name
    // goes to Qt's interface.
    void doAction(const QString &actionName) override
    {
        if (actionName == ownAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    const QString &ownAction() const
    {
        return button()->isCheckable() ? toggleAction() : pressAction();
    }

    // Null outside a Form, and also when the tie's button or label is hidden or lies under another
    // control.
    const QLabel *answerLabel() const
    {
        const Form *form = formOf(widget());
        return form ? form->answerLabelOf(button()) : nullptr;
    }
};

// A label of a window: its text, and the letter buttons whose answer it shows.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    // Adds, as Labelled, each letter button whose answer this label is showing now;
    // letterButtonsOf applies the same visibility test as answerLabelOf, so both sides of the
    // relation agree.
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        const Form *form = formOf(widget());
        if (!form || !(match & QAccessible::Labelled))
            return relations;
        for (QAbstractButton *button : form->letterButtonsOf(static_cast<QLabel *>(widget())))
            relations.append(
                {QAccessible::queryAccessibleInterface(button), QAccessible::Labelled});
        return relations;
    }
};

// A WrappingCheckBox gets this interface wherever it sits; push buttons and labels only when a
// Form holds them directly. Anything else gets null, so Qt falls back to its own interface.
QAccessibleInterface *toolkitInterface(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<WrappingCheckBox *>(object))
        return new AccessibleButton(box);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !formOf(widget))
        return nullptr;
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return new AccessibleButton(button);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return new AccessibleLabel(label);
    return nullptr;
}

} // namespace

namespace AccessibleControls {

void install()
{
    // A function-local static is initialised once even with concurrent callers, so the factory is
    // installed once.
    static const bool installed = [] {
        QAccessible::installFactory(toolkitInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace AccessibleControls

} // namespace Toolkit
