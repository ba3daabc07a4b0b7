// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controlfactory.h"
#include "toolkit/filelistbox.h"
#include "toolkit/wrappingcheckbox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using Toolkit::Border;
using Toolkit::ControlKind;
using Toolkit::ControlLook;
using Toolkit::ControlRow;
namespace ControlFactory = Toolkit::ControlFactory;

namespace {

// The name a screen reader announces for the widget.
QString accessibleNameOf(QWidget *widget)
{
    // Returns a marked text in place of a name when the widget has no accessible interface, so a
    // comparison fails with a readable message instead of dereferencing null.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

// The three Toolkit types must be registered as metatypes before QTest::addColumn and QFETCH can
// carry them in data rows.
Q_DECLARE_METATYPE(ControlKind)
Q_DECLARE_METATYPE(Border)
Q_DECLARE_METATYPE(ControlLook)

class TstControlFactory : public QObject
{
    Q_OBJECT

private slots:
    void makesTheWidgetOfEachKind_data();
    void makesTheWidgetOfEachKind();
    void labelsShowTheirCaptionAsPlainText_data();
    void labelsShowTheirCaptionAsPlainText();
    void fonts_data();
    void fonts();
    void symbolFontLettersAreGreek_data();
    void symbolFontLettersAreGreek();
    void borders_data();
    void borders();
    void colours();
    void maxLengthLimitsTyping_data();
    void maxLengthLimitsTyping();
    void toolTip();
    void accessibleNames_data();
    void accessibleNames();

private:
    // Makes the control as a child of a fresh parent, which the test owns.
    QWidget *make(const ControlRow &row);

    // Holds the parent of the control made last; each make call replaces it, which deletes the
    // control made before, so a widget pointer from one make call must not be used after the next.
    std::unique_ptr<QWidget> m_parent;
};

QWidget *TstControlFactory::make(const ControlRow &row)
{
    // Replacing the parent here is what frees the previous control, and the new parent is never
    // shown, so controls are checked unshown.
    m_parent = std::make_unique<QWidget>();
    return ControlFactory::create(row, m_parent.get());
}

void TstControlFactory::makesTheWidgetOfEachKind_data()
{
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QByteArray>("className");

    QTest::newRow("label") << ControlKind::Label << false << QByteArray("QLabel");
    QTest::newRow("text box") << ControlKind::TextBox << true << QByteArray("QLineEdit");
    QTest::newRow("button") << ControlKind::Button << false << QByteArray("QPushButton");
    QTest::newRow("check box") << ControlKind::CheckBox << false
                               << QByteArray("Toolkit::WrappingCheckBox");
    QTest::newRow("file list") << ControlKind::FileList << true
                               << QByteArray("Toolkit::FileListBox");
}

void TstControlFactory::makesTheWidgetOfEachKind()
{
    QFETCH(ControlKind, kind);
    QFETCH(bool, hidden);
    QFETCH(QByteArray, className);

    // The four numbers after the caption are twips; the expected geometry below is each divided by
    // 15, so 600, 240, 4335 and 255 become 40, 16, 289 and 17 pixels.
    QWidget *widget = make({"Control7", kind, "", 600, 240, 4335, 255, {.hidden = hidden}});

    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->objectName(), QStringLiteral("Control7"));
    QCOMPARE(widget->parentWidget(), m_parent.get());
    QCOMPARE(widget->geometry(), QRect(40, 16, 289, 17));
    // Text boxes and file lists are made hidden in these rows and the other kinds showing, so the
    // hidden flag is checked both ways.
    QCOMPARE(widget->isHidden(), hidden);
}

void TstControlFactory::labelsShowTheirCaptionAsPlainText_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("leading spaces") << "   three spaces";
    QTest::newRow("ampersand") << "Q&A";
    QTest::newRow("accents") << "Café, naïve, €5";
}

void TstControlFactory::labelsShowTheirCaptionAsPlainText()
{
    QFETCH(QString, caption);
    // The caption is kept in a named byte array so its data stays alive while make reads the row,
    // which points into it.
    const QByteArray utf8 = caption.toUtf8();

    auto *label = qobject_cast<QLabel *>(
        make({"Label2", ControlKind::Label, utf8.constData(), 0, 0, 1500, 300}));
    QVERIFY(label);
    // Plain text means the markup row shows its tags literally, the leading spaces stay and the
    // ampersand stays an ordinary character.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), caption);

    // Set later, as the windows do with each question, the text stays plain too.
    label->setText(QStringLiteral("  ") + caption);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // The accessible name keeps the two added leading spaces, so a screen reader gets the text
    // exactly as set.
    QCOMPARE(accessibleNameOf(label), QStringLiteral("  ") + caption);
}

void TstControlFactory::fonts_data()
{
    QTest::addColumn<ControlLook>("look");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");

    // With no font size given the controls take 8.25 points; the emblem row sets a fractional size
    // to check it is not rounded to a whole point.
    QTest::newRow("default") << ControlLook {} << 8.25 << false;
    QTest::newRow("bold") << ControlLook {.bold = true} << 8.25 << true;
    QTest::newRow("larger") << ControlLook {.fontSize = 12} << 12.0 << false;
    QTest::newRow("emblem") << ControlLook {.fontSize = 27.75, .bold = true} << 27.75 << true;
}

void TstControlFactory::fonts()
{
    QFETCH(ControlLook, look);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);

    // Each kind is made in turn; the font is copied out before the next make deletes the control
    // it came from.
    for (const ControlKind kind : {ControlKind::Label, ControlKind::Button, ControlKind::TextBox}) {
        const QFont font = make({"Control1", kind, "Text", 0, 0, 1215, 495, look})->font();
        QCOMPARE(font.pointSizeF(), pointSize);
        QCOMPARE(font.bold(), bold);
    }
}

void TstControlFactory::symbolFontLettersAreGreek_data()
{
    QTest::addColumn<QString>("symbolText");
    QTest::addColumn<QString>("shown");

    QTest::newRow("pi") << "p" << QStringLiteral("π");
    QTest::newRow("capital pi") << "P" << QStringLiteral("Π");
    QTest::newRow("alphabet ends") << "abwzAZ" << QStringLiteral("αβωζΑΖ");
    QTest::newRow("no letters") << "1 + 2 = 3." << QStringLiteral("1 + 2 = 3.");
}

void TstControlFactory::symbolFontLettersAreGreek()
{
    QFETCH(QString, symbolText);
    QFETCH(QString, shown);

    // The mapping is checked on its own first, then through a label: letters become their Greek
    // counterparts case by case, and digits, spaces and punctuation pass through unchanged.
    QCOMPARE(ControlFactory::symbolToGreek(symbolText), shown);

    const QByteArray caption = symbolText.toUtf8();
    auto *label = qobject_cast<QLabel *>(make({"Label1", ControlKind::Label, caption.constData(), 0,
        0, 1215, 855, {.symbolFont = true}}));
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    // Showing the right characters is not enough: the label's font must also hold the first one,
    // or the letter could not be drawn in that font.
    QVERIFY2(QFontMetrics(label->font()).inFont(shown.at(0)), "the font cannot show the letter");
}

void TstControlFactory::borders_data()
{
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<Border>("border");
    QTest::addColumn<bool>("framed");

    // Default means different things per kind: a label has no frame by default and a text box has
    // one, so each kind is checked with its default and with the other setting.
    QTest::newRow("label") << ControlKind::Label << Border::Default << false;
    QTest::newRow("label with border") << ControlKind::Label << Border::Single << true;
    QTest::newRow("text box") << ControlKind::TextBox << Border::Default << true;
    QTest::newRow("text box without border") << ControlKind::TextBox << Border::None << false;
}

void TstControlFactory::borders()
{
    QFETCH(ControlKind, kind);
    QFETCH(Border, border);
    QFETCH(bool, framed);

    QWidget *widget = make({"Control1", kind, "", 0, 0, 1215, 495, {.border = border}});
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->frameShape() != QFrame::NoFrame, framed);
        if (framed) {
            // A single plain line, as the answer labels have.
            QCOMPARE(label->frameShadow(), QFrame::Plain);
            QCOMPARE(label->frameWidth(), 1);
        }
    } else {
        // Every row that is not a label is a text box, so this cast is expected to succeed.
        QCOMPARE(qobject_cast<QLineEdit *>(widget)->hasFrame(), framed);
    }
}

void TstControlFactory::colours()
{
    // As the expected colours show, the colour strings keep red in their last hex pair: 000000C0
    // gives red 0xC0, and 0000FFFF gives full red and green, which is yellow.
    QWidget *label = make({"Label7", ControlKind::Label, "", 0, 0, 1215, 495,
        {.background = "&H0000FFFF&", .foreground = "&H000000C0&"}});
    // A control with its own background must fill it, or the parent's colour would show through.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(label->backgroundRole()), QColor(Qt::yellow));
    QCOMPARE(label->palette().color(label->foregroundRole()), QColor(0xC0, 0, 0));

    QWidget *plain = make({"Label8", ControlKind::Label, "", 0, 0, 1215, 495});
    QVERIFY(!plain->autoFillBackground());
    // A label with no colours set keeps the parent's palette untouched and paints no background of
    // its own.
    QCOMPARE(plain->palette(), m_parent->palette());
}

void TstControlFactory::maxLengthLimitsTyping_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("kept");

    QTest::newRow("question line") << 45 << 45;
    QTest::newRow("answer") << 40 << 40;
    // A limit of 0 means none: all 60 typed characters stay, while 45 and 40 cut the typing at
    // that length.
    QTest::newRow("no limit") << 0 << 60;
}

void TstControlFactory::maxLengthLimitsTyping()
{
    QFETCH(int, maxLength);
    QFETCH(int, kept);

    auto *box = qobject_cast<QLineEdit *>(
        make({"Text1", ControlKind::TextBox, "", 0, 0, 4575, 285, {.maxLength = maxLength}}));
    QVERIFY(box);
    // Sixty characters are typed one key at a time, more than any row's limit, so the limit and
    // not the typing decides what is kept.
    QTest::keyClicks(box, QString(60, QLatin1Char('x')));
    QCOMPARE(box->text().size(), kept);
}

void TstControlFactory::toolTip()
{
    QCOMPARE(make({"Text10", ControlKind::TextBox, "", 0, 0, 495, 495, {.toolTip = "A B C D"}})
                 ->toolTip(),
        QStringLiteral("A B C D"));
    // With no tool tip given the control shows none.
    QCOMPARE(make({"Text9", ControlKind::TextBox, "", 0, 0, 495, 495})->toolTip(), QString());
}

void TstControlFactory::accessibleNames_data()
{
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ControlLook>("look");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("button") << ControlKind::Button << "Load New Set" << ControlLook {}
                            << "Load New Set" << QAccessible::Button;
    QTest::newRow("label") << ControlKind::Label << "Enter Correct Answer" << ControlLook {}
                           << "Enter Correct Answer" << QAccessible::StaticText;
    // The emblem shows Greek letters, so its spoken name comes from the look's accessibleName
    // rather than its caption; text boxes and file lists, which have no caption, are named the
    // same way.
    QTest::newRow("emblem") << ControlKind::Label << "p"
                            << ControlLook {.symbolFont = true, .accessibleName = "pi"} << "pi"
                            << QAccessible::StaticText;
    QTest::newRow("text box") << ControlKind::TextBox << ""
                              << ControlLook {.accessibleName = "answer A"} << "answer A"
                              << QAccessible::EditableText;
    QTest::newRow("check box") << ControlKind::CheckBox
                               << "Check if you would like to add to random" << ControlLook {}
                               << "Check if you would like to add to random"
                               << QAccessible::CheckBox;
    QTest::newRow("file list") << ControlKind::FileList << ""
                               << ControlLook {.accessibleName = "sets"} << "sets"
                               << QAccessible::List;
}

void TstControlFactory::accessibleNames()
{
    QFETCH(ControlKind, kind);
    QFETCH(QString, caption);
    QFETCH(ControlLook, look);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    const QByteArray utf8 = caption.toUtf8();
    QWidget *widget = make({"Control1", kind, utf8.constData(), 0, 0, 1215, 735, look});
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), role);
}

QTEST_MAIN(TstControlFactory)
#include "tst_controlfactory.moc"
