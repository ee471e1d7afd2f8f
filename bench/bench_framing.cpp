// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/fieldtexts.h"
#include "calculations/framing/framingfigures.h"
#include "calculations/framing/framinggeometry.h"
#include "calculations/recalculation.h"

#include <benchmark/benchmark.h>

namespace {

const calc::Separators commaSpace{QLatin1Char(','), QLatin1Char(' ')};

// A 200/1000 Newtonian with a 2× Barlow, a 2,9 µm 1920 × 1080 camera, the Moon, a 52°
// eyepiece, no binning and 2,5″ seeing, in the window's fields.
calc::FieldTexts typicalFields() {
    using calc::Field;
    calc::FieldTexts fields = calc::FieldTexts::startUp();
    const std::pair<Field, const char *> texts[] = {
        {Field::Edit111, "200"},  {Field::Edit121, "1000"}, {Field::Edit113, "25"},
        {Field::Edit211, "2,9"},  {Field::Edit212, "1920"}, {Field::Edit221, "2,9"},
        {Field::Edit222, "1080"}, {Field::Edit7, "1865"},   {Field::Edit301, "2"},
    };
    for (const auto &[field, text] : texts)
        fields.setText(field, QString::fromLatin1(text));
    return fields;
}

} // namespace

// Every figure of the framing page, its texts and the picture's description.
static void framingFiguresOnATypicalSetup(benchmark::State &state) {
    const calc::FieldTexts fields = typicalFields();
    calc::framing::FramingOutputs outputs;
    for (auto _ : state) {
        outputs = calc::framing::framingFigures(fields, commaSpace);
        benchmark::DoNotOptimize(outputs);
    }
    // A run whose figures are empty would time the failure path instead.
    if (outputs[calc::out::objectFit].isEmpty() || outputs[calc::out::suggestedFactor].isEmpty())
        state.SkipWithError("a framing figure failed");
}
BENCHMARK(framingFiguresOnATypicalSetup);

// What a keystroke costs on that setup: the whole recalculation, the three blocks of
// the two pages and the framing page's figures.
static void fullRecalculationOnATypicalSetup(benchmark::State &state) {
    calc::FieldTexts fields = typicalFields();
    for (auto _ : state) {
        calc::recalculate(fields, commaSpace);
        benchmark::ClobberMemory();
    }
    if (fields.text(calc::out::objectInAstronomicalUnits).isEmpty() ||
        fields.text(calc::out::objectFit).isEmpty())
        state.SkipWithError("the recalculation failed");
}
BENCHMARK(fullRecalculationOnATypicalSetup);

// The picture's layout, done at each repaint of a visible picture.
static void framingGeometry(benchmark::State &state) {
    const calc::framing::FramingOutputs outputs =
        calc::framing::framingFigures(typicalFields(), commaSpace);
    const QRectF target(0, 0, 240, 180);
    for (auto _ : state) {
        calc::framing::FramingGeometry geometry =
            calc::framing::framingGeometry(outputs.picture.sizes, target);
        benchmark::DoNotOptimize(geometry);
    }
}
BENCHMARK(framingGeometry);

BENCHMARK_MAIN();
