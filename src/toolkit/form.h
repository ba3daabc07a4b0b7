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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();
    void updateCoveredControls();

    QHash<QString, QWidget *> m_controls;
    std::vector<QWidget *> m_stack; // first on top
    std::vector<QWidget *> m_tabOrder;
    QHash<const QWidget *, Qt::FocusPolicy> m_coveredFocusPolicies;
    std::unique_ptr<MessageSink> m_messageBoxes; // when no sink was handed in
    MessageSink *m_messages = nullptr;
    std::function<void()> m_programEnd;
    bool m_ended = false;
    bool m_shownBefore = false;
};

} // namespace Toolkit
