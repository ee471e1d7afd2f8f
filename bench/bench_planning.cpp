#include "fieldtexts.h"
#include "framing.h"
#include "planningfigures.h"
#include "recalculation.h"

#include <benchmark/benchmark.h>

namespace {

const calc::Separators commaSpace{QLatin1Char(','), QLatin1Char(' ')};

// The planning page's inputs read from the window's fields, and its own inputs: a
// 52° eyepiece, no binning, 2,5″ seeing and the given Barlow factor.
calc::planning::PlanningInputs planningInputs(const calc::FieldTexts &fields,
                                              const QString &factor) {
    using calc::Field;
    calc::planning::PlanningInputs inputs;
    inputs.aperture = fields.text(Field::Edit111);
    inputs.focalLength = fields.text(Field::Edit121);
    inputs.eyepieceFocalLength = fields.text(Field::Edit113);
    inputs.factor = factor;
    inputs.apparentField = QStringLiteral("52");
    inputs.cellSizeH = fields.text(Field::Edit211);
    inputs.cellCountH = fields.text(Field::Edit212);
    inputs.cellSizeV = fields.text(Field::Edit221);
    inputs.cellCountV = fields.text(Field::Edit222);
    inputs.binning = QStringLiteral("1");
    inputs.seeing = QStringLiteral("2,5");
    inputs.objectSize = fields.text(Field::Edit7);
    return inputs;
}

// A 200/1000 Newtonian with a 2× Barlow, a 2,9 µm 1920 × 1080 camera and the Moon.
calc::planning::PlanningInputs typicalSetup() {
    using calc::Field;
    calc::FieldTexts fields = calc::FieldTexts::startUp();
    const std::pair<Field, const char *> texts[] = {
        {Field::Edit111, "200"},  {Field::Edit121, "1000"}, {Field::Edit113, "25"},
        {Field::Edit211, "2,9"},  {Field::Edit212, "1920"}, {Field::Edit221, "2,9"},
        {Field::Edit222, "1080"}, {Field::Edit7, "1865"},
    };
    for (const auto &[field, text] : texts)
        fields.setText(field, QString::fromLatin1(text));
    return planningInputs(fields, QStringLiteral("2"));
}

} // namespace

// Every figure of the planning page, its texts and the picture's description.
static void planningFiguresOnATypicalSetup(benchmark::State &state) {
    const calc::planning::PlanningInputs inputs = typicalSetup();
    calc::planning::PlanningOutputs outputs;
    for (auto _ : state) {
        outputs = calc::planning::planningFigures(inputs, commaSpace);
        benchmark::DoNotOptimize(outputs);
    }
    // A run whose figures are empty would time the failure path instead.
    if (outputs.objectFit.isEmpty() || outputs.suggestedFactor.isEmpty())
        state.SkipWithError("a planning figure failed");
}
BENCHMARK(planningFiguresOnATypicalSetup);

// What a keystroke costs once the page is wired: the specified recalculation on the
// start-up texts, then the planning figures from the fields it leaves.
static void fullRecalculationWithPlanning(benchmark::State &state) {
    calc::FieldTexts fields = calc::FieldTexts::startUp();
    calc::planning::PlanningOutputs outputs;
    for (auto _ : state) {
        calc::recalculate(fields, commaSpace);
        outputs = calc::planning::planningFigures(planningInputs(fields, QStringLiteral("1")),
                                                  commaSpace);
        benchmark::DoNotOptimize(outputs);
    }
    if (fields.text(calc::Field::Edit12).isEmpty() || outputs.objectFit.isEmpty())
        state.SkipWithError("the recalculation failed");
}
BENCHMARK(fullRecalculationWithPlanning);

// The picture's layout, done at each repaint of a visible picture.
static void framingGeometry(benchmark::State &state) {
    const calc::planning::PlanningOutputs outputs =
        calc::planning::planningFigures(typicalSetup(), commaSpace);
    const QRectF target(0, 0, 240, 180);
    for (auto _ : state) {
        calc::planning::FramingGeometry geometry =
            calc::planning::framingGeometry(outputs.framing, target);
        benchmark::DoNotOptimize(geometry);
    }
}
BENCHMARK(framingGeometry);

BENCHMARK_MAIN();
