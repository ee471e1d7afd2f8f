// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The costs of the longest input a field holds, which bound what any input can cost:
// the horizon's box full, read and drawn into the night, and the texts that fill or
// overflow a box.
#include "benchmain.h"

#include "calculations/fieldtable.h"
#include "night/siteinput.h"
#include "typicalnight.h"

#include <QLineEdit>
#include <QLocale>

namespace {

// As many pairs as the horizon's box keeps, a 0,07° apart all round.
QString fullHorizon() {
    QString profile;
    for (int point = 0;; ++point) {
        const QString pair = QStringLiteral("%1/%2; ").arg(
            QLocale::c().toString(std::fmod(point * 0.07, 360.0), 'f', 2),
            QString::number(point % 23));
        if (profile.size() + pair.size() >= calc::longestProfileText)
            return profile;
        profile += pair;
    }
}

// The horizon's box full: its text read as a profile.
void BM_FullHorizonRead(benchmark::State &state) {
    const QString text = fullHorizon();
    std::size_t points = 0;
    for (auto _ : state)
        points = night::readProfile(text).profile.points.size();
    state.counters["points"] = double(points);
}
BENCHMARK(BM_FullHorizonRead)->Unit(benchmark::kMillisecond);

// The typical night and its year strip behind that profile, as a keystroke in the
// horizon asks.
void BM_NightBehindFullHorizon(benchmark::State &state) {
    sky::NightRequest request = typicalNight();
    request.horizon = night::readProfile(fullHorizon()).profile;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::nightEvents(request));
        benchmark::DoNotOptimize(sky::yearStrip(request, QDate(2026, 1, 1), 365));
    }
}
BENCHMARK(BM_NightBehindFullHorizon)->Unit(benchmark::kMillisecond);

// A keystroke at the end of a box that holds `range(0)` characters, one short of full.
void BM_KeystrokeInAFullBox(benchmark::State &state) {
    const int longest = int(state.range(0));
    QLineEdit edit;
    edit.setMaxLength(longest);
    edit.resize(74, 21);
    edit.show();
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(QString(longest - 1, u'1'));
        state.ResumeTiming();
        edit.insert(QStringLiteral("2"));
        edit.repaint();
    }
}
BENCHMARK(BM_KeystrokeInAFullBox)
    ->Arg(calc::usualLongestText)
    ->Arg(calc::longestProfileText)
    ->Unit(benchmark::kMillisecond);

// A million characters pasted into a box that holds `range(0)`: the box cuts them.
void BM_PasteBeyondABox(benchmark::State &state) {
    const int longest = int(state.range(0));
    const QString pasted(1000000, u'1');
    QLineEdit edit;
    edit.setMaxLength(longest);
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        edit.insert(pasted);
    }
}
BENCHMARK(BM_PasteBeyondABox)
    ->Arg(calc::usualLongestText)
    ->Arg(calc::longestProfileText)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
