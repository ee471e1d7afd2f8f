// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/constants.h"
#include "calculations/extended.h"
#include "calculations/numbertext.h"
#include "calculations/separators.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

using namespace calc;
using testsupport::addBothPairs;
using testsupport::localized;

namespace {

QString repeated(const char *piece, int count) {
    return QString(QLatin1String(piece)).repeated(count);
}

long double fromDecimal(const char *text) {
#ifdef Q_OS_WIN
    // MinGW's libstdc++ reads a long double through the system's C library, which
    // knows only doubles; MinGW's own strtold reads the 80-bit type (and no Qt program
    // on Windows changes the C library's "C" locale).
    return std::strtold(text, nullptr);
#else
    long double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
#endif
}

} // namespace

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void parseRejectsTheOtherDecimalPoint();
    void parseSurvivesArbitraryText();
    void formatFixed_data();
    void formatFixed();
    void formatGeneral_data();
    void formatGeneral();
    void formatIgnoresTheCLocale();
    void localeSeparators_data();
    void localeSeparators();
    void integerConversion_data();
    void integerConversion();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void constantsAreNearestExtendedValues();
};

void NumberTextTest::parse_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<long double>("value");

    struct Row {
        const char *name;
        QString text;
        bool valid;
        long double value;
    };
    const Row rows[] = {
        {"plain integer", u"125"_s, true, 125},
        {"blanks at both ends", u"  125 "_s, true, 125},
        {"plus sign", u"+125"_s, true, 125},
        {"minus sign", u"-125"_s, true, -125},
        {"trailing separator", u"125,"_s, true, 125},
        {"separator alone is zero", u","_s, true, 0},
        {"leading separator", u",5"_s, true, 0.5L},
        {"signed leading separator", u"-,5"_s, true, -0.5L},
        {"fraction", u"5,6"_s, true, 56.0L / 10},
        {"exponent", u"1,25E2"_s, true, 125},
        {"lower-case exponent with sign", u"1,25e+2"_s, true, 125},
        {"negative exponent", u"1,5E-5"_s, true, 15.0L / 1000000},
        {"bare E reads as the number", u"7E"_s, true, 7},
        {"E with a sign alone", u"7e-"_s, true, 7},
        {"separator then exponent", u",E5"_s, true, 0},
        {"exponent 500 is still read", u"1E500"_s, true, 1e500L},
        {"leading zeros keep the exponent below 500", u"1E0000000499"_s, true, 1e499L},
        {"largest power within range", u"1E4932"_s, true, 1e4932L},
        {"subnormal is accepted", u"1E-4940"_s, true, 1e-4940L},
        {"far too small reads as zero", u"1E-4999"_s, true, 0},
        {"zero with a huge exponent", u"0E4999"_s, true, 0},
        {"thousands of fraction zeros", u"0,"_s + repeated("0", 5000) + u"1"_s, true, 0},
        {"thousands of leading zeros", repeated("0", 5000) + u"42"_s, true, 42},
        {"empty", u""_s, false, 0},
        {"blanks only", u"   "_s, false, 0},
        {"plus alone", u"+"_s, false, 0},
        {"minus alone", u"-"_s, false, 0},
        {"sign then exponent letter only", u"-E"_s, false, 0},
        {"two signs", u"+-1"_s, false, 0},
        {"blank after the sign", u"- 1"_s, false, 0},
        {"blank inside", u"1 2"_s, false, 0},
        {"thousands separator inside", u"1_250"_s, false, 0},
        {"thousands separator before the decimal", u"125_,5"_s, false, 0},
        {"second decimal separator", u"1,2,3"_s, false, 0},
        {"exponent without mantissa", u"E5"_s, false, 0},
        {"second exponent", u"1E5E5"_s, false, 0},
        {"fraction in the exponent", u"1E5,5"_s, false, 0},
        {"two exponent signs", u"1E+-5"_s, false, 0},
        {"digit after an exponent of 500", u"1E5000"_s, false, 0},
        {"overflow", u"1,2E4932"_s, false, 0},
        {"overflow with the largest exponent", u"9E4999"_s, false, 0},
        {"thousands of digits overflow", u"1"_s + repeated("0", 5000), false, 0},
        {"letters", u"abc"_s, false, 0},
        {"trailing letter", u"12a"_s, false, 0},
        {"tab is not a blank", u"\t125"_s, false, 0},
        {"no-break space is not a blank", QStringLiteral("125\u00a0"), false, 0},
        {"arabic-indic digits", QStringLiteral("\u0661\u0662"), false, 0},
        {"full-width digits", QStringLiteral("\uff11\uff12"), false, 0},
        {"hexadecimal", u"0x10"_s, false, 0},
        {"infinity word", u"inf"_s, false, 0},
        {"nan word", u"nan"_s, false, 0},
    };
    for (const Row &row : rows)
        addBothPairs(row.name, row.text, row.valid, row.value);
}

void NumberTextTest::parse() {
    QFETCH(Separators, separators);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(long double, value);

    const std::optional<long double> parsed = parseNumber(localized(text, separators), separators);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QVERIFY2(*parsed == value, qPrintable(QString::number(double(*parsed))));
}

void NumberTextTest::parseRejectsTheOtherDecimalPoint() {
    QVERIFY(!parseNumber(u"12.5", testsupport::commaSpace));
    QVERIFY(!parseNumber(u"12,5", testsupport::pointComma));
    QCOMPARE(parseNumber(u"12.5", testsupport::pointComma), std::optional<long double>(12.5L));

    // A representable result from many digits and a power beyond the extended range.
    const std::optional<long double> scaled =
        parseNumber(QStringLiteral("1") + repeated("0", 4900) + QStringLiteral("E-4999"),
                    testsupport::commaSpace);
    QVERIFY(scaled);
    QVERIFY(std::fabs(*scaled / 1e-99L - 1) < 1e-12L);
}

void NumberTextTest::parseSurvivesArbitraryText() {
    // Random texts from the characters the rule cares about, some very long:
    // parsing ends, and whatever it accepts is a finite number.
    const QChar alphabet[] = {u'0', u'1', u'5', u'9', u',',  u'.',          u' ',         u'+',
                              u'-', u'E', u'e', u'x', u'\t', QChar(0x202f), QChar(0xd800)};
    QRandomGenerator random(20240607);
    for (int i = 0; i < 3000; ++i) {
        const int length = i % 100 == 0 ? 20000 : int(random.bounded(12));
        QString text;
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(int(std::size(alphabet)))];
        for (const Separators &pair : {testsupport::commaSpace, testsupport::pointComma}) {
            const std::optional<long double> value = parseNumber(text, pair);
            if (value)
                QVERIFY2(std::isfinite(*value), qPrintable(text.left(40)));
        }
    }
}

void NumberTextTest::formatFixed_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char *name;
        long double value;
        int decimals;
        const char *expected;
    };
    const Row rows[] = {
        {"half a hundredth rounds up", 0.005L, 2, "0,01"},
        {"negative half", -0.5L, 2, "-0,50"},
        {"negative rounding to zero keeps its sign", -0.004L, 2, "-0,00"},
        {"negative at 10^-3 keeps its sign", -0.001L, 2, "-0,00"},
        {"tiny negative loses its sign", -0.0004L, 2, "0,00"},
        {"10^18 turns scientific", 1e18L, 2, "1E18"},
        {"10^18 - 1 stays grouped", 1e18L - 1, 2, "999_999_999_999_999_999,00"},
        {"big negative scientific", -1.5e20L, 2, "-1,5E20"},
        {"all 18 digits in scientific", 12345678901234567890.0L, 2, "1,23456789012345679E19"},
        {"no decimals, grouped", 398319.10L, 0, "398_319"},
        {"no decimals, half up", 0.5L, 0, "1"},
        {"no decimals, negative half", -0.5L, 0, "-1"},
        {"no decimals, negative to zero", -0.4L, 0, "-0"},
        {"no decimals, tiny negative", -0.04L, 0, "0"},
        {"zero", 0.0L, 2, "0,00"},
        {"negative zero", -0.0L, 2, "0,00"},
        {"zero without decimals", 0.0L, 0, "0"},
        {"subnormal is zero", -LDBL_TRUE_MIN, 2, "0,00"},
        {"exact tie rounds away from zero", 0.125L, 2, "0,13"},
        {"18 digits first, then the cut", 2.675L, 2, "2,68"},
        {"fraction dropped below the cut", 7.8125L, 2, "7,81"},
        {"carry into a new group", 999.995L, 2, "1_000,00"},
        {"millions", 1250000.0L, 2, "1_250_000,00"},
        {"one group boundary", 1000.0L, 2, "1_000,00"},
        {"below a group", 100.0L, 2, "100,00"},
        {"17 integer digits padded", 1e17L, 2, "100_000_000_000_000_000,00"},
        {"negative grouped", -1234567.891L, 2, "-1_234_567,89"},
        {"infinity", HUGE_VALL, 2, "INF"},
    };
    for (const Row &row : rows)
        addBothPairs(row.name, row.value, row.decimals, QString::fromLatin1(row.expected));
}

void NumberTextTest::formatFixed() {
    QFETCH(Separators, separators);
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(calc::formatFixed(value, decimals, separators), localized(expected, separators));
}

void NumberTextTest::formatGeneral_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char *name;
        long double value;
        const char *expected;
    };
    const Row rows[] = {
        {"one third", 1.0L / 3, "0,333333333333333"},
        {"two thirds rounds up", 2.0L / 3, "0,666666666666667"},
        {"10^-4 is the smallest plain", 0.0001L, "0,0001"},
        {"10^-5 is scientific", 0.00001L, "1E-5"},
        {"scientific with a fraction", 0.000015L, "1,5E-5"},
        {"15 nines", 999999999999999.0L, "999999999999999"},
        {"10^15 is scientific", 1e15L, "1E15"},
        {"rounding up to 10^15", 999999999999999.5L, "1E15"},
        {"rounding up to 10^-4", 0.00009999999999999999L, "0,0001"},
        {"negative half", -0.5L, "-0,5"},
        {"integer", 1250.0L, "1250"},
        {"mixed", 123.456L, "123,456"},
        {"18-digit tie then half up", 1.234567890123444999L, "1,23456789012345"},
        {"large", 1e100L, "1E100"},
        {"small", 1.5e-100L, "1,5E-100"},
        {"negative scientific", -2.5e20L, "-2,5E20"},
        {"zero", 0.0L, "0"},
        {"negative zero", -0.0L, "0"},
        {"subnormal", LDBL_TRUE_MIN, "0"},
        {"not a number", std::nanl(""), "NAN"},
    };
    for (const Row &row : rows)
        addBothPairs(row.name, row.value, QString::fromLatin1(row.expected));
}

void NumberTextTest::formatGeneral() {
    QFETCH(Separators, separators);
    QFETCH(long double, value);
    QFETCH(QString, expected);
    QCOMPARE(calc::formatGeneral(value, separators), localized(expected, separators));
}

void NumberTextTest::formatIgnoresTheCLocale() {
    // The application sets the C library locale from the environment; a locale with a
    // comma decimal point must not disturb the digits.
    const QByteArray saved = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char *name : {"fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.utf8"})
        found = found || std::setlocale(LC_NUMERIC, name) != nullptr;
    const QString fixed = calc::formatFixed(1234.5L, 2, testsupport::pointComma);
    const QString general = calc::formatGeneral(-0.000015L, testsupport::pointComma);
    std::setlocale(LC_NUMERIC, saved.constData());
    if (!found)
        QSKIP("no locale with a comma decimal point is installed");
    QCOMPARE(fixed, QStringLiteral("1,234.50"));
    QCOMPARE(general, QStringLiteral("-1.5E-5"));
}

void NumberTextTest::localeSeparators_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::newRow("French") << QLocale(QLocale::French) << QChar(u',') << QChar(0x202F);
    QTest::newRow("English") << QLocale(QLocale::English) << QChar(u'.') << QChar(u',');
    QTest::newRow("German") << QLocale(QLocale::German) << QChar(u',') << QChar(u'.');
}

void NumberTextTest::localeSeparators() {
    QFETCH(QLocale, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    const calc::Separators separators = calc::localeSeparators(locale);
    QCOMPARE(separators.decimal, decimal);
    QCOMPARE(separators.thousands, thousands);
}

void NumberTextTest::integerConversion_data() {
    QTest::addColumn<bool>("truncate");
    QTest::addColumn<long double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("expected");

    QTest::newRow("even: tie to the even below") << false << 1312.5L << true << 1312;
    QTest::newRow("even: tie to the even above") << false << 1333.5L << true << 1334;
    QTest::newRow("even: negative tie") << false << -2.5L << true << -2;
    QTest::newRow("even: negative tie away") << false << -3.5L << true << -4;
    QTest::newRow("even: below the tie") << false << 2.4999L << true << 2;
    QTest::newRow("even: just above the tie") << false << 2.5000000001L << true << 3;
    QTest::newRow("even: top of the range") << false << 2147483647.4L << true << 2147483647;
    QTest::newRow("even: rounds beyond the top") << false << 2147483647.5L << false << 0;
    QTest::newRow("even: bottom tie stays inside")
        << false << -2147483648.5L << true << qint32(-2147483648);
    QTest::newRow("even: below the bottom") << false << -2147483648.6L << false << 0;
    QTest::newRow("even: 1e10") << false << 1e10L << false << 0;
    QTest::newRow("even: not a number") << false << std::nanl("") << false << 0;
    QTest::newRow("trunc: positive") << true << 1891.756L << true << 1891;
    QTest::newRow("trunc: toward zero") << true << -1.9L << true << -1;
    QTest::newRow("trunc: top of the range") << true << 2147483647.9L << true << 2147483647;
    QTest::newRow("trunc: beyond the top") << true << 2147483648.0L << false << 0;
    QTest::newRow("trunc: bottom") << true << -2147483648.9L << true << qint32(-2147483648);
    QTest::newRow("trunc: below the bottom") << true << -2147483649.0L << false << 0;
    QTest::newRow("trunc: infinity") << true << HUGE_VALL << false << 0;
}

void NumberTextTest::integerConversion() {
    QFETCH(bool, truncate);
    QFETCH(long double, value);
    QFETCH(bool, valid);
    QFETCH(qint32, expected);
    try {
        const qint32 result = truncate ? truncateToInt(value) : roundHalfEven(value);
        QVERIFY(valid);
        QCOMPARE(result, expected);
        QCOMPARE(formatInteger(result), QString::number(expected));
    } catch (const Failure &failure) {
        QVERIFY(!valid);
        QCOMPARE(failure.kind(), Failure::Kind::InvalidOperation);
    }
}

void NumberTextTest::checkedArithmetic_data() {
    QTest::addColumn<char>("operation");
    QTest::addColumn<long double>("a");
    QTest::addColumn<long double>("b");
    QTest::addColumn<int>("failure"); // -1: none

    const int none = -1;
    const int divisionByZero = int(Failure::Kind::DivisionByZero);
    const int invalid = int(Failure::Kind::InvalidOperation);
    const int overflow = int(Failure::Kind::Overflow);
    QTest::newRow("division by zero") << '/' << 1.0L << 0.0L << divisionByZero;
    QTest::newRow("zero over zero") << '/' << 0.0L << 0.0L << invalid;
    QTest::newRow("zero over negative zero") << '/' << 0.0L << -0.0L << invalid;
    QTest::newRow("product overflows") << '*' << LDBL_MAX << 2.0L << overflow;
    QTest::newRow("quotient overflows") << '/' << LDBL_MAX << 0.5L << overflow;
    QTest::newRow("sum overflows") << '+' << LDBL_MAX << LDBL_MAX << overflow;
    QTest::newRow("difference overflows") << '-' << -LDBL_MAX << LDBL_MAX << overflow;
    QTest::newRow("underflow passes") << '/' << LDBL_MIN << 1e10L << none;
    QTest::newRow("inexact passes") << '/' << 1.0L << 3.0L << none;
    QTest::newRow("tangent of the largest") << 't' << LDBL_MAX << 0.0L << none;
    QTest::newRow("arctangent of the largest") << 'a' << LDBL_MAX << 0.0L << none;
}

void NumberTextTest::checkedArithmetic() {
    QFETCH(char, operation);
    QFETCH(long double, a);
    QFETCH(long double, b);
    QFETCH(int, failure);
    try {
        Extended result;
        switch (operation) {
        case '+':
            result = Extended(a) + b;
            break;
        case '-':
            result = Extended(a) - b;
            break;
        case '*':
            result = Extended(a) * b;
            break;
        case '/':
            result = Extended(a) / b;
            break;
        case 't':
            result = tangent(a);
            break;
        default:
            result = arctan(a);
            break;
        }
        QCOMPARE(failure, -1);
        QVERIFY(std::isfinite(result.value()));
    } catch (const Failure &raised) {
        QCOMPARE(int(raised.kind()), failure);
    }
}

void NumberTextTest::constantsAreNearestExtendedValues() {
    // A double literal slipped into the extended arithmetic would differ here.
    QCOMPARE(constants::degreesPerRadian, fromDecimal("57.29577951308232"));
    QCOMPARE(constants::astronomicalUnitsPerKm, fromDecimal("6.684587153547039e-09"));
    QCOMPARE(constants::millimetresPerMicrometre, fromDecimal("0.001"));
    volatile long double six = 6;
    QCOMPARE(constants::minimumMagnificationPerMm, 1 / six);
    QVERIFY(constants::minimumMagnificationPerMm != static_cast<long double>(1.0 / 6.0));
}

QTEST_GUILESS_MAIN(NumberTextTest)

#include "tst_numbertext.moc"
