// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

class QPainter;

namespace Toolkit {

// A check box whose caption wraps inside the box's own width, beside a flat indicator, as a
// narrow tall check box of the layout tables shows it. A click anywhere on it toggles it.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit WrappingCheckBox(const QString &caption, QWidget *parent = nullptr);

    // How the caption is drawn into its rectangle.
    static constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

    QSize sizeHint() const override;
    // Where the caption is drawn: right of the indicator, the full height of the box.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect indicatorRect() const;
    void drawTick(QPainter &painter, const QRect &box) const;
};

} // namespace Toolkit
