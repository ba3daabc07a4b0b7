#include "form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

#include "controlfactory.h"
#include "twips.h"
#include "vbcolor.h"

Form::Form(const WindowSpec &window, std::span<const ControlSpec> controls, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(window.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/torvale-pi.png")));
    resize(Twips::toPixels(window.width), Twips::toPixels(window.height));
    if (window.background) {
        QPalette background = palette();
        background.setColor(QPalette::Window, VbColor::parse(QString::fromLatin1(window.background)));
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

void Form::setTabOrder(std::initializer_list<const char *> names)
{
    m_tabOrder.clear();
    for (const char *name : names) {
        QWidget *widget = control(name);
        Q_ASSERT_X(widget, "Form::setTabOrder", name);
        if (!m_tabOrder.empty())
            QWidget::setTabOrder(m_tabOrder.back(), widget);
        m_tabOrder.push_back(widget);
    }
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

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        updateCoveredControls();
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

void Form::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// A control wholly under another shown control gets no focus and no clicks, so that Tab never
// stops on a button nobody can see. Labels take neither anyway.
void Form::updateCoveredControls()
{
    for (std::size_t i = 0; i < m_stack.size(); ++i) {
        QWidget *widget = m_stack[i];
        if (!widget || qobject_cast<QLabel *>(widget))
            continue;
        bool covered = false;
        if (!widget->isHidden()) {
            for (std::size_t above = 0; above < i && !covered; ++above) {
                const QWidget *top = m_stack[above];
                covered = top && !top->isHidden() && top->geometry().contains(widget->geometry());
            }
        }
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
