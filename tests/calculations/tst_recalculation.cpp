// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/recalculation.h"
#include "testsupport.h"

#include <QTest>

#include <new>

using namespace Qt::StringLiterals;

using namespace calc;
using testsupport::localized;
using testsupport::RecordingFields;

Q_DECLARE_METATYPE(calc::Field)

namespace {

// What the start-up texts give, block by block, under "," and " ".
const QString startBlock1 =
    QStringLiteral("Edit122=10,00;Edit112=0,96;Edit124=20,83;Edit125=156,25;"
                   "Edit126=312,50;Edit114=60,00;Edit115=8,00;Edit116=4,00;");
const QString startBlock2 = QStringLiteral("Edit123=50,00;");
const QString startFieldFigures =
    QStringLiteral("Edit213=0,169154984310687;Edit215=0,951496786747616;"
                   "Edit223=0,126802228534712;Edit225=0,951016714010343;");
const QString startPlanetary =
    startFieldFigures + QStringLiteral("Edit8=1891;Edit10=1,83744601707484;Edit11=398_319;"
                                       "Edit12=0,00266259875158783;");
const QString emptyBlock1 = QStringLiteral("Edit122=;Edit112=;Edit124=;Edit125=;Edit126=;"
                                           "Edit114=;Edit115=;Edit116=;");
const QString emptyBlock1Ratio = QStringLiteral("Edit121=;Edit112=;Edit124=;Edit125=;Edit126=;"
                                                "Edit114=;Edit115=;Edit116=;");
const QString emptyBlock2 = QStringLiteral("Edit123=;");
const QString emptyBlock3 = QStringLiteral("Edit213=;Edit215=;Edit223=;Edit225=;Edit8=;Edit10=;"
                                           "Edit11=;Edit12=;");
const QString emptyBlock3Image = QStringLiteral("Edit213=;Edit215=;Edit223=;Edit225=;Edit7=;"
                                                "Edit10=;Edit11=;Edit12=;");
// The framing page's figures on the start-up texts: 1250 mm at F/D 10, a 25 mm 52°
// eyepiece, the 5,6 µm 659 × 494 sensor, 2,5″ seeing and the 1800″ object.
const QString startVisual = u"Edit311=1_250;Edit312=10,00;Edit313=50,00;Edit314=2,50;"
                            u"Edit315=1° 2,4′;"_s;
const QString startPlanetaryFigures = QStringLiteral("Edit316=20,36;Edit317=2,04;");
const QString startImaging = u"Edit321=10,1′;Edit322=7,6′;Edit323=12,7′;Edit324=0,92;"
                             u"Edit325=2,71;Edit326=bien échantillonné;Edit327=×0,74 à ×1,10;"
                             u"Edit336=sans Barlow ni réducteur;"_s;
const QString startFit = u"Edit337=mosaïque de 4 × 5 champs;"_s;
// 1800″ at 0,924″ per pixel, over a frame of 10,15′.
const QString startOnSensor = u"Edit338=1_947 px (296 % du champ);"_s;
const QString startFraming =
    startVisual + startPlanetaryFigures + startImaging + startFit + startOnSensor;
// What needs the focal length, when it is gone.
const QString framingWithoutFocalLength =
    u"Edit311=;Edit312=;Edit313=;Edit314=;Edit315=;Edit317=;Edit321=;Edit322=;Edit323=;"
    u"Edit324=;Edit325=;Edit326=;Edit327=;Edit336=;Edit337=;Edit338=;Edit316=20,36;"_s;

enum Mode { RatioEntered = 1, ImageSizeEntered = 2, DeepSky = 4 };

// The start texts and the row's inputs, all written with the pair under test.
FieldTexts fieldsFor(int modes, const QString &inputs, const Separators &separators) {
    FieldTexts fields = FieldTexts::startUp();
    for (const FieldInfo &row : fieldTable)
        fields.setText(row.field, localized(startText(row.field), separators));
    if (modes & RatioEntered)
        fields.setChecked(mode::focalRatioEntered, true);
    if (modes & ImageSizeEntered)
        fields.setChecked(mode::imageSizeEntered, true);
    fields.setObjectMode(modes & DeepSky ? 1 : 0);
    for (const auto &[field, text] : testsupport::fieldTexts(inputs))
        fields.setText(field, localized(text, separators));
    return fields;
}

const Separators bothPairs[] = {testsupport::commaSpace, testsupport::pointComma};

// The framing page's output fields, in table order.
QStringList framingOutputNames() {
    QStringList names;
    for (const FieldInfo &row : fieldTable) {
        if (onFramingPage(row.field) && row.role.kind == RoleRule::Kind::AlwaysOutput)
            names << fieldName(row.field);
    }
    return names;
}

QByteArray pairName(const Separators &separators) {
    return QStringLiteral("under '%1' and '%2': ")
        .arg(separators.decimal, separators.thousands)
        .toUtf8();
}

} // namespace

class RecalculationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void failureStepOrder_data();
    void failureStepOrder();
    void eachOutputIsWrittenInEveryPass_data();
    void eachOutputIsWrittenInEveryPass();
    void framingInputsLeaveTheOtherFields_data();
    void framingInputsLeaveTheOtherFields();
    void onlyCalculationFailuresEmptyABlock_data();
    void onlyCalculationFailuresEmptyABlock();
    void writtenRatioIsReadBackAfterAModeSwitch();
    void pointLocaleRejectsCommaStartTexts();
    void fieldNames();
};

void RecalculationTest::results_data() {
    QTest::addColumn<int>("modes");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("expected");

    const QString start = startBlock1 + startBlock2 + startPlanetary;
    QTest::newRow("start-up texts") << 0 << "" << start;
    QTest::newRow("ratio 10,5 x 125: tie goes to 1312")
        << int(RatioEntered) << "Edit122=10,5"
        << "Edit121=1312;Edit114=62,98;Edit115=8,40;Edit116=4,20;Edit123=52,48;Edit112=0,96";
    QTest::newRow("ratio 10,5 x 127: tie goes to 1334")
        << int(RatioEntered) << "Edit122=10,5;Edit111=127"
        << "Edit121=1334";
    QTest::newRow("aperture 960") << 0 << "Edit111=960"
                                  << "Edit112=0,13;Edit125=1_200,00;Edit126=2_400,00;Edit114=7,81";
    QTest::newRow("focal length 1250000, aperture 1")
        << 0 << "Edit121=1250000;Edit111=1"
        << "Edit122=1_250_000,00;Edit114=7_500_000,00";
    for (const char *text : {" 125 ", "+125", "125,", "1,25E2", "1,25e+2"}) {
        QTest::addRow("aperture '%s' reads as 125", text)
            << 0 << QStringLiteral("Edit111=") + QLatin1String(text) << start;
    }
    for (const char *text : {"", "abc", "1_250", "12^5", "0", ","}) {
        QTest::addRow("aperture '%s' empties block 1 alone", text)
            << 0 << QStringLiteral("Edit111=") + QLatin1String(text)
            << emptyBlock1 + startBlock2 + startPlanetary;
    }
    QTest::newRow("empty focal length empties every block")
        << 0 << "Edit121=" << emptyBlock1 + emptyBlock2 + emptyBlock3;
    QTest::newRow("ratio entered, empty ratio empties every block")
        << int(RatioEntered) << "Edit122=" << emptyBlock1Ratio + emptyBlock2 + emptyBlock3;
    QTest::newRow("ratio entered, zero aperture after writing 0")
        << int(RatioEntered) << "Edit122=10;Edit111=0"
        << emptyBlock1Ratio + emptyBlock2 + emptyBlock3;
    QTest::newRow("ratio entered, product beyond 32 bits")
        << int(RatioEntered) << "Edit122=3000000;Edit111=1000"
        << emptyBlock1Ratio + emptyBlock2 + emptyBlock3;
    QTest::newRow("zero eyepiece empties block 2 alone")
        << 0 << "Edit113=0" << startBlock1 + emptyBlock2 + startPlanetary;
    QTest::newRow("zero focal length fails at the sensor field")
        << 0 << "Edit121=0" << u"Edit122=0,00;Edit114=0,00;Edit123=0,00;"_s + emptyBlock3;
    QTest::newRow("aperture overflowing the magnification")
        << 0 << "Edit111=1E4932" << emptyBlock1 + startBlock2;

    QTest::newRow("deep sky") << int(DeepSky) << ""
                              << startFieldFigures + "Edit8=1891;Edit10=0,016034788;Edit11=30,33;"
                                                     u"Edit12=1_918_619,84"_s;
    QTest::newRow("image size 100, planetary")
        << int(ImageSizeEntered) << "Edit8=100"
        << startFieldFigures + "Edit7=95;Edit10=34,8147666393128;Edit11=7_547_099;"
                               u"Edit12=0,0504492395037694"_s;
    QTest::newRow("image size 100, deep sky")
        << (ImageSizeEntered | DeepSky) << "Edit8=100"
        << "Edit7=95;Edit10=0,016034788;Edit11=1,60;Edit12=101_260,49";
    QTest::newRow("apparent size 1, planetary uses the untruncated count")
        << 0 << "Edit7=1"
        << "Edit8=1;Edit10=3307,40283073471;Edit11=716_974_383;Edit12=4,79267775285809";
    QTest::newRow("apparent size 0, planetary divides by zero") << 0 << "Edit7=0" << emptyBlock3;
    QTest::newRow("apparent size 0, deep sky")
        << int(DeepSky) << "Edit7=0"
        << "Edit8=0;Edit10=0,016034788;Edit11=0,00;Edit12=0,00";
    QTest::newRow("object diameter 0, planetary")
        << 0 << "Edit9=0"
        << "Edit10=0;Edit11=0;Edit12=0;Edit223=0,126802228534712";
    QTest::newRow("object distance 0, deep sky") << int(DeepSky) << "Edit9=0"
                                                 << "Edit10=0;Edit11=0,00;Edit12=0,00";
    QTest::newRow("object value empty") << 0 << "Edit9=" << startBlock2 + emptyBlock3;
    QTest::newRow("zero cell count") << 0 << "Edit212=0" << emptyBlock3;
    QTest::newRow("zero capture width") << 0 << "Edit214=0" << emptyBlock3;
    QTest::newRow("zero capture height") << 0 << "Edit224=0" << emptyBlock3;
    QTest::newRow("empty capture height") << 0 << "Edit224=" << emptyBlock3;
    QTest::newRow("unreadable vertical cell size") << 0 << "Edit221=x" << emptyBlock3;
    QTest::newRow("zero vertical cell size is no failure") << 0 << "Edit221=0"
                                                           << "Edit223=0;Edit225=0;Edit11=398_319";
    QTest::newRow("apparent size 1e10 beyond 32 bits") << 0 << "Edit7=1e10" << emptyBlock3;
    QTest::newRow("image size 1e10 beyond 32 bits")
        << int(ImageSizeEntered) << "Edit8=1e10" << emptyBlock3Image;
    QTest::newRow("image size 0, deep sky") << (ImageSizeEntered | DeepSky) << "Edit8=0"
                                            << "Edit7=0;Edit10=0,016034788;Edit11=0,00";
    QTest::newRow("image size with zero cell count gives 0/0")
        << (ImageSizeEntered | DeepSky) << "Edit212=0" << emptyBlock3Image;

    // The framing figures, after the three blocks and from what they leave.
    QTest::newRow("framing, start-up texts") << 0 << "" << startFraming;
    QTest::newRow("framing reads the focal length that block 1 rounds")
        << int(RatioEntered) << "Edit122=10,5"
        << "Edit121=1312;Edit311=1_312;Edit312=10,50;Edit313=52,48;Edit317=1,94";
    QTest::newRow("framing reads the apparent size that block 3 rounds")
        << int(ImageSizeEntered) << "Edit8=100"
        << "Edit7=95;Edit337=tient dans le champ";
    QTest::newRow("framing, a 2x Barlow leaves the native figures")
        << 0 << "Edit301=2"
        << startBlock1 + startBlock2 + startPlanetary + startPlanetaryFigures +
               u"Edit311=2_500;Edit312=20,00;Edit313=100,00;Edit314=1,25;Edit315=31,2′;"
               u"Edit324=0,46;Edit325=5,41;Edit326=sur-échantillonné;Edit327=×0,74 à ×1,10;"
               u"Edit336=sans Barlow ni réducteur;Edit337=mosaïque de 8 × 10 champs"_s;
    QTest::newRow("framing, empty focal length")
        << 0 << "Edit121=" << emptyBlock1 + emptyBlock3 + framingWithoutFocalLength;
    QTest::newRow("framing, ratio entered and empty")
        << int(RatioEntered) << "Edit122=" << emptyBlock1Ratio + framingWithoutFocalLength;
    QTest::newRow("framing, unreadable seeing empties the seeing's figures alone")
        << 0 << "Edit304=2^5"
        << startVisual + startPlanetaryFigures + startFit +
               u"Edit321=10,1′;Edit324=0,92;Edit325=;Edit326=;Edit327=;Edit336="_s;
    QTest::newRow("framing, binning 3 coarsens the sampling alone")
        << 0 << "Edit303=3"
        << startVisual + startPlanetaryFigures + startFit +
               u"Edit324=2,77;Edit325=0,90;Edit326=sous-échantillonné;Edit327=Barlow ×2,2 à ×3,3;"
               u"Edit336=Barlow ×2,8"_s;
    QTest::newRow("framing, zero eyepiece empties the visual figures alone")
        << 0 << "Edit113=0"
        << emptyBlock2 + startPlanetaryFigures + startImaging + startFit +
               u"Edit311=1_250;Edit312=10,00;Edit313=;Edit314=;Edit315="_s;
    QTest::newRow("framing, empty apparent size empties the fit alone")
        << 0 << "Edit7="
        << emptyBlock3 + startVisual + startPlanetaryFigures + startImaging + u"Edit337="_s;
}

void RecalculationTest::results() {
    QFETCH(int, modes);
    QFETCH(QString, inputs);
    QFETCH(QString, expected);

    for (const Separators &pair : bothPairs) {
        FieldTexts fields = fieldsFor(modes, inputs, pair);
        recalculate(fields, pair);
        for (const auto &[field, text] : testsupport::fieldTexts(expected)) {
            const QString name = QString::fromUtf8(pairName(pair)) + fieldName(field) + u'=';
            QCOMPARE(name + fields.text(field), name + localized(text, pair));
        }
    }
}

void RecalculationTest::failureStepOrder_data() {
    QTest::addColumn<int>("modes");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("writes");

    // Every write of the pass, in order: what was written before the failure, then
    // the failure step of each failing block.
    QTest::newRow("ratio entered, empty ratio")
        << int(RatioEntered) << "Edit122=" << emptyBlock1Ratio + emptyBlock2 + emptyBlock3;
    QTest::newRow("focal length entered, empty aperture")
        << 0 << "Edit111="
        << emptyBlock1 + startBlock2 +
               "Edit213=0,169154984310687;Edit215=0,951496786747616;Edit8=1891;"
               "Edit10=1,83744601707484;Edit11=398_319;Edit12=0,00266259875158783;"
               u"Edit223=0,126802228534712;Edit225=0,951016714010343;"_s;
    QTest::newRow("image size entered, vertical height empty")
        << int(ImageSizeEntered) << "Edit224=;Edit8=100"
        << startBlock1 + startBlock2 + startFieldFigures.section(u';', 0, 1) +
               ";Edit7=95;"
               "Edit10=34,8147666393128;Edit11=7_547_099;Edit12=0,0504492395037694;"
               u"Edit223=0,126802228534712;"_s +
               emptyBlock3Image;
}

void RecalculationTest::failureStepOrder() {
    QFETCH(int, modes);
    QFETCH(QString, inputs);
    QFETCH(QString, writes);

    for (const Separators &pair : bothPairs) {
        RecordingFields fields(fieldsFor(modes, inputs, pair));
        recalculate(fields, pair);
        // The framing page's block comes last and writes each of its figures once.
        const QStringList expected = localized(writes, pair).split(u';', Qt::SkipEmptyParts);
        const QStringList firstWrites = fields.writes.first(expected.size());
        QVERIFY2(firstWrites == expected, pairName(pair) + fields.writes.join(u';').toUtf8());
        QStringList framing;
        for (const QString &write : fields.writes.sliced(expected.size()))
            framing << write.section(u'=', 0, 0);
        QCOMPARE(framing, framingOutputNames());
    }
}

// A pass writes every field that is an output in the current modes, whether its block
// succeeds or fails (a failing block writes some of its outputs twice: the figure,
// then the empty text), and nothing else.
void RecalculationTest::eachOutputIsWrittenInEveryPass_data() {
    QTest::addColumn<int>("modes");
    QTest::addColumn<QString>("inputs");
    for (int modes = 0; modes < 8; ++modes) {
        QTest::addRow("modes %d, start texts", modes) << modes << QString();
        QTest::addRow("modes %d, every block failing", modes)
            << modes << u"Edit111=x;Edit113=0;Edit224=0;Edit122=x"_s;
    }
}

void RecalculationTest::eachOutputIsWrittenInEveryPass() {
    QFETCH(int, modes);
    QFETCH(QString, inputs);
    RecordingFields fields(fieldsFor(modes, inputs, testsupport::commaSpace));
    recalculate(fields, testsupport::commaSpace);
    QStringList written;
    for (const QString &write : fields.writes)
        written << write.section(u'=', 0, 0);
    QStringList outputs;
    for (const FieldInfo &row : fieldTable) {
        if (!fields.isInput(row.field))
            outputs << fieldName(row.field);
    }
    written.sort();
    written.removeDuplicates();
    outputs.sort();
    QCOMPARE(written, outputs);
}

// The framing page's inputs change none of the two pages' and the panel's fields,
// whatever they hold and in every mode.
void RecalculationTest::framingInputsLeaveTheOtherFields_data() {
    QTest::addColumn<int>("modes");
    QTest::addColumn<QString>("inputs");
    const char *const sets[] = {
        "Edit301=2;Edit302=82;Edit303=4;Edit304=0,8",
        "Edit301=;Edit302=x;Edit303=;Edit304=",
        "Edit301=0;Edit302=-1;Edit303=9;Edit304=1E4932",
        "Edit301=0,5;Edit302=1E-4000;Edit303=2,0;Edit304=1_0",
    };
    for (int modes = 0; modes < 8; ++modes) {
        for (std::size_t set = 0; set < std::size(sets); ++set)
            QTest::addRow("modes %d, inputs %zu", modes, set)
                << modes << QString::fromUtf8(sets[set]);
    }
}

void RecalculationTest::framingInputsLeaveTheOtherFields() {
    QFETCH(int, modes);
    QFETCH(QString, inputs);
    for (const Separators &pair : bothPairs) {
        FieldTexts before = fieldsFor(modes, QString(), pair);
        recalculate(before, pair);
        FieldTexts after = fieldsFor(modes, inputs, pair);
        recalculate(after, pair);
        for (const FieldInfo &row : fieldTable) {
            if (onFramingPage(row.field))
                continue;
            const QByteArray name = pairName(pair) + row.control.data() + '=';
            QCOMPARE(name + after.text(row.field).toUtf8(), name + before.text(row.field).toUtf8());
        }
    }
}

// An error that is no calculation failure (memory, a fault of the program) is not
// hidden behind empty outputs: it leaves the recalculation, in the framing block as
// in the others.
void RecalculationTest::onlyCalculationFailuresEmptyABlock_data() {
    QTest::addColumn<Field>("failingRead");
    QTest::addColumn<Field>("writtenBefore");
    QTest::addColumn<QString>("itsText");
    QTest::addColumn<Field>("notWritten");
    QTest::newRow("block 2") << in::eyepieceFocalLength << out::resolvingPower << u"0,96"_s
                             << out::eyepieceMagnification;
    QTest::newRow("framing block")
        << in::seeing << out::pixelFieldHeight << u"0,951016714010343"_s << out::sampling;
}

void RecalculationTest::onlyCalculationFailuresEmptyABlock() {
    QFETCH(Field, failingRead);
    QFETCH(Field, writtenBefore);
    QFETCH(QString, itsText);
    QFETCH(Field, notWritten);
    class FailingRead : public FieldTexts {
    public:
        FailingRead(const FieldTexts &start, Field failing)
            : FieldTexts(start)
            , m_failing(failing) {}
        QString text(Field field) const override {
            if (field == m_failing)
                throw std::bad_alloc();
            return FieldTexts::text(field);
        }

    private:
        Field m_failing;
    };
    FailingRead fields(FieldTexts::startUp(), failingRead);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, recalculate(fields, testsupport::commaSpace));
    QCOMPARE(fields.text(writtenBefore), itsText); // the blocks before ran
    QCOMPARE(fields.text(notWritten), QString());
}

void RecalculationTest::writtenRatioIsReadBackAfterAModeSwitch() {
    // 1000000 / 100 is written with a thousands separator, which the ratio rule rejects.
    for (const Separators &pair : bothPairs) {
        FieldTexts fields = fieldsFor(0, u"Edit121=1000000;Edit111=100"_s, pair);
        recalculate(fields, pair);
        QCOMPARE(fields.text(io::focalRatio), localized(u"10_000,00"_s, pair));
        fields.setChecked(mode::focalRatioEntered, true);
        recalculate(fields, pair);
        for (const FieldInfo &row : fieldTable) {
            // The critical focal ratio needs the cell size alone.
            if (!fields.isInput(row.field) && row.field != out::criticalFocalRatio)
                QVERIFY2(fields.text(row.field).isEmpty(), pairName(pair) + row.control.data());
        }
        QCOMPARE(fields.text(io::focalLength), QString());
    }
}

void RecalculationTest::pointLocaleRejectsCommaStartTexts() {
    FieldTexts fields = FieldTexts::startUp();
    recalculate(fields, testsupport::pointComma);
    QCOMPARE(fields.text(io::focalRatio), QStringLiteral("10.00"));
    QCOMPARE(fields.text(out::mediumMagnification), QStringLiteral("156.25"));
    QCOMPARE(fields.text(out::eyepieceMagnification), QStringLiteral("50.00"));
    QVERIFY(fields.text(out::fieldWidth).isEmpty());
    QVERIFY(fields.text(io::imageSize).isEmpty());

    fields.setText(in::cellWidth, QStringLiteral("5.6"));
    fields.setText(in::cellHeight, QStringLiteral("5.6"));
    recalculate(fields, testsupport::pointComma);
    QCOMPARE(fields.text(out::fieldWidth), QStringLiteral("0.169154984310687"));
    QCOMPARE(fields.text(out::objectDistanceOrSize), QStringLiteral("398,319"));
}

void RecalculationTest::fieldNames() {
    for (const FieldInfo &row : fieldTable) {
        Field found{};
        QVERIFY(fieldFromName(fieldName(row.field), &found));
        QCOMPARE(found, row.field);
    }
    for (const char *name : {"", "Edit13", "edit111", "Edit1111", "Edit 111"})
        QVERIFY2(!fieldFromName(QString::fromLatin1(name), nullptr), name);
}

QTEST_GUILESS_MAIN(RecalculationTest)

#include "tst_recalculation.moc"
