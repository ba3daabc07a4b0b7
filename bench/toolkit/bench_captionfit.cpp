// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What fitting the captions to their controls adds to making a window: each window made from
// its layout table, and the fitting alone of all its captions from their laid-out sizes. Run it
// with the system's fonts, and with FONTCONFIG_FILE limiting them to DejaVu (as the caption test
// does) for the case where captions shrink.
#include "../ratioreporter.h"
#include "authoring/layout.h"
#include "player/layout.h"
#include "toolkit/captionfit.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QFontInfo>
#include <benchmark/benchmark.h>
#include <span>
#include <string>

using Toolkit::ControlRow;
using Toolkit::Form;

namespace {

struct Window
{
    std::string name;
    const Form::WindowLook &look;
    std::span<const ControlRow> rows;
};

const Window Windows[] = {
    {"Torvale", Torvale::WindowLayout, Torvale::controlLayout()},
    {"Ambrel", Ambrel::WindowLayout, Ambrel::controlLayout()},
};

void makeWindow(benchmark::State &state, const Window &window)
{
    for (auto _ : state) {
        Form form(window.look, window.rows);
        benchmark::DoNotOptimize(form.control(window.rows.front().name));
    }
}

// Every control back at its laid-out size, then fitted again.
void fitCaptions(benchmark::State &state, const Window &window)
{
    Form form(window.look, window.rows);
    for (auto _ : state) {
        for (const ControlRow &row : window.rows) {
            QWidget *control = form.control(row.name);
            QFont font = control->font();
            font.setPointSizeF(row.look.fontSize);
            control->setFont(font);
            Toolkit::CaptionFit::shrinkToFit(control);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const Window &window : Windows) {
        benchmark::RegisterBenchmark(("make/" + window.name).c_str(), makeWindow, window)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("fit/" + window.name).c_str(), fitCaptions, window)
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const QFont caption = Form(Windows[0].look, Windows[0].rows).control("Command1")->font();
    std::printf("\ncaptions in %s\n%-8s %12s %12s %7s\n", qPrintable(QFontInfo(caption).family()),
        "window", "make ms", "fit ms", "share");
    for (const Window &window : Windows) {
        const double make = reporter.timeOf("make/" + window.name);
        const double fit = reporter.timeOf("fit/" + window.name);
        if (make > 0)
            std::printf(
                "%-8s %12.2f %12.2f %6.0f%%\n", window.name.c_str(), make, fit, 100 * fit / make);
    }
    benchmark::Shutdown();
    return 0;
}
