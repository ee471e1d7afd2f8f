// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke to updated outputs on the real window (offscreen platform).
#include "Unit1.h"
#include "benchmain.h"
#include "framing/framingpage.h"
#include "framing/framingview.h"
#include "framing/framingwindow.h"
#include "sky/skydata.h"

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

// A keystroke in the apparent size with the large window open on M31 as a disc at 90 %
// of overlap in the start-up sensor's 10,1′ × 7,6′ frame, then painted: `range(0)` 0 for
// 10 669,8″ (167 × 225 panels), 1 for 612 000″ (10 041 × 13 398 panels, the mosaic that
// once froze the window). The figures, the fit, the panel table and both pictures follow
// each keystroke; neither mosaic is built.
void BM_HugeMosaicKeystroke(benchmark::State &state) {
    setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    Window w;
    w.form.show();
    auto *tabs = w.form.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    auto *page = w.form.findChild<FramingPage *>(QStringLiteral("TabSheet5"));
    tabs->setCurrentWidget(page);
    FormFields &fields = w.form.fields();
    // The start texts' "5,6" with the locale's own separator, as a user types it.
    const QChar point = calc::localeSeparators().decimal;
    fields.setText(calc::in::cellWidth, u'5' + point + u'6');
    fields.setText(calc::in::cellHeight, u'5' + point + u'6');
    fields.setText(calc::in::rightAscension, QStringLiteral("00h42m44s"));
    fields.setText(calc::in::declination, QStringLiteral("+41°16′09″"));
    fields.setText(calc::in::mosaicOverlap, QStringLiteral("90"));
    page->openFramingWindow();
    QCoreApplication::processEvents();
    QLineEdit *size = fields.edit(calc::io::apparentSize);
    const QString texts[] = {
        state.range(0) ? QStringLiteral("612000") : QStringLiteral("10669") + point + u'8',
        state.range(0) ? QStringLiteral("612001") : QStringLiteral("10669") + point + u'9'};
    int i = 0;
    for (auto _ : state) {
        size->setText(texts[++i & 1]);
        QCoreApplication::processEvents();
    }
    const calc::framing::FramingSizes &sizes = page->framingWindow()->view()->sizes();
    state.counters["across"] = sizes.panelsAcross;
    state.counters["down"] = sizes.panelsDown;
}
BENCHMARK(BM_HugeMosaicKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
