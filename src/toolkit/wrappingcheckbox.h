#pragma once

#include <QCheckBox>

namespace Toolkit {

// A check box whose caption wraps inside the box's own width, beside the indicator, as a
// narrow tall check box of the layout tables shows it. A click on the caption toggles it too.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit WrappingCheckBox(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect indicatorRect() const;
    QRect captionRect() const;
};

} // namespace Toolkit
