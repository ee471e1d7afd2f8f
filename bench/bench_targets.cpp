// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/tonighttargets.h"

#include <benchmark/benchmark.h>

namespace {

const sky::Catalogue &catalogue() {
    static const sky::Catalogue read = [] {
        QString error;
        return sky::Catalogue::read(
            QStringLiteral(VISTAPLAN_DATA_FOLDER "/vistaplan-catalogue.tsv"), &error);
    }();
    return read;
}

// An autumn night at 45° N above 30°, behind a horizon profile.
sky::NightRequest autumnNight() {
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.date = QDate(2026, 10, 15);
    request.minimumAltitude = 30;
    request.horizon = sky::HorizonProfile{{{0, 5}, {90, 12}, {180, 8}, {270, 20}}};
    return request;
}

// A 200 mm f/5 with an APS-C sensor: about 80′ × 53′.
sky::TargetCriteria criteria(bool everything) {
    sky::TargetCriteria c;
    c.frame = {80.4, 53.6, 0};
    if (everything) { // every object of known size gets its hours computed
        c.minimumFill = 0;
        c.mostPanels = 999;
        c.minimumHours = 0;
    }
    return c;
}

void select(benchmark::State &state, bool everything) {
    const sky::Catalogue &objects = catalogue();
    if (objects.isEmpty()) {
        state.SkipWithError("the catalogue file could not be read");
        return;
    }
    const sky::TargetCriteria c = criteria(everything);
    std::size_t found = 0;
    for (auto _ : state) {
        const sky::TargetNight night(autumnNight());
        const auto targets = sky::selectTargets(objects, night, c, sky::TargetOrder::HoursUp,
                                                [](int, int) { return true; });
        found = targets.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["objects"] = double(objects.size());
    state.counters["found"] = double(found);
}

} // namespace

// The night prepared (its darkness) and every object of the catalogue with a known size
// given its hours up: the worst case, nothing filtered before the sky.
static void wholeCatalogueHours(benchmark::State &state) {
    select(state, true);
}
BENCHMARK(wholeCatalogueHours)->Unit(benchmark::kMillisecond);

// The list's defaults: at least 2 h up, filling a fifth of the short side, one frame.
static void defaultCriteria(benchmark::State &state) {
    select(state, false);
}
BENCHMARK(defaultCriteria)->Unit(benchmark::kMillisecond);

// One object's hours, for the cost per object.
static void oneObjectsHours(benchmark::State &state) {
    const sky::TargetNight night(autumnNight());
    for (auto _ : state) {
        double hours = night.hoursUp({10.68, 41.27});
        benchmark::DoNotOptimize(hours);
    }
}
BENCHMARK(oneObjectsHours)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
