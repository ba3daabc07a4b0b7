// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/controlfactory.h"
#include "toolkit/messagesink.h"
#include "toolkit/twips.h"
#include "toolkit/vbcolor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

// The icon at every size the resources hold, so that it stays sharp when the screen scales.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("torvale-pi.png")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext())
        icon.addFile(files.next());
    return icon;
}

} // namespace

namespace Toolkit {

Form::Form(const WindowLook &window, std::span<const ControlRow> controls, const FormSeams &seams,
    QWidget *parent)
    : QWidget(parent)
    , m_rows(controls)
    , m_programEnd(seams.programEnd)
{
    if (seams.messages) {
        m_messages = seams.messages;
    } else {
        const char *title = window.programName ? window.programName : window.caption;
        m_messageBoxes = std::make_unique<MessageBoxSink>(QString::fromUtf8(title), this);
        m_messages = m_messageBoxes.get();
    }
    setWindowTitle(QString::fromUtf8(window.caption));
    setWindowIcon(programIcon());
    resize(Twips::toPixels(window.width), Twips::toPixels(window.height));
    if (window.background) {
        QPalette background = palette();
        background.setColor(
            QPalette::Window, VbColor::parse(QString::fromLatin1(window.background)));
        setPalette(background);
        setAutoFillBackground(true);
    }

    // Qt stacks a later sibling over an earlier one, so the bottom row is made first.
    m_stack.resize(controls.size());
    for (auto i = controls.size(); i-- > 0;) {
        QWidget *widget = ControlFactory::create(controls[i], this);
        m_stack[i] = widget;
        m_controls.insert(widget->objectName(), widget);
        widget->installEventFilter(this);
    }
    updateCoveredControls();
}

Form::~Form() = default;

// Qt leaves a control that takes no focus out of the tab order it is given, and a covered
// control takes none for now; it is linked with its own focus policy, which it gets back when
// it is uncovered.
void Form::setControlTabOrder(std::initializer_list<const char *> names)
{
    std::vector<QWidget *> covered;
    m_tabOrder.clear();
    for (const char *name : names) {
        QWidget *widget = control(name);
        Q_ASSERT_X(widget, "Form::setControlTabOrder", name);
        if (isCovered(widget)) {
            widget->setFocusPolicy(m_coveredFocusPolicies.value(widget));
            covered.push_back(widget);
        }
        if (!m_tabOrder.empty())
            QWidget::setTabOrder(m_tabOrder.back(), widget);
        m_tabOrder.push_back(widget);
    }
    for (QWidget *widget : covered)
        widget->setFocusPolicy(Qt::NoFocus);
}

bool Form::isCovered(const QWidget *control) const
{
    return m_coveredFocusPolicies.contains(control);
}

bool Form::pressIfReachable(QAbstractButton *button)
{
    if (!button || button->isHidden() || !button->isEnabled() || isCovered(button))
        return false;
    button->click();
    return true;
}

bool Form::pressLetterButton(
    const QKeyEvent *event, std::initializer_list<QAbstractButton *> buttons)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int index = event->key() - Qt::Key_A;
    if (index < 0 || index >= int(buttons.size()))
        return false;
    return pressIfReachable(std::data(buttons)[index]);
}

void Form::end()
{
    m_ended = true;
    if (m_programEnd) {
        m_programEnd();
        return;
    }
    close();
    QCoreApplication::exit(0);
}

void Form::setProgramEnd(std::function<void()> programEnd)
{
    m_programEnd = std::move(programEnd);
}

// A desktop switched to a dark theme or back while the window is open.
void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            ControlFactory::applyColors(m_stack[i], m_rows[i].look);
    }
    QWidget::changeEvent(event);
}

// A label has no signal for a new text, but a shown label repaints with it, and only a shown
// label's text is an answer that a letter button reads out.
bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::HideToParent)
        passFocusOnFrom(static_cast<QWidget *>(watched));
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        updateCoveredControls();
        announceAnswerChanges();
    } else if (event->type() == QEvent::Paint && qobject_cast<QLabel *>(watched)) {
        announceAnswerChanges();
    }
    return QWidget::eventFilter(watched, event);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    centreOnScreen();
    for (QWidget *widget : m_tabOrder) {
        if (!widget->isHidden() && widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// Qt passes the focus of a control being hidden to the next control in the tab order that is
// showing and takes the focus, but only in the active window; where no such control is showing,
// the hidden control keeps the focus and goes on taking keys. Here a hidden control never keeps
// it: the same move is made for a window that is not active, and where it finds no control,
// the window has the focus on none.
void Form::passFocusOnFrom(QWidget *hidden)
{
    QWidget *focused = focusWidget();
    if (!focused || (focused != hidden && !hidden->isAncestorOf(focused)))
        return;
    if (!focusNextPrevChild(true))
        focused->clearFocus();
}

void Form::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

bool Form::liesUnderAnotherControl(const QWidget *control) const
{
    for (const QWidget *top : m_stack) {
        if (top == control)
            return false;
        if (top && !top->isHidden() && top->geometry().contains(control->geometry()))
            return true;
    }
    return false;
}

// A control wholly under another shown control gets no focus and no clicks, so that Tab never
// stops on a button nobody can see. Labels take neither anyway.
void Form::updateCoveredControls()
{
    for (QWidget *widget : m_stack) {
        if (!widget || qobject_cast<QLabel *>(widget))
            continue;
        const bool covered = !widget->isHidden() && liesUnderAnotherControl(widget);
        if (covered == isCovered(widget))
            continue;
        if (covered) {
            m_coveredFocusPolicies.insert(widget, widget->focusPolicy());
            widget->setFocusPolicy(Qt::NoFocus);
        } else {
            widget->setFocusPolicy(m_coveredFocusPolicies.take(widget));
        }
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, covered);
    }
}

} // namespace Toolkit
