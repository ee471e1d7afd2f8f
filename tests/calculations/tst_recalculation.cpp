#include "recalculation.h"
#include "testsupport.h"

#include <QTest>

#include <new>

using namespace Qt::StringLiterals;

using namespace calc;
using testsupport::localized;
using testsupport::RecordingFields;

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
        QVERIFY2(fields.writes == localized(writes, pair).split(u';', Qt::SkipEmptyParts),
                 pairName(pair) + fields.writes.join(u';').toUtf8());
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

// An error that is no calculation failure (memory, a fault of the program) is not
// hidden behind empty outputs: it leaves the recalculation.
void RecalculationTest::onlyCalculationFailuresEmptyABlock() {
    class FailingReads : public FieldTexts {
    public:
        explicit FailingReads(const FieldTexts &start)
            : FieldTexts(start) {}
        QString text(Field field) const override {
            if (field == in::eyepieceFocalLength)
                throw std::bad_alloc();
            return FieldTexts::text(field);
        }
    };
    FailingReads fields(FieldTexts::startUp());
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, recalculate(fields, testsupport::commaSpace));
    QCOMPARE(fields.text(out::resolvingPower), u"0,96"_s); // block 1 ran before
    QCOMPARE(fields.text(out::eyepieceMagnification), QString());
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
            if (!fields.isInput(row.field))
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
