// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke to updated outputs on the real window (offscreen platform).
#include "Unit1.h"
#include "benchmain.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    QTemporaryDir dir;
    TForm1 form{[path = dir.filePath(QStringLiteral("vistaplan.ini"))] {
        return presets::SettingsLocation{path, QStringLiteral("vistaplan")};
    }};
};

void BM_EditChange(benchmark::State &state) {
    Window w;
    for (auto _ : state)
        w.form.EditChange();
}
BENCHMARK(BM_EditChange)->Unit(benchmark::kMicrosecond);

// A typed digit: the aperture's text changes, its change handler recalculates.
void BM_ApertureKeystroke(benchmark::State &state) {
    Window w;
    QLineEdit *aperture = w.form.fields().edit(calc::in::aperture);
    const QString texts[] = {QStringLiteral("125"), QStringLiteral("1250")};
    int i = 0;
    for (auto _ : state)
        aperture->setText(texts[++i & 1]);
}
BENCHMARK(BM_ApertureKeystroke)->Unit(benchmark::kMicrosecond);

// The same on the shown window, where each input's text is also judged for its mark:
// a readable text, then one that is marked.
void BM_ApertureKeystrokeShown(benchmark::State &state) {
    Window w;
    w.form.show();
    QLineEdit *aperture = w.form.fields().edit(calc::in::aperture);
    const QString texts[] = {QStringLiteral("125"),
                             state.range(0) ? QStringLiteral("12.5x") : QStringLiteral("1250")};
    int i = 0;
    for (auto _ : state)
        aperture->setText(texts[++i & 1]);
}
BENCHMARK(BM_ApertureKeystrokeShown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with the page "Cadrage" in front: its picture and its description are
// redrawn at each keystroke as well (the painting itself waits for the event loop).
void BM_ApertureKeystrokeFramingShown(benchmark::State &state) {
    Window w;
    w.form.show();
    auto *tabs = w.form.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    tabs->setCurrentWidget(w.form.findChild<QWidget *>(QStringLiteral("TabSheet5")));
    QLineEdit *aperture = w.form.fields().edit(calc::in::aperture);
    const QString texts[] = {QStringLiteral("125"), QStringLiteral("1250")};
    int i = 0;
    for (auto _ : state)
        aperture->setText(texts[++i & 1]);
    if (!w.form.fields().edit(calc::out::objectFit))
        state.SkipWithError("the framing page was not built");
}
BENCHMARK(BM_ApertureKeystrokeFramingShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
