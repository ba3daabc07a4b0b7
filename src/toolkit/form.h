// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/controlrow.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLabel;

namespace Toolkit {

class MessageSink;

// What a test must control in any window, handed to it when it is made. Each empty member means
// the real thing.
struct FormSeams
{
    // Where messages go; none: modal message boxes titled with the program's name.
    MessageSink *messages = nullptr;
    // Ends the program; none: closes the window and quits.
    std::function<void()> programEnd;
};

// The one window of a program: a fixed client area whose controls are placed from a layout
// table, in stacking order, and keep their places when the window is resized.
class Form : public QWidget
{
    Q_OBJECT

public:
    struct WindowLook
    {
        const char *caption;
        int width; // client area, twips
        int height;
        const char *background = nullptr; // none: the default colour
        const char *programName = nullptr; // the title of message boxes; none: the caption
    };

    // The table of controls must outlive the window: the colours are made again from it when
    // the desktop's palette changes.
    Form(const WindowLook &window, std::span<const ControlRow> controls,
        const FormSeams &seams = {}, QWidget *parent = nullptr);
    ~Form() override;

    // The control of that name from the layout table.
    template<typename T = QWidget> T *control(const char *name) const
    {
        return qobject_cast<T *>(m_controls.value(QLatin1String(name)));
    }

    // Tab moves through the shown controls in this order; the window opens with the focus on
    // the first shown control of it.
    void setControlTabOrder(std::initializer_list<const char *> names);

    // Whether the control lies wholly under another shown control, where nobody can reach it.
    bool isCovered(const QWidget *control) const;

    // Ties each letter button to the label that shows the answer it chooses, both named as in
    // the layout table, so that assistive technology reads the answer with the button. A tie
    // speaks only while both are on show and uncovered: on a screen where text boxes lie over
    // the labels, the buttons say nothing of answers that nobody sees.
    void tieAnswerLabels(std::initializer_list<std::pair<const char *, const char *>> ties);
    // The label tied to the button, while the tie speaks; else none.
    QLabel *answerLabelOf(const QAbstractButton *button) const;
    // The buttons tied to the label whose ties speak now.
    QList<QAbstractButton *> letterButtonsOf(const QLabel *label) const;

    // Presses the button as a click of the user would: only when it is shown and not covered.
    bool pressIfReachable(QAbstractButton *button);

    // The keys A, B, C ... in either case, without Ctrl, Alt or Meta, press the buttons given in
    // that order, as pressIfReachable does. True when a button was pressed.
    bool pressLetterButton(
        const QKeyEvent *event, std::initializer_list<QAbstractButton *> buttons);

    // Where the window's messages and questions go.
    MessageSink &messages() const { return *m_messages; }

    // Ends the program: closes the window and quits, or does what setProgramEnd asked for.
    // Callers return straight after it.
    void end();
    bool hasEnded() const { return m_ended; }
    void setProgramEnd(std::function<void()> programEnd);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();
    // Moves the focus off a control that was just hidden, to the next control in the tab order
    // that is showing, or to none.
    void passFocusOnFrom(QWidget *hidden);
    void updateCoveredControls();
    // Whether a shown control above this one in the stack takes in all of it.
    bool liesUnderAnotherControl(const QWidget *control) const;
    bool isOnShowAndUncovered(const QWidget *control) const;
    // Tells assistive technology of each letter button whose answer changed since it was told.
    void announceAnswerChanges();

    std::span<const ControlRow> m_rows;
    QHash<QString, QWidget *> m_controls;
    std::vector<QWidget *> m_stack; // first on top
    std::vector<QWidget *> m_tabOrder;
    std::vector<std::pair<QAbstractButton *, QLabel *>> m_answerTies;
    QHash<const QAbstractButton *, QString> m_announcedAnswers;
    QHash<const QWidget *, Qt::FocusPolicy> m_coveredFocusPolicies;
    std::unique_ptr<MessageSink> m_messageBoxes; // when no sink was handed in
    MessageSink *m_messages = nullptr;
    std::function<void()> m_programEnd;
    bool m_ended = false;
    bool m_shownBefore = false;
};

} // namespace Toolkit
