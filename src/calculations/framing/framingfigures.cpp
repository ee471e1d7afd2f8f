// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/framingfigures.h"

#include "calculations/framing/formulas.h"
#include "calculations/framing/framingtext.h"
#include "calculations/framing/inputranges.h"
#include "calculations/numbertext.h"
#include "sky/coordinatetext.h"

#include <array>
#include <optional>

namespace calc::framing {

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

// The operands that take a range of values beyond reading as a number: outside it they
// are no operand, as their marks say.
constexpr Field rangedOperands[] = {in::focalFactor, in::apparentField, in::binning, in::seeing};

// The operands, and the figures that others are built on, each computed once; an
// empty one has failed, and so does every figure that needs it.
class Figures {
public:
    Figures(const FieldAccess &fields, const Separators &separators);

    // The field's number, read by its meaning; empty when its text is not a number.
    const std::optional<Extended> &operand(Field field) const {
        return m_values[std::size_t(field)];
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
    std::optional<Extended> sampling;
    std::optional<Extended> pixelsPerFwhm;
    std::optional<FactorRange> goodFactors;
    std::optional<Extended> criticalFocalRatio;
    std::optional<Extended> nativeFocalRatio;
    std::optional<Extended> object;
    std::optional<ObjectFit> fit;

private:
    const Separators &m_separators;
    std::array<std::optional<Extended>, fieldCount> m_values;
};

// The page's operands, each parsed once: the page writes none of them, so a second
// reading could only give the same value.
constexpr Field operands[] = {
    in::aperture,      io::focalLength,   in::eyepieceFocalLength,
    in::focalFactor,   in::apparentField, in::cellWidth,
    in::cellsAcross,   in::cellHeight,    in::cellsDown,
    in::binning,       in::seeing,        io::apparentSize,
    in::minorAxis,     in::positionAngle, in::sensorRotation,
    in::mosaicOverlap,
};

Figures::Figures(const FieldAccess &fields, const Separators &separators)
    : m_separators(separators) {
    for (Field field : operands) {
        if (const std::optional<long double> value = parseNumber(fields.text(field), separators))
            m_values[std::size_t(field)] = *value;
    }
    for (Field field : rangedOperands) {
        std::optional<Extended> &value = m_values[std::size_t(field)];
        if (value && !withinRange(field, value->value()))
            value.reset();
    }
    resultingFocalLength =
        figure(framing::resultingFocalLength, operand(io::focalLength), operand(in::focalFactor));
    magnification =
        figure(framing::magnification, resultingFocalLength, operand(in::eyepieceFocalLength));
    trueField = figure(framing::trueField, operand(in::apparentField), magnification);
    widthMm = figure(sensorLength, operand(in::cellWidth), operand(in::cellsAcross));
    heightMm = figure(sensorLength, operand(in::cellHeight), operand(in::cellsDown));
    fieldWidth = figure(sensorField, widthMm, resultingFocalLength);
    fieldHeight = figure(sensorField, heightMm, resultingFocalLength);
    sampling = figure(
        [](Extended cellSize, Extended binning, Extended focalLength) {
            return framing::sampling(cellSize, binningFactor(binning), focalLength);
        },
        operand(in::cellWidth), operand(in::binning), resultingFocalLength);
    pixelsPerFwhm = figure(framing::pixelsPerFwhm, operand(in::seeing), sampling);
    goodFactors = figure(
        [](Extended cellSize, Extended binning, Extended nativeFocalLength, Extended seeing) {
            return goodSamplingFactors(cellSize, binningFactor(binning), nativeFocalLength, seeing);
        },
        operand(in::cellWidth), operand(in::binning), operand(io::focalLength),
        operand(in::seeing));
    criticalFocalRatio = figure(framing::criticalFocalRatio, operand(in::cellWidth));
    nativeFocalRatio = figure(focalRatio, operand(io::focalLength), operand(in::aperture));
    object = figure(objectSize, operand(io::apparentSize));
    // With its shape, the object is an ellipse at its position angle in the turned
    // frame; with its size alone, a disc, which no turn of the camera changes.
    const std::optional<Extended> overlap = operand(in::mosaicOverlap)
                                                ? operand(in::mosaicOverlap)
                                                : std::optional<Extended>(defaultOverlapPercent);
    const auto typed = [&fields](Field field) { return !fields.text(field).trimmed().isEmpty(); };
    const std::optional<Extended> cameraAngle =
        typed(in::sensorRotation) ? operand(in::sensorRotation) : std::optional<Extended>(0.0L);
    if (typed(in::minorAxis) || typed(in::positionAngle)) {
        fit = figure(shapedObjectFit, operand(io::apparentSize), operand(in::minorAxis),
                     operand(in::positionAngle), fieldWidth, fieldHeight, cameraAngle, overlap);
    } else {
        fit = figure([](Extended size, Extended width, Extended height, Extended percent,
                        Extended angle) { return objectFit(size, width, height, percent, angle); },
                     operand(io::apparentSize), fieldWidth, fieldHeight, overlap, cameraAngle);
    }
}

void visualFigures(const Figures &f, FramingOutputs &page) {
    const auto fixed = [&f](int decimals) {
        return [&f, decimals](Extended value) { return f.fixed(value, decimals); };
    };
    const auto angle = [&f](Extended degrees) { return f.angle(degrees); };
    page[out::resultingFocalLength] = written(fixed(0), f.resultingFocalLength);
    page[out::resultingFocalRatio] =
        written([&](Extended focalLength,
                    Extended aperture) { return f.fixed(focalRatio(focalLength, aperture), 2); },
                f.resultingFocalLength, f.operand(in::aperture));
    page[out::resultingMagnification] = written(fixed(2), f.magnification);
    page[out::exitPupil] = written(
        [&](Extended aperture, Extended magnification) {
            return f.fixed(exitPupil(aperture, magnification), 2);
        },
        f.operand(in::aperture), f.magnification);
    page[out::trueField] = written(angle, f.trueField);
}

void imagingFigures(const Figures &f, FramingOutputs &page) {
    const auto fixed2 = [&f](Extended value) { return f.fixed(value, 2); };
    const auto angle = [&f](Extended degrees) { return f.angle(degrees); };
    page[out::frameWidth] = written(angle, f.fieldWidth);
    page[out::frameHeight] = written(angle, f.fieldHeight);
    page[out::frameDiagonal] = written(
        [&](Extended width, Extended height, Extended focalLength) {
            return f.angle(sensorField(sensorDiagonal(width, height), focalLength));
        },
        f.widthMm, f.heightMm, f.resultingFocalLength);
    page[out::sampling] = written(fixed2, f.sampling);
    page[out::pixelsPerFwhm] = written(fixed2, f.pixelsPerFwhm);
    page[out::samplingVerdict] = written(
        [](Extended pixels) { return verdictText(samplingVerdict(pixels)); }, f.pixelsPerFwhm);
    page[out::goodFactors] =
        written([&](const FactorRange &range) { return factorRangeText(range, f.separators()); },
                f.goodFactors);
    page[out::suggestedFactor] = written(
        [&](const FactorRange &range, Extended current) {
            return factorText(suggestedFactor(range, current), f.separators());
        },
        f.goodFactors, f.operand(in::focalFactor));
    page[out::criticalFocalRatio] = written(fixed2, f.criticalFocalRatio);
    page[out::criticalFactor] =
        written([&](Extended critical,
                    Extended native) { return f.fixed(criticalFactor(critical, native), 2); },
                f.criticalFocalRatio, f.nativeFocalRatio);
}

void objectFigures(const Figures &f, FramingOutputs &page) {
    page[out::objectFit] = f.fit ? objectFitText(*f.fit, f.separators()) : QString();
    // At the focal length the camera works at and in the pixels it records, where the
    // object panel measures at the telescope's own focal length in unbinned ones.
    page[out::objectOnSensor] = written(
        [&f](Extended objectArcseconds, Extended sampling, Extended objectDegrees,
             Extended frameWidth) {
            return objectOnSensorText(objectArcseconds / sampling,
                                      objectDegrees / frameWidth * 100.0L, f.separators());
        },
        f.operand(io::apparentSize), f.sampling, f.object, f.fieldWidth);
    page.picture.sizes.frameWidth = inArcminutes(f.fieldWidth);
    page.picture.sizes.frameHeight = inArcminutes(f.fieldHeight);
    page.picture.sizes.objectDiameter = inArcminutes(f.object);
    page.picture.sizes.trueFieldDiameter = inArcminutes(f.trueField);
    page.picture.sizes.minorAxis = inArcminutes(figure(objectSize, f.operand(in::minorAxis)));
    if (f.operand(in::positionAngle))
        page.picture.sizes.positionAngle =
            static_cast<qreal>(f.operand(in::positionAngle)->value());
    if (f.operand(in::sensorRotation))
        page.picture.sizes.cameraAngle = static_cast<qreal>(f.operand(in::sensorRotation)->value());
    if (f.operand(in::mosaicOverlap))
        page.picture.sizes.overlapPercent =
            static_cast<qreal>(f.operand(in::mosaicOverlap)->value());
    if (f.fit) {
        page.picture.sizes.panelsAcross = f.fit->across;
        page.picture.sizes.panelsDown = f.fit->down;
    }

    FramingTexts texts;
    texts.object = written([&f](Extended degrees) { return f.angle(degrees); }, f.object);
    texts.frameWidth = page[out::frameWidth];
    texts.frameHeight = page[out::frameHeight];
    texts.trueField = page[out::trueField];
    texts.fit = f.fit;
    texts.separators = f.separators();
    page.picture.description = framingDescription(texts);
}

} // namespace

FramingOutputs framingFigures(const FieldAccess &fields, const Separators &separators) {
    const Figures figures(fields, separators);
    FramingOutputs outputs;
    visualFigures(figures, outputs);
    imagingFigures(figures, outputs);
    objectFigures(figures, outputs);
    const std::optional<double> ra = sky::parseRightAscension(fields.text(in::rightAscension));
    const std::optional<double> dec = sky::parseDeclination(fields.text(in::declination));
    if (ra && dec)
        outputs.picture.place = sky::SkyPosition{*ra, *dec};
    return outputs;
}

} // namespace calc::framing
