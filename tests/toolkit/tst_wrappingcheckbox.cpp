// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controlfactory.h"
#include "toolkit/twips.h"
#include "toolkit/wrappingcheckbox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QSet>
#include <QTest>

using Toolkit::ControlKind;
using Toolkit::ControlRow;
using Toolkit::WrappingCheckBox;
namespace ControlFactory = Toolkit::ControlFactory;
namespace Twips = Toolkit::Twips;

namespace {

const char Caption[] = "Check if you would like to add to random";

// The check box of the set editor, in its narrow tall box.
constexpr ControlRow CheckBoxRow {"Check1", ControlKind::CheckBox, Caption, 0, 0, 1215, 735};

// The rows of the picture that hold dark (text) pixels right of the middle, where the caption
// lies and the indicator does not.
std::pair<int, int> darkRowsOfCaption(const QImage &picture)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = picture.width() / 2; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 100) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class TstWrappingCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void captionWrapsInsideTheBox();
    void clickAnywhereOnItToggles_data();
    void clickAnywhereOnItToggles();
    void accessibleNameIsTheCaption();
    void accessibleRectIsTheWholeBox();
    void indicatorIsFlat_data();
    void indicatorIsFlat();

private:
    std::unique_ptr<QWidget> m_window;
    WrappingCheckBox *m_box = nullptr;
};

void TstWrappingCheckBox::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_box = qobject_cast<WrappingCheckBox *>(ControlFactory::create(CheckBoxRow, m_window.get()));
    QVERIFY(m_box);
    QCOMPARE(m_box->size(), Twips::toPixels(QSize(1215, 735)));
}

void TstWrappingCheckBox::captionWrapsInsideTheBox()
{
    const QFontMetrics metrics(m_box->font());
    QVERIFY2(metrics.horizontalAdvance(QLatin1String(Caption)) > 2 * m_box->width(),
        "the caption is too short to show wrapping");

    QCOMPARE(m_box->sizeHint().width(), m_box->width());
    QVERIFY(m_box->sizeHint().height() >= 3 * metrics.lineSpacing());

    // Drawn on several lines, not on one line cut off at the right edge.
    const auto [first, last] = darkRowsOfCaption(m_box->grab().toImage());
    QVERIFY2(first >= 0, "no caption drawn");
    QVERIFY2(last - first > 2 * metrics.lineSpacing(),
        qPrintable(QStringLiteral("caption drawn in rows %1 to %2 only").arg(first).arg(last)));
}

void TstWrappingCheckBox::clickAnywhereOnItToggles_data()
{
    QTest::addColumn<QPointF>("where"); // as a fraction of the box's width and height

    QTest::newRow("indicator") << QPointF(0.08, 0.5);
    QTest::newRow("caption, right end") << QPointF(0.95, 0.5);
    QTest::newRow("caption, top line") << QPointF(0.6, 0.05);
    QTest::newRow("caption, bottom line") << QPointF(0.6, 0.95);
    QTest::newRow("top left corner") << QPointF(0.0, 0.0);
    QTest::newRow("bottom right corner") << QPointF(0.99, 0.99);
}

void TstWrappingCheckBox::clickAnywhereOnItToggles()
{
    QFETCH(QPointF, where);
    const QPoint point(int(where.x() * m_box->width()), int(where.y() * m_box->height()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QTest::mouseClick(m_box, Qt::LeftButton, {}, point);
    QVERIFY(m_box->isChecked());
    QTest::mouseClick(m_box, Qt::LeftButton, {}, point);
    QVERIFY(!m_box->isChecked());
}

void TstWrappingCheckBox::accessibleNameIsTheCaption()
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(interface);
    QCOMPARE(interface->role(), QAccessible::CheckBox);
    QCOMPARE(interface->text(QAccessible::Name), QLatin1String(Caption));

    QVERIFY(!interface->state().checked);
    m_box->setChecked(true);
    QVERIFY(interface->state().checked);
}

// Where a magnifier following the focus looks, and where a tool clicks by accessible position.
void TstWrappingCheckBox::accessibleRectIsTheWholeBox()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(interface);
    QCOMPARE(interface->rect(), QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size()));

    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_box->isChecked());
}

void TstWrappingCheckBox::indicatorIsFlat_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("unchecked") << false;
    QTest::newRow("checked") << true;
}

// A square of one colour inside a one-pixel border of the caption's colour: no bevel, no
// shading, no gradient.
void TstWrappingCheckBox::indicatorIsFlat()
{
    QFETCH(bool, checked);
    constexpr ControlRow RedRow {"Check1", ControlKind::CheckBox, Caption, 0, 0, 1215, 735,
        {.background = "&H000000C0&", .foreground = "&H80000008&"}};
    auto *box = qobject_cast<WrappingCheckBox *>(ControlFactory::create(RedRow, m_window.get()));
    box->setChecked(checked);
    const QImage picture = box->grab().toImage();
    const QColor caption = box->palette().color(QPalette::WindowText);
    const QColor fill = box->palette().color(QPalette::Base);
    const QColor mark = box->palette().color(QPalette::Text);

    // The indicator: the pixels that differ from the red, from the left edge up to the first
    // column of red alone that separates them from the caption.
    QRect indicator;
    const QRgb background = picture.pixel(0, 0);
    for (int x = 0; x < picture.width(); ++x) {
        QRect column;
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background)
                column |= QRect(x, y, 1, 1);
        }
        if (column.isEmpty() && !indicator.isEmpty())
            break;
        indicator |= column;
    }
    QVERIFY(indicator.width() >= 10);
    QCOMPARE(indicator.width(), indicator.height());
    QSet<QRgb> border;
    QSet<QRgb> inside;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            const bool edge = x == indicator.left() || x == indicator.right()
                || y == indicator.top() || y == indicator.bottom();
            (edge ? border : inside).insert(picture.pixel(x, y));
        }
    }
    QCOMPARE(border, QSet<QRgb> {caption.rgb()});
    QSet<QRgb> expectedInside {fill.rgb()};
    if (checked)
        expectedInside.insert(mark.rgb());
    QCOMPARE(inside, expectedInside);
}

QTEST_MAIN(TstWrappingCheckBox)
#include "tst_wrappingcheckbox.moc"
