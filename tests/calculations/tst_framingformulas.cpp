// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/fieldtexts.h"
#include "calculations/framing/formulas.h"
#include "calculations/framing/framingfigures.h"
#include "calculations/framing/framingtext.h"
#include "calculations/numbertext.h"
#include "testsupport.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

using namespace calc;
using namespace calc::framing;

using testsupport::addBothPairs;
using testsupport::commaSpace;
using testsupport::localized;
using testsupport::pointComma;

namespace {

// "a b c" as a list of names.
QStringList names(const char *list) {
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// A field by its name in the tables.
struct Named {
    const char *name;
    Field field;
};
const Named inputNames[] = {
    {"aperture", in::aperture},
    {"focalLength", io::focalLength},
    {"eyepieceFocalLength", in::eyepieceFocalLength},
    {"factor", in::focalFactor},
    {"apparentField", in::apparentField},
    {"cellSizeH", in::cellWidth},
    {"cellCountH", in::cellsAcross},
    {"cellSizeV", in::cellHeight},
    {"cellCountV", in::cellsDown},
    {"binning", in::binning},
    {"seeing", in::seeing},
    {"objectSize", io::apparentSize},
    {"minorAxis", in::minorAxis},
    {"positionAngle", in::positionAngle},
    {"rotation", in::sensorRotation},
    {"overlap", in::mosaicOverlap},
};

// Every text figure but the description, which tells of several figures at once.
const Named figureNames[] = {
    {"resultingFocalLength", out::resultingFocalLength},
    {"resultingFocalRatio", out::resultingFocalRatio},
    {"magnification", out::resultingMagnification},
    {"exitPupil", out::exitPupil},
    {"trueField", out::trueField},
    {"fieldWidth", out::frameWidth},
    {"fieldHeight", out::frameHeight},
    {"fieldDiagonal", out::frameDiagonal},
    {"sampling", out::sampling},
    {"pixelsPerFwhm", out::pixelsPerFwhm},
    {"samplingVerdict", out::samplingVerdict},
    {"goodFactors", out::goodFactors},
    {"suggestedFactor", out::suggestedFactor},
    {"criticalFocalRatio", out::criticalFocalRatio},
    {"criticalFactor", out::criticalFactor},
    {"objectFit", out::objectFit},
    {"objectOnSensor", out::objectOnSensor},
};

QString *outputText(FramingOutputs &outputs, QStringView name) {
    if (name == u"framingDescription")
        return &outputs.picture.description;
    for (const Named &figure : figureNames) {
        if (name == QLatin1String(figure.name))
            return &outputs[figure.field];
    }
    return nullptr;
}

// "name=text;..." pairs; an unknown name fails the test. A text may hold " ; " (a
// French semicolon, spaced): only a semicolon not followed by a blank parts two pairs.
QList<std::pair<QString, QString>> pairs(const QString &list) {
    static const QRegularExpression separator(QStringLiteral(";(?! )"));
    QList<std::pair<QString, QString>> result;
    for (const QString &item : list.split(separator, Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        result.append({item.left(equals), item.mid(equals + 1)});
    }
    return result;
}

// A 200/1000 Newtonian, a 25 mm 52° eyepiece, a 2,9 µm 1920 × 1080 camera, 2,5″
// seeing and the Moon (1865″): the setup that the other rows change.
const QString newtonian = QStringLiteral(
    "aperture=200;focalLength=1000;eyepieceFocalLength=25;factor=1;apparentField=52;"
    "cellSizeH=2,9;cellCountH=1920;cellSizeV=2,9;cellCountV=1080;binning=1;seeing=2,5;"
    "objectSize=1865");
// An 80/480 refractor with a 0,8 reducer and a 3,76 µm 6248 × 4176 camera.
const QString refractor = QStringLiteral(
    "aperture=80;focalLength=480;eyepieceFocalLength=25;factor=0,8;apparentField=52;"
    "cellSizeH=3,76;cellCountH=6248;cellSizeV=3,76;cellCountV=4176;binning=1;seeing=2,5;"
    "objectSize=1865");

// The fields that the list names; every other field is empty.
FieldTexts inputsFrom(const QString &list, const Separators &separators) {
    FieldTexts inputs;
    for (const auto &[name, text] : pairs(list)) {
        bool known = false;
        for (const Named &input : inputNames) {
            if (name == QLatin1String(input.name)) {
                inputs.setText(input.field, localized(text, separators));
                known = true;
            }
        }
        if (!known)
            qFatal("unknown input in table: %s", qPrintable(name));
    }
    return inputs;
}

} // namespace

class FramingFormulasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setupFigures_data();
    void setupFigures();
    void failureEmptiesOnlyItsFigures_data();
    void failureEmptiesOnlyItsFigures();
    void framingSizesFollowTheFigures();
    void exactGeometryAgreesWithTheSmallAngleForm();
    void samplingVerdict_data();
    void samplingVerdict();
    void goodFactorsGiveTwoAndThreePixels_data();
    void goodFactorsGiveTwoAndThreePixels();
    void suggestedFactor_data();
    void suggestedFactor();
    void objectFit_data();
    void objectFit();
    void mosaicPanels_data();
    void mosaicPanels();
    void degreesMinutes_data();
    void degreesMinutes();
    void arcminutesAreWrittenInTheFixedForm();
    void degreesMinutesTooLargeFails();
    void factorTexts_data();
    void factorTexts();
    void framingDescription_data();
    void framingDescription();
};

void FramingFormulasTest::setupFigures_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("expected");

    // F·k = 1000, 1000/200 = f/5; G = 1000/25 = 40; pupil 200/40 = 5 mm; true field
    // 52/40 = 1,3° = 1° 18′. W = 2,9 µm × 1920 = 5,568 mm: 2·atan(5,568/2000) =
    // 0,31902° = 19,14′; H = 3,132 mm: 0,17945° = 10,77′; diagonal 6,388 mm: 21,96′.
    // One pixel: 2·atan(0,0029/2000) = 2,9e-6 rad = 0,598″; 2,5/0,598 = 4,18 px.
    // 2 px: a pixel of 1,25″ needs 0,0029/(1,25/206265) = 478,5 mm, 3 px 717,8 mm:
    // ×0,4785 to ×0,7178 on 1000 mm, middle 0,598 → 0,6. Critical 2 × 2,9/0,55 =
    // 10,545, from f/5: 2,109. Moon 31,08′ > diagonal 21,96′: across 19,14 + 15,31 ≥
    // 31,08 → 2; down 10,77 + 2 × 8,61 = 27,99 < 31,08, + 8,61 → 4.
    addBothPairs(
        "200/1000 Newtonian, 2,9 µm camera, Moon", newtonian,
        QStringLiteral("resultingFocalLength=1_000;resultingFocalRatio=5,00;magnification=40,00;"
                       "exitPupil=5,00;trueField=1° 18,0′;fieldWidth=19,1′;fieldHeight=10,8′;"
                       "fieldDiagonal=22,0′;sampling=0,60;pixelsPerFwhm=4,18;"
                       "samplingVerdict=sur-échantillonné;goodFactors=réducteur ×0,48 à ×0,72;"
                       "suggestedFactor=réducteur ×0,6;criticalFocalRatio=10,55;"
                       "criticalFactor=2,11;objectFit=mosaïque de 2 × 4 champs;"
                       "objectOnSensor=3_117 px (162 % du champ);"
                       "framingDescription=Objet de 31,1′ dans un champ de 19,1′ × 10,8′ : il "
                       "faut une mosaïque de 2 × 4 champs. Champ réel de l'oculaire : 1° 18,0′"));
    // The Moon on the sensor: 1865″ / 0,598″ = 3117,9 px, 31,08′ / 19,14′ = 162 %.
    // F·k = 2000, f/10; G = 80; pupil 2,5; 52/80 = 0,65° = 39′. Fields halve (nearly):
    // 9,57′ × 5,38′, diagonal 10,98′; pixel 0,299″, 8,36 px. The good factors are on
    // the native 1000 mm, unchanged; the current ×2 is outside, so the middle again.
    // Moon: across 9,57 + 7,66·3 ≥ 31,08 → 4; down 5,38 + 4,31·6 ≥ 31,08 → 7.
    addBothPairs(
        "same with a 2× Barlow", newtonian + QStringLiteral(";factor=2"),
        QStringLiteral("resultingFocalLength=2_000;resultingFocalRatio=10,00;magnification=80,00;"
                       "exitPupil=2,50;trueField=39,0′;fieldWidth=9,6′;fieldHeight=5,4′;"
                       "fieldDiagonal=11,0′;sampling=0,30;pixelsPerFwhm=8,36;"
                       "samplingVerdict=sur-échantillonné;goodFactors=réducteur ×0,48 à ×0,72;"
                       "suggestedFactor=réducteur ×0,6;criticalFocalRatio=10,55;"
                       "criticalFactor=2,11;objectFit=mosaïque de 4 × 7 champs;"
                       "objectOnSensor=6_235 px (325 % du champ)"));
    // Binned 2 × 2: 5,8 µm, 1,196″, 2,5/1,196 = 2,09 px; 2 px at 957 mm, 3 at 1436 mm,
    // so ×0,96 to ×1,4 holds the current ×1, which stays the suggestion.
    addBothPairs("same binned 2 × 2", newtonian + QStringLiteral(";binning=2"),
                 QStringLiteral("sampling=1,20;pixelsPerFwhm=2,09;"
                                "samplingVerdict=bien échantillonné;goodFactors=×0,96 à ×1,40;"
                                "suggestedFactor=sans Barlow ni réducteur;fieldWidth=19,1′;"
                                "objectOnSensor=1_558 px (162 % du champ)"));
    // F·k = 480 × 0,8 = 384, f/4,8; G = 15,36; pupil 80/15,36 = 5,21; 52/15,36 =
    // 3,3854° = 3° 23,1′. W = 23,49 mm: 2·atan(23,49/768) = 3,5042° = 3° 30,3′;
    // H = 15,70 mm: 2,3425° = 2° 20,5′; diagonal 28,26 mm: 4,2142° = 4° 12,9′.
    // Pixel 3,76e-3/384 rad = 2,020″: 1,24 px. 2 px at 620,4 mm, 3 at 930,7 mm, over
    // 480: ×1,29 to ×1,94, middle 1,616 → 1,6. Critical 2 × 3,76/0,55 = 13,67; from
    // f/6: 2,28. The Moon (31,1′) fits within 2° 20,5′.
    addBothPairs(
        "80/480 refractor, 0,8 reducer, 6248 × 4176 camera, Moon", refractor,
        QStringLiteral("resultingFocalLength=384;resultingFocalRatio=4,80;magnification=15,36;"
                       "exitPupil=5,21;trueField=3° 23,1′;fieldWidth=3° 30,3′;"
                       "fieldHeight=2° 20,5′;fieldDiagonal=4° 12,9′;sampling=2,02;"
                       "pixelsPerFwhm=1,24;samplingVerdict=sous-échantillonné;"
                       "goodFactors=Barlow ×1,3 à ×1,9;suggestedFactor=Barlow ×1,6;"
                       "criticalFocalRatio=13,67;criticalFactor=2,28;"
                       "objectFit=tient dans le champ;objectOnSensor=923 px (15 % du champ);"
                       "framingDescription=Objet de 31,1′ dans un champ de 3° 30,3′ × 2° 20,5′ : "
                       "il tient dans le champ. Champ réel de l'oculaire : 3° 23,1′"));
    // M31 as a disc 190′ across: more than the 140,5′ short side, so it fits in no
    // turn of the camera: across 190 ≤ 210,25, one panel; down 140,55 + 112,44 ≥ 190, two.
    addBothPairs("same with M31", refractor + QStringLiteral(";objectSize=11400"),
                 QStringLiteral("objectFit=mosaïque de 1 × 2 champs;"
                                "framingDescription=Objet de 3° 10,0′ dans un champ de "
                                "3° 30,3′ × 2° 20,5′ : il faut une mosaïque de 1 × 2 champs. "
                                "Champ réel de l'oculaire : 3° 23,1′"));
    // M31 with its shape as OpenNGC gives it, 177,83′ × 69,66′ at 35°, the camera at 0°
    // (north up, the width east-west, at 90°): 55° apart it reaches
    // 2·√(88,915²·sin²55° + 34,83²·cos²55°) = 151,1′ down the 140,55′ side. Turned by −7°
    // (48° apart) it reaches 140,1′ down and 129,8′ across, by −6° 141,8′ down: the
    // camera must turn by −7°.
    addBothPairs("same with M31's shape, camera at 0°",
                 refractor + QStringLiteral(";objectSize=10669,8;minorAxis=4179,6;"
                                            "positionAngle=35;rotation=0"),
                 QStringLiteral("objectFit=tient en tournant la caméra de −7°"));
    // At 125° the image's up lies at 125°, its width along 35°, the major axis.
    addBothPairs("same with M31's shape, camera along it",
                 refractor + QStringLiteral(";objectSize=10669,8;minorAxis=4179,6;"
                                            "positionAngle=35;rotation=125"),
                 QStringLiteral("objectFit=tient dans le champ"));
    addBothPairs("same with M31's shape, camera angle out of range",
                 refractor + QStringLiteral(";objectSize=10669,8;minorAxis=4179,6;"
                                            "positionAngle=35;rotation=400"),
                 QStringLiteral("objectFit=;fieldWidth=3° 30,3′"));
    // The 6248 × 4176 camera at 1000 mm: 1,3460° = 80,76′ (1° 20,8′) × 53,98′.
    // M31: across 80,76 + 64,61·2 ≥ 190 → 3; down 53,98 + 43,18·4 ≥ 190 → 5.
    addBothPairs("200/1000 with the 6248 × 4176 camera, M31",
                 newtonian + QStringLiteral(";cellSizeH=3,76;cellCountH=6248;cellSizeV=3,76;"
                                            "cellCountV=4176;objectSize=11400"),
                 QStringLiteral("fieldWidth=1° 20,8′;fieldHeight=54,0′;"
                                "objectFit=mosaïque de 3 × 5 champs"));
    // M31 with the 2,9 µm camera: across 19,14 + 15,31·12 ≥ 190 → 13; down 10,77 +
    // 8,61·21 ≥ 190 → 22.
    addBothPairs("200/1000 with the 2,9 µm camera, M31",
                 newtonian + QStringLiteral(";objectSize=11400"),
                 QStringLiteral("objectFit=mosaïque de 13 × 22 champs"));
    // M31's shape at 960 mm with a 23,5 × 15,6 mm sensor: 84,15′ × 55,88′. At 125° the
    // width lies along the major axis: 84,15 + 67,32·2 ≥ 177,83 → 3 along it, 55,88 +
    // 44,70 ≥ 69,66 → 2 across it; the image's width then stands nearer the picture's
    // vertical, so the grid shows 2 columns × 3 rows. At 35° (19° to 51° alike, 35° with
    // the most room) the minor axis fits the width, 55,88 + 44,70·3 ≥ 177,83 → 1 × 4.
    const QString m31At960 =
        newtonian + QStringLiteral(";focalLength=960;cellSizeH=3,76;cellCountH=6250;"
                                   "cellSizeV=3,76;cellCountV=4150;objectSize=10669,8;"
                                   "minorAxis=4179,6;positionAngle=35");
    addBothPairs("M31 at 960 mm, camera along its major axis",
                 m31At960 + QStringLiteral(";rotation=125"),
                 QStringLiteral("objectFit=mosaïque de 2 × 3 champs à 125° ; 1 × 4 en tournant "
                                "la caméra à 35°;"
                                "framingDescription=Objet de 2° 57,8′ dans un champ de 1° 24,1′ "
                                "× 55,9′ : il faut une mosaïque de 2 × 3 champs à 125° ; 1 × 4 "
                                "en tournant la caméra à 35°. Champ réel de l'oculaire : 1° "
                                "21,3′"));
    // From 300° (its width along 30°, three quarter turns: the grid shows 2 × 3 again),
    // 215° is the nearer of the two angles that frame M31 alike.
    addBothPairs("M31 at 960 mm, camera at 300°", m31At960 + QStringLiteral(";rotation=300"),
                 QStringLiteral("objectFit=mosaïque de 2 × 3 champs à 300° ; 1 × 4 en tournant "
                                "la caméra à 215°"));
    addBothPairs("M31 at 960 mm, camera at the fewest panels",
                 m31At960 + QStringLiteral(";rotation=35"),
                 QStringLiteral("objectFit=mosaïque de 1 × 4 champs"));
}

void FramingFormulasTest::setupFigures() {
    QFETCH(Separators, separators);
    QFETCH(QString, inputs);
    QFETCH(QString, expected);

    FramingOutputs outputs = framingFigures(inputsFrom(inputs, separators), separators);
    for (const auto &[name, text] : pairs(expected)) {
        const QString *actual = outputText(outputs, name);
        QVERIFY2(actual, qPrintable(name));
        QCOMPARE(name + u'=' + *actual, name + u'=' + localized(text, separators));
    }
}

void FramingFormulasTest::failureEmptiesOnlyItsFigures_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("emptied");

    const QStringList visual = names("magnification exitPupil trueField");
    const QStringList sampled =
        names("sampling pixelsPerFwhm samplingVerdict goodFactors suggestedFactor objectOnSensor");
    const QStringList resulting = names("resultingFocalLength resultingFocalRatio fieldWidth "
                                        "fieldHeight fieldDiagonal sampling pixelsPerFwhm "
                                        "samplingVerdict objectFit objectOnSensor") +
                                  visual;
    const QStringList object = names("objectFit objectOnSensor");
    const QStringList ratio = names("resultingFocalRatio exitPupil criticalFactor");

    addBothPairs("eyepiece 0", QStringLiteral("eyepieceFocalLength=0"), visual);
    addBothPairs("eyepiece negative", QStringLiteral("eyepieceFocalLength=-25"), visual);
    addBothPairs("eyepiece unreadable", QStringLiteral("eyepieceFocalLength=abc"), visual);
    addBothPairs("apparent field 0", QStringLiteral("apparentField=0"), names("trueField"));
    // Beyond the eyepieces made, as the field's mark says.
    addBothPairs("apparent field 19", QStringLiteral("apparentField=19"), names("trueField"));
    addBothPairs("apparent field 200", QStringLiteral("apparentField=200"), names("trueField"));
    addBothPairs("apparent field 120 is read", QStringLiteral("apparentField=120"), QStringList());
    // 1E4931 / 40 degrees is finite but has no room for its arcminutes.
    addBothPairs("apparent field too large to write", QStringLiteral("apparentField=1E4931"),
                 names("trueField"));
    // The factor in use: the good band and the critical ratio are on the native focal
    // length; the suggestion needs the factor and empties with it.
    addBothPairs("factor 0", QStringLiteral("factor=0"), resulting + names("suggestedFactor"));
    addBothPairs("factor negative", QStringLiteral("factor=-2"),
                 resulting + names("suggestedFactor"));
    addBothPairs("focal length empty", QStringLiteral("focalLength="),
                 resulting + sampled + names("criticalFactor"));
    // 1E4931 × 100 overflows; the native figures stay (tiny factors, but figures).
    addBothPairs("huge focal length overflowing F·k",
                 QStringLiteral("focalLength=1E4931;factor=100"), resulting);
    addBothPairs("aperture 0", QStringLiteral("aperture=0"), ratio);
    addBothPairs("aperture unreadable", QStringLiteral("aperture=2OO"), ratio);
    addBothPairs("binning 0", QStringLiteral("binning=0"), sampled);
    addBothPairs("binning 5", QStringLiteral("binning=5"), sampled);
    addBothPairs("binning 2,5", QStringLiteral("binning=2,5"), sampled);
    addBothPairs("binning -1", QStringLiteral("binning=-1"), sampled);
    addBothPairs("binning 4 is read", QStringLiteral("binning=4"), QStringList());
    addBothPairs("seeing 0", QStringLiteral("seeing=0"),
                 names("pixelsPerFwhm samplingVerdict goodFactors suggestedFactor"));
    addBothPairs("horizontal cell size 0", QStringLiteral("cellSizeH=0"),
                 sampled +
                     names("fieldWidth fieldDiagonal criticalFocalRatio criticalFactor objectFit"));
    addBothPairs("vertical cell count empty", QStringLiteral("cellCountV="),
                 names("fieldHeight fieldDiagonal objectFit"));
    // The width reaches 180° and stays a figure; its square overflows the diagonal.
    addBothPairs("huge horizontal cell count", QStringLiteral("cellCountH=1E4930"),
                 names("fieldDiagonal"));
    addBothPairs("object size 0", QStringLiteral("objectSize=0"), object);
    addBothPairs("object size negative", QStringLiteral("objectSize=-1865"), object);
    addBothPairs("object size unreadable", QStringLiteral("objectSize=1 865"), object);
    // More panels, and more pixels, than a 32-bit count holds.
    addBothPairs("huge object", QStringLiteral("objectSize=1E4000"), object);
}

void FramingFormulasTest::failureEmptiesOnlyItsFigures() {
    QFETCH(Separators, separators);
    QFETCH(QString, change);
    QFETCH(QStringList, emptied);

    const FramingOutputs outputs =
        framingFigures(inputsFrom(newtonian + u';' + change, separators), separators);
    for (const Named &figure : figureNames) {
        const QString name = QLatin1String(figure.name);
        const bool isEmpty = outputs[figure.field].isEmpty();
        QVERIFY2(isEmpty == emptied.contains(name),
                 qPrintable(name + u'=' + outputs[figure.field]));
    }
}

void FramingFormulasTest::framingSizesFollowTheFigures() {
    FramingOutputs outputs = framingFigures(inputsFrom(newtonian, commaSpace), commaSpace);
    // In arcminutes: the frame 19,141′ × 10,767′, the Moon 1865/60, the eyepiece 78′.
    QVERIFY(outputs.picture.sizes.frameWidth && outputs.picture.sizes.frameHeight);
    QVERIFY(qAbs(*outputs.picture.sizes.frameWidth - 19.1413245672) < 1e-9);
    QVERIFY(qAbs(*outputs.picture.sizes.frameHeight - 10.7670140846) < 1e-9);
    QCOMPARE(outputs.picture.sizes.objectDiameter, std::optional<qreal>(1865.0 / 60.0));
    QCOMPARE(outputs.picture.sizes.trueFieldDiameter, std::optional<qreal>(78.0));

    outputs = framingFigures(
        inputsFrom(newtonian + QStringLiteral(";eyepieceFocalLength=0;objectSize=x"), commaSpace),
        commaSpace);
    QVERIFY(outputs.picture.sizes.frameWidth && outputs.picture.sizes.frameHeight);
    QVERIFY(!outputs.picture.sizes.objectDiameter && !outputs.picture.sizes.trueFieldDiameter);
    QCOMPARE(outputs.picture.description, QStringLiteral("Champ de 19,1′ × 10,8′"));
}

void FramingFormulasTest::exactGeometryAgreesWithTheSmallAngleForm() {
    // 206264.806…″ per radian: the small-angle pixel is p·b / F·k radians; the exact
    // one is smaller by (p·b / F·k)² / 12, 6·10^-10 for 8,7 µm at 100 mm.
    const long double arcsecondsPerRadian = 648000.0L / 3.14159265358979323846264338327950288L;
    for (long double focal : {100.0L, 1000.0L, 10000.0L}) {
        for (int binning : {1, 3}) {
            const long double exact = sampling(2.9L, binning, focal).value();
            const long double small = 0.0029L * binning / focal * arcsecondsPerRadian;
            QVERIFY(std::fabs(exact / small - 1.0L) < 1e-9L);
        }
    }
}

void FramingFormulasTest::samplingVerdict_data() {
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("1,99 pixels") << 1.99 << QStringLiteral("sous-échantillonné");
    QTest::newRow("2 pixels, the lower edge") << 2.0 << QStringLiteral("bien échantillonné");
    QTest::newRow("2,5 pixels") << 2.5 << QStringLiteral("bien échantillonné");
    QTest::newRow("3 pixels, the upper edge") << 3.0 << QStringLiteral("bien échantillonné");
    QTest::newRow("3,01 pixels") << 3.01 << QStringLiteral("sur-échantillonné");
}

void FramingFormulasTest::samplingVerdict() {
    QFETCH(double, pixels);
    QFETCH(QString, verdict);
    QCOMPARE(verdictText(framing::samplingVerdict(pixels)), verdict);
}

void FramingFormulasTest::goodFactorsGiveTwoAndThreePixels_data() {
    QTest::addColumn<double>("cellSize");
    QTest::addColumn<int>("binning");
    QTest::addColumn<double>("focalLength");
    QTest::addColumn<double>("seeing");

    QTest::newRow("2,9 µm at 1000 mm, 2,5″") << 2.9 << 1 << 1000.0 << 2.5;
    QTest::newRow("3,76 µm binned 2 at 480 mm, 1,5″") << 3.76 << 2 << 480.0 << 1.5;
    QTest::newRow("5,6 µm at 1250 mm, 4″") << 5.6 << 1 << 1250.0 << 4.0;
}

void FramingFormulasTest::goodFactorsGiveTwoAndThreePixels() {
    QFETCH(double, cellSize);
    QFETCH(int, binning);
    QFETCH(double, focalLength);
    QFETCH(double, seeing);

    // The ends, applied as factors, must give exactly the edges of the good band.
    const FactorRange range = goodSamplingFactors(cellSize, binning, focalLength, seeing);
    auto pixelsWith = [&](Extended factor) {
        const Extended focal = resultingFocalLength(focalLength, factor);
        return pixelsPerFwhm(seeing, sampling(cellSize, binning, focal)).value();
    };
    QVERIFY(std::fabs(pixelsWith(range.lowest) - 2.0L) < 1e-15L);
    QVERIFY(std::fabs(pixelsWith(range.highest) - 3.0L) < 1e-15L);
}

void FramingFormulasTest::suggestedFactor_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("suggested"); // 0: the figure fails

    QTest::newRow("the current factor samples well") << 0.6 << 0.9 << 0.8 << 0.8;
    QTest::newRow("the current factor at an end") << 1.3 << 1.94 << 1.3 << 1.3;
    QTest::newRow("without a factor it samples well") << 0.957 << 1.436 << 2.0 << 1.0;
    // (0,4785 + 0,7178) / 2 = 0,598 → 0,60; (1,2926 + 1,9389) / 2 = 1,616 → 1,6.
    QTest::newRow("the middle, to two digits (reducer)") << 0.4785 << 0.7178 << 1.0 << 0.6;
    QTest::newRow("the middle, to two digits (Barlow)") << 1.2926 << 1.9389 << 0.8 << 1.6;
    QTest::newRow("the middle of a long Barlow") << 12.4 << 18.6 << 1.0 << 16.0;
    QTest::newRow("no current factor") << 0.6 << 0.9 << 0.0 << 0.0;
}

void FramingFormulasTest::suggestedFactor() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, current);
    QFETCH(double, suggested);

    try {
        const Extended factor = framing::suggestedFactor({lowest, highest}, current);
        QVERIFY(suggested != 0.0);
        QVERIFY(std::fabs(factor.value() - suggested) < 1e-15L);
    } catch (const Failure &) {
        QCOMPARE(suggested, 0.0);
    }
}

void FramingFormulasTest::objectFit_data() {
    QTest::addColumn<double>("objectArcseconds");
    QTest::addColumn<double>("widthDegrees");
    QTest::addColumn<double>("heightDegrees");
    QTest::addColumn<double>("cameraAngle");
    QTest::addColumn<QString>("fit");

    // 0,75° × 1° is 2700″ × 3600″, whose diagonal is 4500″ exactly (3, 4, 5).
    QTest::newRow("on the short side") << 2700.0 << 0.75 << 1.0 << 0.0 << "tient dans le champ";
    // A disc past the short side fits in no turn of the camera: across 2700 + 2160 ≥
    // 2700,5, two panels; down 3600 ≥ 2700,5, one.
    QTest::newRow("past the short side")
        << 2700.5 << 0.75 << 1.0 << 0.0 << "mosaïque de 2 × 1 champs";
    QTest::newRow("on the diagonal") << 4500.0 << 0.75 << 1.0 << 0.0 << "mosaïque de 2 × 2 champs";
    // Across 2700 + 2160 ≥ 4500,5: 2; down 3600 + 2880 ≥ 4500,5: 2.
    QTest::newRow("past the diagonal")
        << 4500.5 << 0.75 << 1.0 << 0.0 << "mosaïque de 2 × 2 champs";
    // Across 3600 + 2 × 2880 = 9360 exactly: 3; down 2700 + 4 × 2160 = 11340: 5.
    QTest::newRow("landscape, coverage reached exactly")
        << 9360.0 << 1.0 << 0.75 << 0.0 << "mosaïque de 3 × 5 champs";
    QTest::newRow("landscape, just past it")
        << 9360.5 << 1.0 << 0.75 << 0.0 << "mosaïque de 4 × 5 champs";
    // Columns × rows as seen north up: with east up (90°) or west up (270°) the image's
    // 3 panels along its width stand in a column, its 5 along its height in a row; at
    // 180° and at 44° they stand as at 0°, at 46° as at 90°.
    QTest::newRow("landscape, east up")
        << 9360.0 << 1.0 << 0.75 << 90.0 << "mosaïque de 5 × 3 champs";
    QTest::newRow("landscape, west up")
        << 9360.0 << 1.0 << 0.75 << -90.0 << "mosaïque de 5 × 3 champs";
    QTest::newRow("landscape, south up")
        << 9360.0 << 1.0 << 0.75 << 180.0 << "mosaïque de 3 × 5 champs";
    QTest::newRow("landscape at 44°")
        << 9360.0 << 1.0 << 0.75 << 44.0 << "mosaïque de 3 × 5 champs";
    QTest::newRow("landscape at 46°")
        << 9360.0 << 1.0 << 0.75 << 46.0 << "mosaïque de 5 × 3 champs";
    // 20° in a 0,1° × 0,075° frame: 0,1 + 0,08·249 ≥ 20 → 250 across; 0,075 + 0,06·333 ≥
    // 20 → 334 down: 83 500 panels are counted, not drawn.
    QTest::newRow("more panels than are drawn")
        << 72000.0 << 0.1 << 0.075 << 0.0
        << "mosaïque de 250 × 334 champs : trop pour les dessiner";
    QTest::newRow("camera angle beyond a turn") << 9360.0 << 1.0 << 0.75 << 400.0 << QString();
    QTest::newRow("no frame") << 1865.0 << 0.0 << 0.75 << 0.0 << QString();
}

void FramingFormulasTest::objectFit() {
    QFETCH(double, objectArcseconds);
    QFETCH(double, widthDegrees);
    QFETCH(double, heightDegrees);
    QFETCH(double, cameraAngle);
    QFETCH(QString, fit);

    QString text;
    try {
        text = objectFitText(framing::objectFit(objectArcseconds, widthDegrees, heightDegrees,
                                                Extended(defaultOverlapPercent), cameraAngle),
                             commaSpace);
    } catch (const Failure &) {
    }
    QCOMPARE(text, fit);
}

void FramingFormulasTest::mosaicPanels_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("frame");
    QTest::addColumn<int>("panels"); // 0: the count fails

    QTest::newRow("the frame itself") << 10.0 << 10.0 << 1;
    QTest::newRow("two panels exactly: 10 + 8") << 18.0 << 10.0 << 2;
    QTest::newRow("just past two") << 18.01 << 10.0 << 3;
    QTest::newRow("three exactly: 10 + 2 × 8") << 26.0 << 10.0 << 3;
    QTest::newRow("Moon over a 10,77′ side") << 31.0833 << 10.767 << 4;
    QTest::newRow("beyond a 32-bit count") << 1e12 << 1.0 << 0;
    QTest::newRow("no frame") << 10.0 << 0.0 << 0;
}

void FramingFormulasTest::mosaicPanels() {
    QFETCH(double, size);
    QFETCH(double, frame);
    QFETCH(int, panels);

    int count = 0;
    try {
        count = framing::mosaicPanels(size, frame);
    } catch (const Failure &) {
    }
    QCOMPARE(count, panels);
}

void FramingFormulasTest::degreesMinutes_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");

    addBothPairs("1,345°", 1.345, QStringLiteral("1° 20,7′"));
    addBothPairs("a whole degree", 2.0, QStringLiteral("2° 0,0′"));
    addBothPairs("below a degree", 41.0 / 60, QStringLiteral("41,0′"));
    addBothPairs("zero", 0.0, QStringLiteral("0,0′"));
    addBothPairs("59,94′ stays", 0.999, QStringLiteral("59,9′"));
    addBothPairs("59,96′ carries", 0.9994, QStringLiteral("1° 0,0′"));
    addBothPairs("2° 59,97′ carries", 2.9995, QStringLiteral("3° 0,0′"));
    addBothPairs("grouped degrees", 1234.5, QStringLiteral("1_234° 30,0′"));
    addBothPairs("999 degrees, no group", 999.5, QStringLiteral("999° 30,0′"));
    addBothPairs("carried into a thousand, grouped", 999.99999, QStringLiteral("1_000° 0,0′"));
    addBothPairs("negative", -1.345, QStringLiteral("-1° 20,7′"));
    addBothPairs("negative rounding to zero", -0.0001, QStringLiteral("0,0′"));
}

void FramingFormulasTest::degreesMinutes() {
    QFETCH(Separators, separators);
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(degreesMinutesText(degrees, separators), localized(text, separators));
}

void FramingFormulasTest::arcminutesAreWrittenInTheFixedForm() {
    for (int tenths = 0; tenths < 600; ++tenths) {
        const long double minutes = tenths / 10.0L;
        QCOMPARE(degreesMinutesText(minutes / 60.0L, pointComma),
                 formatFixed(minutes, 1, pointComma) + QChar(0x2032));
    }
}

void FramingFormulasTest::degreesMinutesTooLargeFails() {
    QVERIFY_THROWS_EXCEPTION(Failure, degreesMinutesText(1e4930L, commaSpace));
}

void FramingFormulasTest::factorTexts_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest"); // 0: the text of `lowest` alone
    QTest::addColumn<QString>("text");

    addBothPairs("a Barlow", 2.0, 0.0, QStringLiteral("Barlow ×2"));
    addBothPairs("a reducer", 0.63, 0.0, QStringLiteral("réducteur ×0,63"));
    addBothPairs("neither", 1.0, 0.0, QStringLiteral("sans Barlow ni réducteur"));
    addBothPairs("neither, once rounded", 0.996, 0.0, QStringLiteral("sans Barlow ni réducteur"));
    addBothPairs("two digits", 2.449, 0.0, QStringLiteral("Barlow ×2,4"));
    addBothPairs("two digits of a long one", 12.3, 0.0, QStringLiteral("Barlow ×12"));
    addBothPairs("a range of Barlows", 1.6, 2.4, QStringLiteral("Barlow ×1,6 à ×2,4"));
    addBothPairs("a range of reducers", 0.4785, 0.7178, QStringLiteral("réducteur ×0,48 à ×0,72"));
    // Both ends of a range to one precision, the finer one.
    addBothPairs("a range through ×1", 0.957, 1.436, QStringLiteral("×0,96 à ×1,40"));
    addBothPairs("ends of unlike precision", 0.7413, 1.104, QStringLiteral("×0,74 à ×1,10"));
    addBothPairs("Barlows of unlike precision", 1.6, 12.3, QStringLiteral("Barlow ×1,6 à ×12,0"));
}

void FramingFormulasTest::factorTexts() {
    QFETCH(Separators, separators);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, text);

    const QString actual = highest == 0.0 ? factorText(lowest, separators)
                                          : factorRangeText({lowest, highest}, separators);
    QCOMPARE(actual, localized(text, separators));
}

void FramingFormulasTest::framingDescription_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("trueField");
    QTest::addColumn<int>("fit"); // -1: unknown
    QTest::addColumn<QString>("description");

    const QString o = QStringLiteral("30,0′"), w = QStringLiteral("41,0′"),
                  h = QStringLiteral("31,0′"), t = QStringLiteral("1° 18,0′");
    const int fits = int(ObjectFit::Kind::Fits), diagonal = int(ObjectFit::Kind::DiagonalOnly),
              mosaic = int(ObjectFit::Kind::Mosaic);
    QTest::newRow("fits") << o << w << h << QString() << fits
                          << "Objet de 30,0′ dans un champ de 41,0′ × 31,0′ : il tient dans le "
                             "champ";
    QTest::newRow("diagonal") << o << w << h << QString() << diagonal
                              << "Objet de 30,0′ dans un champ de 41,0′ × 31,0′ : il tient "
                                 "seulement en diagonale";
    QTest::newRow("mosaic and eyepiece")
        << o << w << h << t << mosaic
        << "Objet de 30,0′ dans un champ de 41,0′ × 31,0′ : il faut une mosaïque de 3 × 2 "
           "champs. Champ réel de l'oculaire : 1° 18,0′";
    QTest::newRow("fit unknown") << o << w << h << QString() << -1
                                 << "Objet de 30,0′ dans un champ de 41,0′ × 31,0′";
    QTest::newRow("no object") << QString() << w << h << t << -1
                               << "Champ de 41,0′ × 31,0′. Champ réel de l'oculaire : 1° 18,0′";
    QTest::newRow("half a frame") << o << w << QString() << QString() << -1 << "Objet de 30,0′";
    QTest::newRow("eyepiece alone")
        << QString() << QString() << QString() << t << -1 << "Champ réel de l'oculaire : 1° 18,0′";
    QTest::newRow("nothing") << QString() << QString() << QString() << QString() << -1
                             << "Ni champ ni objet à montrer";
}

void FramingFormulasTest::framingDescription() {
    QFETCH(QString, object);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, trueField);
    QFETCH(int, fit);
    QFETCH(QString, description);

    FramingTexts texts{object, width, height, trueField, std::nullopt, commaSpace};
    if (fit >= 0) {
        ObjectFit fitted;
        fitted.kind = static_cast<ObjectFit::Kind>(fit);
        fitted.across = 3;
        fitted.down = 2;
        texts.fit = fitted;
    }
    QCOMPARE(framing::framingDescription(texts), description);
}

QTEST_MAIN(FramingFormulasTest)
#include "tst_framingformulas.moc"
