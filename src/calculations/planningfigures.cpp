#include "planningfigures.h"

#include "numbertext.h"
#include "planning.h"
#include "planningtext.h"

#include <optional>

namespace calc::planning {

namespace {

constexpr long double arcminutesPerDegree = 60.0L;

// One failure scope: the figure's result, or nothing when a step of it fails. Like the
// recalculation's blocks it hides calculation failures only: any other exception is a
// fault of the program and goes on up.
template <typename Compute> auto attempt(Compute compute) -> std::optional<decltype(compute())> {
    try {
        return compute();
    } catch (const Failure &) {
        return std::nullopt;
    }
}

template <typename Compute> QString written(Compute compute) {
    return attempt(compute).value_or(QString());
}

std::optional<qreal> inArcminutes(const std::optional<Extended> &degrees) {
    if (!degrees)
        return std::nullopt;
    return static_cast<qreal>(degrees->value() * arcminutesPerDegree);
}

// The page's operands, each parsed once: the page writes none of them, so a second
// reading could only give the same value.
enum Input {
    Aperture,
    FocalLength,
    EyepieceFocalLength,
    Factor,
    ApparentField,
    CellSizeH,
    CellCountH,
    CellSizeV,
    CellCountV,
    Binning,
    Seeing,
    ObjectSize,
    inputCount
};
constexpr QString PlanningInputs::*inputTexts[inputCount] = {
    &PlanningInputs::aperture,
    &PlanningInputs::focalLength,
    &PlanningInputs::eyepieceFocalLength,
    &PlanningInputs::factor,
    &PlanningInputs::apparentField,
    &PlanningInputs::cellSizeH,
    &PlanningInputs::cellCountH,
    &PlanningInputs::cellSizeV,
    &PlanningInputs::cellCountV,
    &PlanningInputs::binning,
    &PlanningInputs::seeing,
    &PlanningInputs::objectSize,
};

// The operands, and the figures that others are built on, each computed once; an
// empty one has failed, and so does every figure that needs it.
class Figures {
public:
    Figures(const PlanningInputs &inputs, const Separators &separators);

    // Throws Failure when the input's text is not a number.
    Extended read(Input input) const {
        if (!m_values[input])
            throw Failure(Failure::Kind::UnreadableText);
        return *m_values[input];
    }
    template <typename T> static T known(const std::optional<T> &value) {
        if (!value)
            throw Failure(Failure::Kind::InvalidOperation);
        return *value;
    }

    QString fixed(Extended value, int decimals) const {
        return formatFixed(value.value(), decimals, m_separators);
    }
    QString angle(Extended degrees) const { return degreesMinutesText(degrees, m_separators); }
    const Separators &separators() const { return m_separators; }

    std::optional<Extended> resultingFocalLength;
    std::optional<Extended> magnification;
    std::optional<Extended> trueField;
    std::optional<Extended> widthMm;
    std::optional<Extended> heightMm;
    std::optional<Extended> fieldWidth;
    std::optional<Extended> fieldHeight;
    std::optional<Extended> pixelsPerFwhm;
    std::optional<FactorRange> goodFactors;
    std::optional<Extended> criticalFocalRatio;
    std::optional<Extended> object;
    std::optional<ObjectFit> fit;

private:
    const Separators &m_separators;
    std::optional<Extended> m_values[inputCount];
};

Figures::Figures(const PlanningInputs &inputs, const Separators &separators)
    : m_separators(separators) {
    for (int i = 0; i < inputCount; ++i) {
        if (const std::optional<long double> value = parseNumber(inputs.*inputTexts[i], separators))
            m_values[i] = *value;
    }
    resultingFocalLength =
        attempt([&] { return planning::resultingFocalLength(read(FocalLength), read(Factor)); });
    magnification = attempt([&] {
        return planning::magnification(known(resultingFocalLength), read(EyepieceFocalLength));
    });
    trueField =
        attempt([&] { return planning::trueField(read(ApparentField), known(magnification)); });
    widthMm = attempt([&] { return sensorLength(read(CellSizeH), read(CellCountH)); });
    heightMm = attempt([&] { return sensorLength(read(CellSizeV), read(CellCountV)); });
    fieldWidth = attempt([&] { return sensorField(known(widthMm), known(resultingFocalLength)); });
    fieldHeight =
        attempt([&] { return sensorField(known(heightMm), known(resultingFocalLength)); });
    pixelsPerFwhm = attempt([&] {
        const Extended perPixel = planning::sampling(read(CellSizeH), binningFactor(read(Binning)),
                                                     known(resultingFocalLength));
        return planning::pixelsPerFwhm(read(Seeing), perPixel);
    });
    goodFactors = attempt([&] {
        return goodSamplingFactors(read(CellSizeH), binningFactor(read(Binning)), read(FocalLength),
                                   read(Seeing));
    });
    criticalFocalRatio = attempt([&] { return planning::criticalFocalRatio(read(CellSizeH)); });
    object = attempt([&] { return objectSize(read(ObjectSize)); });
    fit =
        attempt([&] { return objectFit(read(ObjectSize), known(fieldWidth), known(fieldHeight)); });
}

void visualFigures(const Figures &f, PlanningOutputs &out) {
    out.resultingFocalLength = written([&] { return f.fixed(f.known(f.resultingFocalLength), 0); });
    out.resultingFocalRatio = written(
        [&] { return f.fixed(focalRatio(f.known(f.resultingFocalLength), f.read(Aperture)), 2); });
    out.magnification = written([&] { return f.fixed(f.known(f.magnification), 2); });
    out.exitPupil =
        written([&] { return f.fixed(exitPupil(f.read(Aperture), f.known(f.magnification)), 2); });
    out.trueField = written([&] { return f.angle(f.known(f.trueField)); });
}

void imagingFigures(const Figures &f, PlanningOutputs &out) {
    out.fieldWidth = written([&] { return f.angle(f.known(f.fieldWidth)); });
    out.fieldHeight = written([&] { return f.angle(f.known(f.fieldHeight)); });
    out.fieldDiagonal = written([&] {
        const Extended diagonal = sensorDiagonal(f.known(f.widthMm), f.known(f.heightMm));
        return f.angle(sensorField(diagonal, f.known(f.resultingFocalLength)));
    });
    out.sampling = written([&] {
        return f.fixed(sampling(f.read(CellSizeH), binningFactor(f.read(Binning)),
                                f.known(f.resultingFocalLength)),
                       2);
    });
    out.pixelsPerFwhm = written([&] { return f.fixed(f.known(f.pixelsPerFwhm), 2); });
    out.samplingVerdict =
        written([&] { return verdictText(samplingVerdict(f.known(f.pixelsPerFwhm))); });
    out.goodFactors =
        written([&] { return factorRangeText(f.known(f.goodFactors), f.separators()); });
    out.suggestedFactor = written([&] {
        const Extended factor = suggestedFactor(f.known(f.goodFactors), f.read(Factor));
        return factorText(factor, f.separators());
    });
    out.criticalFocalRatio = written([&] { return f.fixed(f.known(f.criticalFocalRatio), 2); });
    out.criticalFactor = written([&] {
        const Extended native = focalRatio(f.read(FocalLength), f.read(Aperture));
        return f.fixed(criticalFactor(f.known(f.criticalFocalRatio), native), 2);
    });
}

void objectFigures(const Figures &f, PlanningOutputs &out) {
    out.objectFit = f.fit ? objectFitText(*f.fit) : QString();
    out.framing.frameWidth = inArcminutes(f.fieldWidth);
    out.framing.frameHeight = inArcminutes(f.fieldHeight);
    out.framing.objectDiameter = inArcminutes(f.object);
    out.framing.trueFieldDiameter = inArcminutes(f.trueField);

    FramingTexts texts;
    texts.object = written([&] { return f.angle(f.known(f.object)); });
    texts.frameWidth = out.fieldWidth;
    texts.frameHeight = out.fieldHeight;
    texts.trueField = out.trueField;
    texts.fit = f.fit;
    out.framingDescription = framingDescription(texts);
}

} // namespace

PlanningOutputs planningFigures(const PlanningInputs &inputs, const Separators &separators) {
    const Figures figures(inputs, separators);
    PlanningOutputs outputs;
    visualFigures(figures, outputs);
    imagingFigures(figures, outputs);
    objectFigures(figures, outputs);
    return outputs;
}

} // namespace calc::planning
