// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typicalnight.h"

#include <benchmark/benchmark.h>

// Every figure of one night: the Sun's events and twilights, the target's rise,
// transit, set and hours up in the dark, the Moon's rise, set, phase and separation.
static void oneNightsEvents(benchmark::State &state) {
    const sky::NightRequest request = typicalNight();
    for (auto _ : state) {
        sky::NightEvents n = sky::nightEvents(request);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(oneNightsEvents)->Unit(benchmark::kMillisecond);

// The chart's three curves over the night, one point every five minutes.
static void oneNightsCurves(benchmark::State &state) {
    const sky::NightRequest request = typicalNight();
    const sky::Interval window = sky::nightWindow(request.date, request.zone);
    for (auto _ : state) {
        sky::NightCurves curves = sky::nightCurves(request, window.begin, window.end, 289);
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(oneNightsCurves)->Unit(benchmark::kMillisecond);

// The year strip: 365 nights of dark hours with the target up.
static void yearStrip(benchmark::State &state) {
    const sky::NightRequest request = typicalNight();
    for (auto _ : state) {
        std::vector<double> strip = sky::yearStrip(request, QDate(2026, 1, 1), 365);
        benchmark::DoNotOptimize(strip);
    }
}
BENCHMARK(yearStrip)->Unit(benchmark::kMillisecond);

// The same strip for a planet, whose track needs nodes every half day.
static void yearStripOfAPlanet(benchmark::State &state) {
    sky::NightRequest request = typicalNight();
    request.target = sky::Target::of(sky::Body::Jupiter);
    for (auto _ : state) {
        std::vector<double> strip = sky::yearStrip(request, QDate(2026, 1, 1), 365);
        benchmark::DoNotOptimize(strip);
    }
}
BENCHMARK(yearStripOfAPlanet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
