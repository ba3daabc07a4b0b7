// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controlfactory.h"

#include "accessiblecontrols.h"
#include "toolkit/captionfit.h"
#include "toolkit/contrast.h"
#include "toolkit/filelistbox.h"
#include "toolkit/twips.h"
#include "toolkit/vbcolor.h"
#include "toolkit/wrappingcheckbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Toolkit {

namespace {

// The Greek letters that the font "Symbol" puts in the places of a to z and A to Z.
constexpr char16_t SymbolLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr char16_t SymbolUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

QFont fontOf(const ControlLook &look)
{
    QFont font = QApplication::font();
    // "MS Sans Serif" where the system has it, else a sans-serif of the same narrow build, so
    // that captions fit their buttons as laid out. Where none of them is installed, the
    // sans-serif that is takes a smaller size wherever a caption would not fit.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(look.fontSize);
    font.setBold(look.bold);
    return font;
}

QWidget *createLabel(const ControlRow &row, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    // A caption too long for its label goes on at word boundaries where the label is tall
    // enough for a second line; a one-line label keeps its line whole rather than show half
    // of two.
    const QFontMetrics metrics(fontOf(row.look));
    label->setWordWrap(Twips::toPixels(row.height) >= 2 * metrics.lineSpacing());
    const Qt::Alignment horizontal = row.look.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignVCenter);
    if (row.look.border == Border::Single) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

QWidget *createTextBox(const ControlRow &row, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setFrame(row.look.border != Border::None);
    if (row.look.maxLength > 0)
        box->setMaxLength(row.look.maxLength);
    return box;
}

QWidget *createButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Outside a dialog Qt presses a focused button on Space only; Enter should press it too.
    button->setAutoDefault(true);
    return button;
}

QWidget *createWidget(const ControlRow &row, const QString &caption, QWidget *parent)
{
    switch (row.kind) {
    case ControlKind::Label:
        return createLabel(row, caption, parent);
    case ControlKind::TextBox:
        return createTextBox(row, caption, parent);
    case ControlKind::Button:
        return createButton(caption, parent);
    case ControlKind::CheckBox:
        return new WrappingCheckBox(caption, parent);
    case ControlKind::FileList:
        return new FileListBox(parent);
    }
    Q_UNREACHABLE();
}

} // namespace

namespace ControlFactory {

// Under a light palette the layout's colours stand. Under a dark one the theme's light text
// would vanish on a fixed light background (white on yellow), so such a control writes in black
// or white, whichever reads better there.
void applyColors(QWidget *widget, const ControlLook &look)
{
    // From no colours at all, so that a colour given under another palette does not linger.
    QPalette palette;
    QColor text;
    if (look.foreground)
        text = VbColor::parse(QString::fromLatin1(look.foreground));
    if (look.background) {
        const QColor color = VbColor::parse(QString::fromLatin1(look.background));
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Button, color);
        widget->setAutoFillBackground(true);
        if (Contrast::isDark(QGuiApplication::palette()))
            text = Contrast::readableOn(color);
    }
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QString symbolToGreek(const QString &text)
{
    QString greek = text;
    for (QChar &c : greek) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(SymbolLower[c.unicode() - u'a']);
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(SymbolUpper[c.unicode() - u'A']);
    }
    return greek;
}

QWidget *create(const ControlRow &row, QWidget *parent)
{
    AccessibleControls::install();
    QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    if (row.look.symbolFont)
        caption = symbolToGreek(caption);
    QWidget *widget = createWidget(row, caption, parent);
    widget->setObjectName(QLatin1String(row.name));
    widget->setGeometry(Twips::toPixels(row.left, row.top, row.width, row.height));
    widget->setFont(fontOf(row.look));
    CaptionFit::shrinkToFit(widget);
    applyColors(widget, row.look);
    if (row.look.toolTip)
        widget->setToolTip(QString::fromUtf8(row.look.toolTip));
    if (row.look.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(row.look.accessibleName));
    else if (row.kind != ControlKind::Label)
        widget->setAccessibleName(caption);
    widget->setVisible(!row.look.hidden);
    return widget;
}

} // namespace ControlFactory

} // namespace Toolkit
