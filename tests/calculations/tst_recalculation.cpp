#include "recalculation.h"
#include "testsupport.h"

#include <QTest>

using namespace calc;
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
    startFieldFigures + QStringLiteral("Edit8=1891;Edit10=1,83744601707484;Edit11=398 319;"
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

FieldTexts fieldsFor(int modes, const QString &inputs) {
    FieldTexts fields = FieldTexts::startUp();
    if (modes & RatioEntered)
        fields.setChecked(Switch::RadioButton12, true);
    if (modes & ImageSizeEntered)
        fields.setChecked(Switch::RadioButton32, true);
    fields.setObjectMode(modes & DeepSky ? 1 : 0);
    for (const auto &[field, text] : testsupport::fieldTexts(inputs))
        fields.setText(field, text);
    return fields;
}

} // namespace

class RecalculationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void failureStepOrder_data();
    void failureStepOrder();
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
                                  << "Edit112=0,13;Edit125=1 200,00;Edit126=2 400,00;Edit114=7,81";
    QTest::newRow("focal length 1250000, aperture 1")
        << 0 << "Edit121=1250000;Edit111=1"
        << "Edit122=1 250 000,00;Edit114=7 500 000,00";
    for (const char *text : {" 125 ", "+125", "125,", "1,25E2", "1,25e+2"}) {
        QTest::addRow("aperture '%s' reads as 125", text)
            << 0 << QStringLiteral("Edit111=") + QLatin1String(text) << start;
    }
    for (const char *text : {"", "abc", "1 250", "12.5", "0", ","}) {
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
        << 0 << "Edit121=0"
        << "Edit122=0,00;Edit114=0,00;Edit123=0,00;" + emptyBlock3;
    QTest::newRow("aperture overflowing the magnification")
        << 0 << "Edit111=1E4932" << emptyBlock1 + startBlock2;

    QTest::newRow("deep sky") << int(DeepSky) << ""
                              << startFieldFigures + "Edit8=1891;Edit10=0,016034788;Edit11=30,33;"
                                                     "Edit12=1 918 619,84";
    QTest::newRow("image size 100, planetary")
        << int(ImageSizeEntered) << "Edit8=100"
        << startFieldFigures + "Edit7=95;Edit10=34,8147666393128;Edit11=7 547 099;"
                               "Edit12=0,0504492395037694";
    QTest::newRow("image size 100, deep sky")
        << (ImageSizeEntered | DeepSky) << "Edit8=100"
        << "Edit7=95;Edit10=0,016034788;Edit11=1,60;Edit12=101 260,49";
    QTest::newRow("apparent size 1, planetary uses the untruncated count")
        << 0 << "Edit7=1"
        << "Edit8=1;Edit10=3307,40283073471;Edit11=716 974 383;Edit12=4,79267775285809";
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
                                                           << "Edit223=0;Edit225=0;Edit11=398 319";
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

    FieldTexts fields = fieldsFor(modes, inputs);
    recalculate(fields, testsupport::commaSpace);
    for (const auto &[field, text] : testsupport::fieldTexts(expected))
        QCOMPARE(fieldName(field) + u'=' + fields.text(field), fieldName(field) + u'=' + text);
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
               "Edit10=1,83744601707484;Edit11=398 319;Edit12=0,00266259875158783;"
               "Edit223=0,126802228534712;Edit225=0,951016714010343;";
    QTest::newRow("image size entered, vertical height empty")
        << int(ImageSizeEntered) << "Edit224=;Edit8=100"
        << startBlock1 + startBlock2 + startFieldFigures.section(u';', 0, 1) +
               ";Edit7=95;"
               "Edit10=34,8147666393128;Edit11=7 547 099;Edit12=0,0504492395037694;"
               "Edit223=0,126802228534712;" +
               emptyBlock3Image;
}

void RecalculationTest::failureStepOrder() {
    QFETCH(int, modes);
    QFETCH(QString, inputs);
    QFETCH(QString, writes);

    RecordingFields fields(fieldsFor(modes, inputs));
    recalculate(fields, testsupport::commaSpace);
    QCOMPARE(fields.writes, writes.split(u';', Qt::SkipEmptyParts));
}

void RecalculationTest::writtenRatioIsReadBackAfterAModeSwitch() {
    // 1000000 / 100 is written with a thousands separator, which the ratio rule rejects.
    FieldTexts fields = fieldsFor(0, QStringLiteral("Edit121=1000000;Edit111=100"));
    recalculate(fields, testsupport::commaSpace);
    QCOMPARE(fields.text(Field::Edit122), QStringLiteral("10 000,00"));
    fields.setChecked(Switch::RadioButton12, true);
    recalculate(fields, testsupport::commaSpace);
    for (int i = 0; i < fieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        const bool isInput =
            QStringList{"Edit111", "Edit113", "Edit122", "Edit211", "Edit212", "Edit221",
                        "Edit222", "Edit214", "Edit224", "Edit7",   "Edit9"}
                .contains(fieldName(field));
        if (!isInput)
            QVERIFY2(fields.text(field).isEmpty(), qPrintable(fieldName(field)));
    }
}

void RecalculationTest::pointLocaleRejectsCommaStartTexts() {
    FieldTexts fields = FieldTexts::startUp();
    recalculate(fields, testsupport::pointComma);
    QCOMPARE(fields.text(Field::Edit122), QStringLiteral("10.00"));
    QCOMPARE(fields.text(Field::Edit125), QStringLiteral("156.25"));
    QCOMPARE(fields.text(Field::Edit123), QStringLiteral("50.00"));
    QVERIFY(fields.text(Field::Edit213).isEmpty());
    QVERIFY(fields.text(Field::Edit8).isEmpty());

    fields.setText(Field::Edit211, QStringLiteral("5.6"));
    fields.setText(Field::Edit221, QStringLiteral("5.6"));
    recalculate(fields, testsupport::pointComma);
    QCOMPARE(fields.text(Field::Edit213), QStringLiteral("0.169154984310687"));
    QCOMPARE(fields.text(Field::Edit11), QStringLiteral("398,319"));
}

void RecalculationTest::fieldNames() {
    for (int i = 0; i < fieldCount; ++i) {
        Field found{};
        QVERIFY(fieldFromName(fieldName(static_cast<Field>(i)), &found));
        QCOMPARE(int(found), i);
    }
    for (const char *name : {"", "Edit13", "edit111", "Edit1111", "Edit 111"})
        QVERIFY2(!fieldFromName(QString::fromLatin1(name), nullptr), name);
}

int runRecalculationTests(int argc, char **argv) {
    RecalculationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recalculation.moc"
