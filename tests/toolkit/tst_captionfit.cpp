// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/layout.h"
#include "player/layout.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"
#include "toolkit/wrappingcheckbox.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <span>
#include <vector>

using Toolkit::ControlKind;
using Toolkit::ControlRow;
using Toolkit::Form;
namespace Twips = Toolkit::Twips;

namespace {

// The fonts the layout is drawn for: with any of them installed, every caption keeps the size
// the layout gives it.
const QStringList LaidOutFamilies {QStringLiteral("MS Sans Serif"),
    QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
    QStringLiteral("Liberation Sans")};

struct Window
{
    const char *name;
    const Form::WindowLook &look;
    std::span<const ControlRow> rows;
};

const Window Windows[] = {
    {"Torvale", Torvale::WindowLayout, Torvale::controlLayout()},
    {"Ambrel", Ambrel::WindowLayout, Ambrel::controlLayout()},
};

bool hasCaption(const ControlRow &row)
{
    return (row.kind == ControlKind::Button || row.kind == ControlKind::Label
               || row.kind == ControlKind::CheckBox)
        && row.caption && *row.caption;
}

// Where the control draws its caption and clips it, as Qt documents it: a button's contents
// rectangle from its style; a label's contents rectangle less its margin, and less half an "x"
// on its aligned side when it has a frame and no indent of its own; beside the check box's
// indicator.
QRect contentRect(const QWidget *control)
{
    if (const auto *box = qobject_cast<const Toolkit::WrappingCheckBox *>(control))
        return box->captionRect();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    const auto *label = qobject_cast<const QLabel *>(control);
    const int margin = label->margin();
    QRect content = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && label->alignment().testFlag(Qt::AlignLeft))
        content.setLeft(content.left() + indent);
    return content;
}

// How the control lays its caption out in the content rectangle.
int layoutFlags(const QWidget *control)
{
    if (qobject_cast<const Toolkit::WrappingCheckBox *>(control))
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    if (qobject_cast<const QPushButton *>(control))
        return Qt::AlignCenter;
    const auto *label = qobject_cast<const QLabel *>(control);
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

QString captionOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return qobject_cast<const QLabel *>(control)->text();
}

void setCaption(QWidget *control, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else
        qobject_cast<QLabel *>(control)->setText(caption);
}

// The pixels, in the control's coordinates, that the caption's glyphs cover at least half when
// drawn unclipped in the content rectangle as the control lays it out: the letters as the eye
// sees them, without the faint edges of antialiasing.
std::vector<QPoint> solidText(const QWidget *control, const QRect &content)
{
    // As large as the control and a control on every side, for whatever spills over.
    const QSize size = control->size();
    QImage canvas(size * 3, QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.translate(size.width(), size.height());
    painter.drawText(content, layoutFlags(control) | Qt::TextDontClip, captionOf(control));
    painter.end();

    std::vector<QPoint> solid;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(canvas.pixel(x, y)) < 128)
                solid.emplace_back(x - size.width(), y - size.height());
        }
    }
    return solid;
}

QRect boundingRect(const std::vector<QPoint> &pixels)
{
    QRect bounds;
    for (const QPoint &pixel : pixels)
        bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

// The first of the pixels that the control's own painting leaves as it is without its caption:
// a letter it does not draw there, clipped or laid out elsewhere. None: (-1, -1).
QPoint firstUnpainted(QWidget *control, const std::vector<QPoint> &pixels)
{
    const QImage withCaption = control->grab().toImage();
    const QString caption = captionOf(control);
    setCaption(control, QString());
    const QImage withoutCaption = control->grab().toImage();
    setCaption(control, caption);
    for (const QPoint &pixel : pixels) {
        if (withCaption.pixel(pixel) == withoutCaption.pixel(pixel))
            return pixel;
    }
    return {-1, -1};
}

QString describe(const QWidget *control, const QRect &content, const QRect &text)
{
    const QFontInfo font(control->font());
    return QStringLiteral("text %1,%2 %3x%4, content %5,%6 %7x%8, in %9 %10 pt")
        .arg(text.x())
        .arg(text.y())
        .arg(text.width())
        .arg(text.height())
        .arg(content.x())
        .arg(content.y())
        .arg(content.width())
        .arg(content.height())
        .arg(font.family())
        .arg(font.pointSizeF());
}

} // namespace

// Every caption of both windows shows whole in the sans-serif fonts a system may have, its
// control at the place and size of the layout. CTest runs it with the system's fonts, with
// fontconfig limited to what a minimal Debian system has (DejaVu), and with Liberation Sans
// beside that; the last two name the family they should give in CAPTION_FONT_FAMILY.
class TstCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void layoutFontsFitWithoutShrinking();

private:
    QWidget *control(const QString &window, const char *name) const;

    std::vector<std::unique_ptr<Form>> m_forms;
    QString m_family; // the family the captions are drawn in
    bool m_fontsChosenByTheTest = false;
};

QWidget *TstCaptionFit::control(const QString &window, const char *name) const
{
    for (const auto &form : m_forms) {
        if (form->windowTitle() == window)
            return form->control(name);
    }
    return nullptr;
}

void TstCaptionFit::initTestCase()
{
    for (const Window &window : Windows) {
        m_forms.push_back(std::make_unique<Form>(window.look, window.rows));
        m_forms.back()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_forms.back().get()));
    }
    m_family = QFontInfo(m_forms.front()->control("Command1")->font()).family();
    const QString expected = qEnvironmentVariable("CAPTION_FONT_FAMILY");
    m_fontsChosenByTheTest = !expected.isEmpty();
    if (m_fontsChosenByTheTest)
        QCOMPARE(m_family, expected);
}

void TstCaptionFit::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("place"); // pixels
    QTest::addColumn<double>("laidOutSize");
    QTest::addColumn<bool>("bold");

    for (const Window &window : Windows) {
        for (const ControlRow &row : window.rows) {
            if (!hasCaption(row))
                continue;
            QTest::addRow("%s %s", window.name, row.name)
                << QString::fromUtf8(window.look.caption) << QByteArray(row.name)
                << Twips::toPixels(row.left, row.top, row.width, row.height) << row.look.fontSize
                << row.look.bold;
        }
    }
}

void TstCaptionFit::captionsFitTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, name);
    QFETCH(QRect, place);
    QFETCH(double, laidOutSize);
    QFETCH(bool, bold);

    QWidget *widget = control(window, name.constData());
    QVERIFY(widget);
    // The control keeps the place and size of the layout; only its font may change.
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(widget->font().bold(), bold);

    const QRect content = contentRect(widget);
    const std::vector<QPoint> text = solidText(widget, content);
    QVERIFY(!text.empty());
    QVERIFY2(content.contains(boundingRect(text)),
        qPrintable(describe(widget, content, boundingRect(text))));
    // The control paints every one of those pixels: nothing clipped, nothing placed elsewhere.
    QCOMPARE(firstUnpainted(widget, text), QPoint(-1, -1));

    if (LaidOutFamilies.contains(m_family))
        QCOMPARE(widget->font().pointSizeF(), laidOutSize);
    else
        QCOMPARE_LE(widget->font().pointSizeF(), laidOutSize);
}

// With a font the layout was drawn for, no caption needs a smaller size. Without one, some
// caption would be cut at the layout's size, so the test above sees the smaller fonts at work.
void TstCaptionFit::layoutFontsFitWithoutShrinking()
{
    QStringList tooWide;
    for (const Window &window : Windows) {
        for (const ControlRow &row : window.rows) {
            if (!hasCaption(row))
                continue;
            QWidget *widget = control(QString::fromUtf8(window.look.caption), row.name);
            const QFont shown = widget->font();
            QFont laidOut = shown;
            laidOut.setPointSizeF(row.look.fontSize);
            widget->setFont(laidOut);
            const QRect content = contentRect(widget);
            const QRect text = boundingRect(solidText(widget, content));
            if (!content.contains(text))
                tooWide.append(QStringLiteral("%1: %2").arg(
                    QString::fromLatin1(row.name), describe(widget, content, text)));
            widget->setFont(shown);
        }
    }
    if (LaidOutFamilies.contains(m_family))
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1String("; "))));
    else if (m_fontsChosenByTheTest)
        QVERIFY2(!tooWide.isEmpty(), qPrintable(m_family));
}

QTEST_MAIN(TstCaptionFit)
#include "tst_captionfit.moc"
