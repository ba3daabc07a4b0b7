// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/datafolder.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "toolkit/busywait.h"
#include "toolkit/form.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Printing {
class PrinterPage;
}

namespace Toolkit {
class FileListBox;
class WrappingCheckBox;
} // namespace Toolkit

namespace Torvale {

// What a test must control, handed to the window when it is made, besides the messages and the
// program end. Each empty member means the real thing.
struct Seams : Toolkit::FormSeams
{
    // The random number of each pool draw; none: reseeded from the clock at each draw.
    QuestionFiles::QuestionPool::RandomSource random;
    // Writes the bytes of a set append; none: plain file writes.
    QuestionFiles::QuestionSets::Writer setWriter;
    // How long a save waits for a lock that another program holds on the set or the pool.
    std::chrono::milliseconds lockWait = QuestionFiles::LockWait::DefaultLimit;
    // The printer that printouts go to, its document not yet started; none: the system's
    // default printer.
    std::function<std::unique_ptr<Printing::PrinterPage>()> printer;
    // Asks where to save the printout as a PDF when no printer is installed; gets the suggested
    // path and gives the chosen one, empty for Cancel. None: a file dialog.
    std::function<QString(const QString &suggestedPath)> savePdfPath;
};

// The screens of the window, each a group of its controls shown while the rest are hidden.
enum class Screen {
    MainMenu,
    RandomQuiz,
    PoolEditor,
    QuizPicker,
    SetQuiz,
    SetNaming,
    NewSetEditor,
    EditPicker,
    SetEditor,
    PrintPicker,
};

// Torvale's one window. The procedures below move between its screens and do the work behind
// the buttons.
class Form1 : public Toolkit::Form
{
    Q_OBJECT

public:
    explicit Form1(const QuestionFiles::DataFolder &data = QuestionFiles::DataFolder(),
        Seams seams = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // Controls, named as in the layout table.
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QPushButton *Command6, *Command7, *Command8, *Command9;
    QPushButton *Command11, *Command13, *Command14, *Command15, *Command16, *Command17;
    QPushButton *Command18, *Command19, *Command20, *Command21, *Command22;
    QPushButton *Command23, *Command24, *Command25;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QLineEdit *Text10, *Text11;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label10, *Label11, *Label12, *Label13;
    Toolkit::WrappingCheckBox *Check1;
    Toolkit::FileListBox *File1, *File2;

    // A copy of the window state variables, under their own names.
    struct WindowState
    {
        int setcount, quizstart, printcount, printstart, printnumber, nextpage;
        QString filename, setname;
    };
    // For tests, where nothing on show tells the state.
    WindowState windowState() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Window and screens (screens.cpp).
    void Form_Load(); // creates the data folder when missing, then shows the main menu
    void writeSamples(); // on a first start: the sample set and the same questions in the pool
    // One step of a move: its controls shown, or hidden, one after the other.
    struct MoveStep
    {
        bool shown;
        QWidgetList controls;
    };
    // The screens table: the steps of the move onto the screen, in the order they are written.
    QList<MoveStep> movesOnto(Screen screen) const;
    // Takes the steps of the move onto the screen in their order, so that the focus of each
    // control hidden passes to the next control in the tab order that is showing at that moment.
    void moveTo(Screen screen);
    bool onPickerOrNamingScreen() const; // the screens that only "OK" or Esc leave
    // Whether the author's text boxes are shown (the pool editor and both set editors).
    bool onEditorScreen() const;
    void stopit(); // resets the counters and shows the main menu
    void Command2_Click(); // "Load New Set": the quiz picker
    void Command3_Click(); // "Create New Set": the set naming screen
    void Command4_Click(); // "Edit": the edit picker
    void Command5_Click(); // "Exit": ends the program
    void Command15_Click(); // "Stop" of the set quiz and the editors
    void Command18_Click(); // "Stop" of the random quiz
    void Command24_Click(); // "Print": the print picker
    // Reads the sets folder into File2 and shows the picker, or says why it cannot.
    void showSetPicker(Screen picker);

    // Random quiz and pool editor (randomquiz.cpp).
    void Command1_Click(); // "Just Random"
    void rload(); // shows the random quiz and draws its first question
    void rget(); // draws a pool question into the labels and the right letter into Text10
    void Command19_Click(); // "A" of the random quiz
    void Command20_Click(); // "B"
    void Command21_Click(); // "C"
    void Command22_Click(); // "D"
    void rcorrect(); // "Correct", then a new random question
    void wrong(); // "That is not correct"; the question stays
    void Command16_Click(); // "Add" of the random quiz: the pool editor
    void Command17_Click(); // "Add" of the pool editor
    bool randsaveit(); // saves the typed question as a new pool file; false when it could not
    void answerRandom(const QString &letter); // the letter buttons of the random quiz

    // Set quiz (setquiz.cpp).
    void Command14_Click(); // "OK" of the quiz picker
    // Counts the set and shows the set quiz on its first question; a set that cannot be read
    // leaves the picker on show.
    void loadfile();
    void questions(); // shows the set's question that starts at quizstart
    void Command6_Click(); // "A" of the set quiz and the set editors
    void Command7_Click(); // "B"
    void Command8_Click(); // "C"
    void Command9_Click(); // "D"
    void correct(); // "CORRECT", then the set's next question
    void answerSet(const QString &letter); // the letter buttons of the set quiz and editors
    // Tells why the set picked on File2 cannot be used; a set gone from the sets folder also
    // makes File2 read the folder again, so that it is no longer offered.
    void refusePickedSet(const QuestionFiles::QuestionFileError &error);

    // Set editor (seteditor.cpp).
    void Command13_Click(); // "OK" of the set naming screen
    void buttonreset1(); // starts the named set and shows the new set editor
    void Command23_Click(); // "OK" of the edit picker
    void ebuttonreset1(); // shows the set editor on the picked set
    void Command11_Click(); // "Add" of the set editors
    void setsaveit(); // appends the typed question to the set, and to the pool when checked

    // Printout (printout.cpp).
    void Command25_Click(); // "OK" of the print picker
    void prnt(); // prints the set, five questions to a page, then back to the main menu
    void printFields(Printing::PrinterPage &page, const QStringList &fields);
    // Prints the field as line `line` (0 to 9) of the question that starts at printstart; the
    // last line moves printstart and printnumber on to the next question.
    void printField(Printing::PrinterPage &page, int line, const QString &field);
    // Starts the printout on the printer, or when none is installed in a PDF file that the
    // author picks (its path goes to *pdfPath). Null when nothing was started: the author
    // cancelled or was told why.
    std::unique_ptr<Printing::PrinterPage> startPrintout(QString *pdfPath);
    // Tells the author that the printout could not start or end, naming where it was going.
    void printoutFailed(const Printing::PrinterPage &page, const QString &pdfPath);

    // Shared by the screens.
    void bindControls();
    void bindButtons();
    void connectControls();
    void message(const QString &text); // a modal message box with OK
    void showError(const QuestionFiles::QuestionFileError &error);
    // The labels that show a question's lines and answers: Label2 to Label10.
    std::array<QLabel *, 9> fieldLabels() const;
    // Puts field `slot` (0 to 9) of a question on show: the lines and answers into Label2 to
    // Label10 behind two spaces, the right letter into Text10.
    void showField(int slot, const QString &field);
    // False, after saying "Must Enter Correct ANSWER", when Text10 is empty.
    bool rightAnswerGiven();
    // The question typed into Text1 to Text10, its right letter upper-cased where the capital
    // stays in the code page.
    QuestionFiles::QuestionRecord typedQuestion() const;
    // What the letter buttons do: on the editor screens they put their letter into Text10.
    bool putLetterIfEditing(const QString &letter);

    // Window state, shared by the procedures of every screen; stopit resets the counters.
    Screen m_screen = Screen::MainMenu; // the screen on show
    int setcount = 0; // fields of the set being quizzed
    int quizstart = 1; // field at which the current set question starts
    int printcount = 0; // fields of the set being printed
    int printstart = 1; // field at which the question being printed starts
    int printnumber = 1; // number printed in front of the next question
    int nextpage = 50; // field after which the printout begins a new page
    QString filename; // the set being quizzed or printed, or the pool file last drawn
    QString setname; // the set the editor appends to

    QuestionFiles::DataFolder m_data;
    QuestionFiles::QuestionPool m_pool;
    QuestionFiles::QuestionSets m_sets;
    Seams m_seams;
    // While a save waits for another program's lock, the window paints and takes no input.
    Toolkit::BusyWait m_busyWait;
};

} // namespace Torvale
