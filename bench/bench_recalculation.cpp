// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/fieldtexts.h"
#include "calculations/recalculation.h"

#include <benchmark/benchmark.h>

// One full recalculation (blocks 1, 2 and 3, then the framing page's figures) on the
// start-up texts, as after every keystroke; the argument is the object mode (0
// planetary, 1 deep sky).
static void recalculationOnStartUpTexts(benchmark::State &state) {
    calc::FieldTexts fields = calc::FieldTexts::startUp();
    fields.setObjectMode(int(state.range(0)));
    const calc::Separators separators{QLatin1Char(','), QLatin1Char(' ')};
    for (auto _ : state) {
        calc::recalculate(fields, separators);
        benchmark::ClobberMemory();
    }
    // A run whose outputs are empty would time the failure path instead.
    if (fields.text(calc::out::objectInAstronomicalUnits).isEmpty() ||
        fields.text(calc::out::objectFit).isEmpty())
        state.SkipWithError("the recalculation failed");
}
BENCHMARK(recalculationOnStartUpTexts)->ArgName("objectMode")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
