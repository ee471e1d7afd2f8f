// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/planning/planningfigures.h"

#include "calculations/numbertext.h"
#include "calculations/planning/planning.h"
#include "calculations/planning/planningtext.h"

#include <optional>

namespace calc::planning {

namespace {

constexpr long double arcminutesPerDegree = 60.0L;

// One failure scope: the figure computed from its operands, or nothing when one of them
// is missing or a step of the computation fails. A missing operand (an unreadable field,
// a figure that failed before) is checked for, not thrown: every keystroke in a field
// that does not read yet meets it for many figures at once. Like the recalculation's
// blocks it hides calculation failures only: any other exception is a fault of the
// program and goes on up.
template <typename Compute, typename... Operands>
auto figure(Compute compute, const std::optional<Operands> &...operands)
    -> std::optional<decltype(compute(*operands...))> {
    if (!(operands.has_value() && ...))
        return std::nullopt;
    try {
        return compute(*operands...);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// The same as a text of the page, empty when it fails.
template <typename Compute, typename... Operands>
QString written(Compute compute, const std::optional<Operands> &...operands) {
    return figure(compute, operands...).value_or(QString());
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
    MinorAxis,
    PositionAngle,
    Rotation,
    Overlap,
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
    &PlanningInputs::minorAxis,
    &PlanningInputs::positionAngle,
    &PlanningInputs::rotation,
    &PlanningInputs::overlap,
};

// The operands, and the figures that others are built on, each computed once; an
// empty one has failed, and so does every figure that needs it.
class Figures {
public:
    Figures(const PlanningInputs &inputs, const Separators &separators);

    // Empty when the input's text is not a number.
    const std::optional<Extended> &operand(Input input) const { return m_values[input]; }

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
    std::optional<Extended> sampling;
    std::optional<Extended> pixelsPerFwhm;
    std::optional<FactorRange> goodFactors;
    std::optional<Extended> criticalFocalRatio;
    std::optional<Extended> nativeFocalRatio;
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
        figure(planning::resultingFocalLength, operand(FocalLength), operand(Factor));
    magnification =
        figure(planning::magnification, resultingFocalLength, operand(EyepieceFocalLength));
    trueField = figure(planning::trueField, operand(ApparentField), magnification);
    widthMm = figure(sensorLength, operand(CellSizeH), operand(CellCountH));
    heightMm = figure(sensorLength, operand(CellSizeV), operand(CellCountV));
    fieldWidth = figure(sensorField, widthMm, resultingFocalLength);
    fieldHeight = figure(sensorField, heightMm, resultingFocalLength);
    sampling = figure(
        [](Extended cellSize, Extended binning, Extended focalLength) {
            return planning::sampling(cellSize, binningFactor(binning), focalLength);
        },
        operand(CellSizeH), operand(Binning), resultingFocalLength);
    pixelsPerFwhm = figure(planning::pixelsPerFwhm, operand(Seeing), sampling);
    goodFactors = figure(
        [](Extended cellSize, Extended binning, Extended nativeFocalLength, Extended seeing) {
            return goodSamplingFactors(cellSize, binningFactor(binning), nativeFocalLength, seeing);
        },
        operand(CellSizeH), operand(Binning), operand(FocalLength), operand(Seeing));
    criticalFocalRatio = figure(planning::criticalFocalRatio, operand(CellSizeH));
    nativeFocalRatio = figure(focalRatio, operand(FocalLength), operand(Aperture));
    object = figure(objectSize, operand(ObjectSize));
    // With its shape, the object is an ellipse at its position angle in the turned
    // frame; with its size alone, a disc, which no turn of the camera changes.
    const std::optional<Extended> overlap =
        operand(Overlap) ? operand(Overlap) : std::optional<Extended>(defaultOverlapPercent);
    if (!inputs.minorAxis.trimmed().isEmpty() || !inputs.positionAngle.trimmed().isEmpty()) {
        const std::optional<Extended> rotation =
            inputs.rotation.trimmed().isEmpty() ? std::optional<Extended>(0.0L) : operand(Rotation);
        fit = figure(shapedObjectFit, operand(ObjectSize), operand(MinorAxis),
                     operand(PositionAngle), fieldWidth, fieldHeight, rotation, overlap);
    } else {
        fit = figure([](Extended size, Extended width, Extended height,
                        Extended percent) { return objectFit(size, width, height, percent); },
                     operand(ObjectSize), fieldWidth, fieldHeight, overlap);
    }
}

void visualFigures(const Figures &f, PlanningOutputs &out) {
    const auto fixed = [&f](int decimals) {
        return [&f, decimals](Extended value) { return f.fixed(value, decimals); };
    };
    const auto angle = [&f](Extended degrees) { return f.angle(degrees); };
    out.resultingFocalLength = written(fixed(0), f.resultingFocalLength);
    out.resultingFocalRatio =
        written([&](Extended focalLength,
                    Extended aperture) { return f.fixed(focalRatio(focalLength, aperture), 2); },
                f.resultingFocalLength, f.operand(Aperture));
    out.magnification = written(fixed(2), f.magnification);
    out.exitPupil = written(
        [&](Extended aperture, Extended magnification) {
            return f.fixed(exitPupil(aperture, magnification), 2);
        },
        f.operand(Aperture), f.magnification);
    out.trueField = written(angle, f.trueField);
}

void imagingFigures(const Figures &f, PlanningOutputs &out) {
    const auto fixed2 = [&f](Extended value) { return f.fixed(value, 2); };
    const auto angle = [&f](Extended degrees) { return f.angle(degrees); };
    out.fieldWidth = written(angle, f.fieldWidth);
    out.fieldHeight = written(angle, f.fieldHeight);
    out.fieldDiagonal = written(
        [&](Extended width, Extended height, Extended focalLength) {
            return f.angle(sensorField(sensorDiagonal(width, height), focalLength));
        },
        f.widthMm, f.heightMm, f.resultingFocalLength);
    out.sampling = written(fixed2, f.sampling);
    out.pixelsPerFwhm = written(fixed2, f.pixelsPerFwhm);
    out.samplingVerdict = written(
        [](Extended pixels) { return verdictText(samplingVerdict(pixels)); }, f.pixelsPerFwhm);
    out.goodFactors =
        written([&](const FactorRange &range) { return factorRangeText(range, f.separators()); },
                f.goodFactors);
    out.suggestedFactor = written(
        [&](const FactorRange &range, Extended current) {
            return factorText(suggestedFactor(range, current), f.separators());
        },
        f.goodFactors, f.operand(Factor));
    out.criticalFocalRatio = written(fixed2, f.criticalFocalRatio);
    out.criticalFactor =
        written([&](Extended critical,
                    Extended native) { return f.fixed(criticalFactor(critical, native), 2); },
                f.criticalFocalRatio, f.nativeFocalRatio);
}

void objectFigures(const Figures &f, PlanningOutputs &out) {
    out.objectFit = f.fit ? objectFitText(*f.fit) : QString();
    out.framing.frameWidth = inArcminutes(f.fieldWidth);
    out.framing.frameHeight = inArcminutes(f.fieldHeight);
    out.framing.objectDiameter = inArcminutes(f.object);
    out.framing.trueFieldDiameter = inArcminutes(f.trueField);
    out.framing.minorAxis = inArcminutes(figure(objectSize, f.operand(MinorAxis)));
    if (f.operand(PositionAngle))
        out.framing.positionAngle = static_cast<qreal>(f.operand(PositionAngle)->value());
    if (f.operand(Rotation))
        out.framing.rotation = static_cast<qreal>(f.operand(Rotation)->value());
    if (f.operand(Overlap))
        out.framing.overlapPercent = static_cast<qreal>(f.operand(Overlap)->value());
    if (f.fit) {
        out.framing.panelsAcross = f.fit->across;
        out.framing.panelsDown = f.fit->down;
    }

    FramingTexts texts;
    texts.object = written([&f](Extended degrees) { return f.angle(degrees); }, f.object);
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
