// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale's window and every control of its layout, read back from the real widgets.
#include "authoring/support/torvalewindow.h"
#include "support/widgetprobes.h"
#include "toolkit/vbcolor.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <iterator>
#include <memory>

using WidgetProbes::backgroundOf;
using WidgetProbes::inTwips;
using WidgetProbes::textOf;
namespace VbColor = Toolkit::VbColor;

namespace {

enum class Kind { Label, TextBox, Button, CheckBox, FileList };
// controls maps Single to a QFrame::Box shape on a QLabel and to hasFrame() on a QLineEdit; None
// means neither.
enum class Frame { None, Single }; // labels: a border; text boxes: a frame

// Colours: #RRGGBB, or a system colour in the layout's own notation.
constexpr const char *DarkRed = "#c00000"; // &H000000C0&
constexpr const char *Yellow = "#ffff00"; // &H0000FFFF&
constexpr const char *Green = "#00ff00"; // &H0000FF00&
constexpr const char *Blue = "#0000ff"; // &H00FF0000&
constexpr const char *DarkOlive = "#404000"; // &H00004040&
// The two system colours stay in the layout's notation and pass through VbColor::parse in colorOf.
// WindowText is checked only as the check box's text colour, and TitleBarText is Label13's
// background.
constexpr const char *WindowText = "&H80000008&";
constexpr const char *TitleBarText = "&H80000009&";

// A leading '#' selects QColor's own #RRGGBB parsing, and any other string goes to VbColor::parse.
// Either way, each table colour becomes the QColor that the widget must report.
QColor colorOf(const char *name)
{
    const QString text = QLatin1String(name);
    return text.startsWith(QLatin1Char('#')) ? QColor(text) : VbColor::parse(text);
}

// One expected control. The fields after height have defaults, so a row lists values only up to
// the last one that differs; most buttons stop at bold.
struct Row
{
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height; // twips
    // nullptr means no background of the control's own. controls then expects backgroundOf to give
    // a default-constructed, invalid QColor.
    const char *background = nullptr;
    // Compared exactly with QFont::pointSizeF, so the widget must report 8.25 or 12 unchanged.
    double fontSize = 8.25;
    bool bold = false;
    Frame frame = Frame::None;
    // The widget must then report 32767, QLineEdit's own maximum, as its maxLength.
    int maxLength = 0; // 0: no limit
    const char *accessibleName = nullptr; // none: the caption
    // Checked only on labels, as Qt::AlignHCenter being set in their alignment.
    bool centred = false;
    // The default is empty, and Text10 is the only row that sets it, so every other control must
    // have no tool tip.
    const char *toolTip = "";
};

// The control table in stacking order, the first row on top. Every text box but Text10 and
// Text11 is limited; Text1 to Text5 have no frame.
const Row Rows[] = {
    {"Command25", Kind::Button, "OK", 4080, 5160, 1215, 495, nullptr, 8.25, true},
    {"Command24", Kind::Button, "Print", 5280, 5760, 1215, 495, nullptr, 8.25, true},
    {"Command23", Kind::Button, "OK", 2760, 4560, 1215, 495, nullptr, 8.25, true},
    {"Command17", Kind::Button, "Add", 1560, 4560, 1215, 495, nullptr, 8.25, true},
    {"Command22", Kind::Button, "D", 840, 2880, 495, 495},
    {"Command21", Kind::Button, "C", 840, 2400, 495, 495},
    {"Command20", Kind::Button, "B", 840, 1920, 495, 495},
    {"Command19", Kind::Button, "A", 840, 1440, 495, 495},
    {"Command18", Kind::Button, "Stop", 3480, 5760, 1215, 495, nullptr, 8.25, true},
    {"Command16", Kind::Button, "Add", 2280, 5760, 1215, 495, nullptr, 8.25, true},
    {"Check1", Kind::CheckBox, "Check if you would like to add to random", 1560, 5040, 1215, 735,
        DarkRed},
    {"Command15", Kind::Button, "Stop", 3960, 4560, 1215, 495, nullptr, 8.25, true},
    {"Text9", Kind::TextBox, "", 1320, 2880, 4335, 495, nullptr, 12, false, Frame::Single, 40,
        "answer D"},
    {"Text8", Kind::TextBox, "", 1320, 2400, 4335, 495, nullptr, 12, false, Frame::Single, 40,
        "answer C"},
    {"Command14", Kind::Button, "OK", 2760, 4560, 1215, 495, nullptr, 8.25, true},
    {"Text1", Kind::TextBox, "", 1080, 240, 4575, 285, nullptr, 12, false, Frame::None, 45,
        "question line 1"},
    {"Command13", Kind::Button, "OK", 2640, 3120, 1215, 495, nullptr, 8.25, true},
    {"Text11", Kind::TextBox, "", 2040, 2280, 2655, 285, nullptr, 8.25, false, Frame::Single, 0,
        "set name"},
    {"File2", Kind::FileList, "", 2760, 3840, 1215, 675, nullptr, 8.25, false, Frame::None, 0,
        "sets"},
    {"Command11", Kind::Button, "Add", 1560, 4560, 1215, 495, nullptr, 8.25, true},
    {"Text10", Kind::TextBox, "", 3720, 3480, 495, 495, nullptr, 12, false, Frame::Single, 0,
        "right answer", false, "A B C D"},
    {"File1", Kind::FileList, "", 120, 6000, 1215, 285, nullptr, 8.25, false, Frame::None, 0,
        "pool questions"},
    {"Text7", Kind::TextBox, "", 1320, 1920, 4335, 495, nullptr, 12, false, Frame::Single, 40,
        "answer B"},
    {"Text6", Kind::TextBox, "", 1320, 1440, 4335, 525, nullptr, 12, false, Frame::Single, 40,
        "answer A"},
    {"Text5", Kind::TextBox, "", 1080, 1200, 4575, 285, nullptr, 12, false, Frame::None, 45,
        "question line 5"},
    {"Text3", Kind::TextBox, "", 1080, 720, 4575, 285, nullptr, 12, false, Frame::None, 45,
        "question line 3"},
    {"Command9", Kind::Button, "D", 840, 2880, 495, 495},
    {"Command8", Kind::Button, "C", 840, 2400, 495, 495},
    {"Command7", Kind::Button, "B", 840, 1920, 495, 495},
    {"Command6", Kind::Button, "A", 840, 1440, 495, 495},
    {"Command5", Kind::Button, "Exit", 5160, 4080, 1215, 495, nullptr, 8.25, true},
    {"Command4", Kind::Button, "Edit", 3960, 4080, 1215, 495, nullptr, 8.25, true},
    {"Command3", Kind::Button, "Create New Set", 2760, 4080, 1215, 495, nullptr, 8.25, true},
    {"Command2", Kind::Button, "Load New Set", 1560, 4080, 1215, 495, nullptr, 8.25, true},
    {"Command1", Kind::Button, "Just Random", 360, 4080, 1215, 495, nullptr, 8.25, true},
    {"Text2", Kind::TextBox, "", 1080, 480, 4575, 285, nullptr, 12, false, Frame::None, 45,
        "question line 2"},
    {"Text4", Kind::TextBox, "", 1080, 960, 4575, 285, nullptr, 12, false, Frame::None, 45,
        "question line 4"},
    {"Label13", Kind::Label, "", 840, 240, 255, 1335, TitleBarText, 8.25, false, Frame::None, 0,
        "question lines"},
    {"Label12", Kind::Label, "Seclect a name for your file", 2280, 1560, 2175, 615, DarkOlive, 12,
        true, Frame::None, 0, nullptr, true},
    {"Label11", Kind::Label, "Enter Correct Answer", 2520, 3480, 1215, 495, DarkOlive, 8.25, true,
        Frame::None, 0, nullptr, true},
    {"Label10", Kind::Label, "", 1320, 2880, 4335, 495, Yellow, 12, false, Frame::Single},
    {"Label9", Kind::Label, "", 1320, 2400, 4335, 495, Yellow, 12, false, Frame::Single},
    {"Label8", Kind::Label, "", 1320, 1920, 4335, 495, Yellow, 12, false, Frame::Single},
    {"Label7", Kind::Label, "", 1320, 1440, 4335, 495, Yellow, 12, false, Frame::Single},
    {"Label6", Kind::Label, "", 840, 1200, 4815, 255, Green, 12},
    {"Label5", Kind::Label, "", 840, 960, 4815, 255, Green, 12},
    {"Label4", Kind::Label, "", 840, 720, 4815, 255, Green, 12},
    {"Label3", Kind::Label, "", 840, 480, 4815, 255, Green, 12},
    {"Label2", Kind::Label, "", 840, 240, 4815, 255, Green, 12},
    // "p" in the font Symbol: the Greek small letter pi.
    {"Label1", Kind::Label, "π", 2640, 960, 1815, 2295, Blue, 72, true, Frame::None, 0, "pi", true},
};

// The qobject_cast results convert to bool, so a widget of another class gives false and fails the
// row.
bool isOfKind(const QWidget *widget, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return qobject_cast<const QLabel *>(widget);
    case Kind::TextBox:
        return qobject_cast<const QLineEdit *>(widget);
    case Kind::Button:
        return qobject_cast<const QPushButton *>(widget);
    case Kind::CheckBox:
        return qobject_cast<const QCheckBox *>(widget);
    case Kind::FileList:
        // Matched by meta-object class name, which must be the fully qualified
        // Toolkit::FileListBox or a class inheriting it.
        return widget->inherits("Toolkit::FileListBox");
    }
    // Reached only for a value outside the enum, since every case returns.
    return false;
}

} // namespace

// Lets QTest carry a pointer into the static Rows table as its data column, so each data row
// refers to its table entry.
Q_DECLARE_METATYPE(const Row *)

class TstTorvaleLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void stackingOrder();

private:
    // The first dereference goes through the unique_ptr, and the second through TorvaleWindow to
    // its Form1. Valid only between init and cleanup.
    Torvale::Form1 &torvale() const { return **m_window; }

    // Created by init before each test function, and before each data row of controls. cleanup
    // destroys it afterwards, so no test sees another's changes.
    std::unique_ptr<TorvaleWindow> m_window;
};

void TstTorvaleLayout::init()
{
    // A failed open fails the test right here, before any check runs against a window that is not
    // shown.
    m_window = std::make_unique<TorvaleWindow>();
    QVERIFY(m_window->open());
}

void TstTorvaleLayout::cleanup()
{
    m_window.reset();
}

void TstTorvaleLayout::window()
{
    Torvale::Form1 &form = torvale();
    QCOMPARE(form.windowTitle(), QStringLiteral("Torvale"));
    // Multiplying by 15 converts pixels to twips, so a form of 445 by 431 pixels gives 6675 by
    // 6465.
    QCOMPARE(form.size() * 15, QSize(6675, 6465));
    QCOMPARE(form.palette().color(QPalette::Window), colorOf(DarkRed));
    QVERIFY(form.autoFillBackground());
    QVERIFY(!form.windowIcon().isNull());

    // Resizable, with the controls where they were.
    const QRect justRandom = form.Command1->geometry();
    // Doubling asks for 890 by 862 pixels. QTRY_COMPARE waits because a shown window's new size
    // may arrive only after the window system answers.
    form.resize(form.size() * 2);
    QTRY_COMPARE(form.size(), QSize(890, 862));
    // Command1's geometry must not change when the form grows, so controls keep fixed positions
    // instead of following a layout.
    QCOMPARE(form.Command1->geometry(), justRandom);
}

void TstTorvaleLayout::controls_data()
{
    QTest::addColumn<const Row *>("row");
    // The newRow name is the control's name, so a failure report names the control.
    for (const Row &row : Rows)
        QTest::newRow(row.name) << &row;
}

void TstTorvaleLayout::controls()
{
    QFETCH(const Row *, row);
    // control looks the widget up by name. The objectName comparison below confirms that the
    // lookup found the widget of that name.
    QWidget *widget = torvale().control(row->name);
    QVERIFY(widget);
    QVERIFY(isOfKind(widget, row->kind));
    QCOMPARE(widget->objectName(), QLatin1String(row->name));

    // inTwips converts the pixel geometry, so the table's twip figures compare directly.
    QCOMPARE(inTwips(widget->geometry()), QRect(row->left, row->top, row->width, row->height));
    // Captions are UTF-8 so that Label1's π compares correctly.
    QCOMPARE(textOf(widget), QString::fromUtf8(row->caption));

    QCOMPARE(backgroundOf(widget), row->background ? colorOf(row->background) : QColor());
    // Only the check box has its text colour checked.
    if (row->kind == Kind::CheckBox)
        QCOMPARE(widget->palette().color(QPalette::WindowText), colorOf(WindowText));
    QCOMPARE(widget->font().pointSizeF(), row->fontSize);
    QCOMPARE(widget->font().bold(), row->bold);
    QCOMPARE(widget->toolTip(), QString::fromUtf8(row->toolTip));

    // Frame, text format and centring are checked only on labels. Plain-text format makes a
    // caption show as typed, not as markup.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        QCOMPARE(label->frameShape(), row->frame == Frame::Single ? QFrame::Box : QFrame::NoFrame);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), row->centred);
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
        QCOMPARE(box->hasFrame(), row->frame == Frame::Single);
        // A zero in the table means no limit, which the box must report as 32767.
        QCOMPARE(box->maxLength(), row->maxLength ? row->maxLength : 32767);
    }

    // Every control needs an interface whose Name is the row's accessibleName, or its caption when
    // that is null. Blank text boxes and file lists therefore need names of their own.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name),
        QString::fromUtf8(row->accessibleName ? row->accessibleName : row->caption));
}

// Later siblings are drawn over earlier ones, so the children run bottom row first. Where it
// matters: the random quiz's letters lie over the set quiz's, and every control over the labels.
void TstTorvaleLayout::stackingOrder()
{
    // children() lists the form's direct children in order, and a later index is drawn above
    // earlier ones.
    const QObjectList children = torvale().children();
    // Gives -1 for a control that is not a direct child of the form, which breaks the ordering
    // checks.
    const auto depth = [&](const char *name) { return children.indexOf(torvale().control(name)); };
    // Each neighbouring pair of rows is compared, so the whole table order holds. i stops one
    // before the last row, which has no successor.
    for (std::size_t i = 0; i + 1 < std::size(Rows); ++i) {
        QVERIFY2(depth(Rows[i].name) > depth(Rows[i + 1].name),
            qPrintable(QStringLiteral("%1 is not over %2")
                           .arg(QLatin1String(Rows[i].name), QLatin1String(Rows[i + 1].name))));
    }
    // Command19 and Command6 both sit at 840,1440, and Command22 and Command9 both at 2880. The
    // upper letters must be drawn over the ones they cover.
    QVERIFY(depth("Command19") > depth("Command6"));
    QVERIFY(depth("Command22") > depth("Command9"));
}

// Builds main around a QApplication, as widgets need, and runs each private slot as a test.
QTEST_MAIN(TstTorvaleLayout)
#include "tst_torvalelayout.moc"
