// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "player/form1.h"
#include "questionfiles/datafolder.h"
#include "support/recordingmessagesink.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// An Ambrel window on a data folder of its own, with its messages and its program end recorded
// and the random number of each draw taken from a list. The pool folder exists, empty, until a
// test fills it; start() then makes the window, whose Load draws the first question.
class AmbrelOnPool
{
public:
    AmbrelOnPool();

    bool isValid() const { return m_root.isValid(); }
    QString poolPath() const;
    QString poolFile(const QString &name) const;

    // Writes pool files 1, 2, ... holding QuestionFixtures::record(1), record(2), ...
    void fillPool(int questions);
    // Makes the window; its Load draws the first question.
    void start();

    // What the window shows of a question: Label2 to Label10, then Text1.
    QStringList shownQuestion() const;
    // What the window shows of QuestionFixtures::record(n).
    static QStringList shownRecord(int n, const QString &rightLetter = QStringLiteral("B"));
    // Presses the button as the user would: false when it is hidden or covered.
    bool press(QPushButton *button);

    Ambrel::Form1 *operator->() const { return form.get(); }

    RecordingMessageSink messages;
    QList<double> randomNumbers; // the next draws' numbers; 0 once the list is used up
    int randomDraws = 0; // how many random numbers the window asked for
    std::function<void()> duringDraw; // runs inside each draw, after the pool was listed
    int ends = 0;
    std::unique_ptr<Ambrel::Form1> form;

private:
    QTemporaryDir m_root;
    QuestionFiles::DataFolder m_data;
};
