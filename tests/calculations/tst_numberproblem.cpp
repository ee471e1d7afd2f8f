// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a text is no number: each reason under both separator pairs, and the promise that
// the reason is "none" exactly when the parser reads the text.
#include "calculations/numberproblem.h"
#include "calculations/numbertext.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using calc::NumberProblem;
using calc::Separators;
using testsupport::addBothPairs;
using testsupport::localized;
using Kind = NumberProblem::Kind;

Q_DECLARE_METATYPE(NumberProblem::Kind)

class NumberProblemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reason_data();
    void reason();
    void ambiguousGroupingFollowsTheLocale_data();
    void ambiguousGroupingFollowsTheLocale();
    void noneExactlyWhenTheTextReads();
};

// Texts use ',' for the pair's decimal separator, '_' for its thousands separator and
// '^' for the decimal mark it does not use; the character column likewise.
void NumberProblemTest::reason_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("character");

    addBothPairs("a number", u"125,5"_s, Kind::None, QString());
    addBothPairs("blanks around a number", u"  1,5e3 "_s, Kind::None, QString());
    addBothPairs("empty", QString(), Kind::Empty, QString());
    addBothPairs("blanks only", u"   "_s, Kind::Empty, QString());
    addBothPairs("the other decimal mark", u"5^6"_s, Kind::OtherDecimalMark, u"^"_s);
    addBothPairs("the other mark behind blanks", u" 12^5 "_s, Kind::OtherDecimalMark, u"^"_s);
    addBothPairs("the other mark before the fraction", u"^5"_s, Kind::OtherDecimalMark, u"^"_s);
    addBothPairs("the other mark with an exponent", u"1^5e3"_s, Kind::OtherDecimalMark, u"^"_s);
    addBothPairs("the locale's grouping", u"1_250"_s, Kind::ThousandsSeparator, u"_"_s);
    addBothPairs("grouping and decimals", u"1_250_000,5"_s, Kind::ThousandsSeparator, u"_"_s);
    addBothPairs("the other habit's grouping", u"1^250^000,5"_s, Kind::ThousandsSeparator, u"^"_s);
    addBothPairs("grouping by a no-break space", u"1\u00A0250"_s, Kind::ThousandsSeparator,
                 u"\u00A0"_s);
    addBothPairs("two decimal separators", u"1,2,3"_s, Kind::SecondDecimalSeparator, u","_s);
    addBothPairs("a sign alone", u"-"_s, Kind::NoDigits, QString());
    addBothPairs("an exponent alone", u"e5"_s, Kind::NoDigits, QString());
    addBothPairs("a signed exponent alone", u"+E5"_s, Kind::NoDigits, QString());
    addBothPairs("an exponent past 500", u"1e5000"_s, Kind::ExponentTooLarge, QString());
    addBothPairs("a unit after a blank", u"12 mm"_s, Kind::InnerBlank, u" "_s);
    addBothPairs("a blank after the sign", u"- 5"_s, Kind::InnerBlank, u" "_s);
    addBothPairs("a unit", u"12mm"_s, Kind::UnexpectedCharacter, u"m"_s);
    addBothPairs("letters", u"abc"_s, Kind::UnexpectedCharacter, u"a"_s);
    addBothPairs("a second exponent", u"1e5e"_s, Kind::UnexpectedCharacter, u"e"_s);
    addBothPairs("a sign behind", u"5-"_s, Kind::UnexpectedCharacter, u"-"_s);
    addBothPairs("a tab is no blank", u"\t5"_s, Kind::UnexpectedCharacter, u"\t"_s);
    addBothPairs("too many digits", QString(5000, u'9'), Kind::Overflow, QString());
    addBothPairs("an exponent within its limit, too large a value", u"1e4999"_s, Kind::Overflow,
                 QString());
}

void NumberProblemTest::reason() {
    QFETCH(Separators, separators);
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(QString, character);
    const NumberProblem problem = calc::numberProblem(localized(text, separators), separators);
    QCOMPARE(problem.kind, kind);
    const QString expected = localized(character, separators);
    QCOMPARE(problem.character, expected.isEmpty() ? QChar() : expected.at(0));
}

// A mark followed by three digits is the locale's grouping where it is the thousands
// separator, and a decimal mark where it is not.
void NumberProblemTest::ambiguousGroupingFollowsTheLocale_data() {
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("1,250 where ',' groups")
        << testsupport::pointComma << u"1,250"_s << Kind::ThousandsSeparator;
    QTest::newRow("1,25 where ',' groups")
        << testsupport::pointComma << u"1,25"_s << Kind::OtherDecimalMark;
    QTest::newRow("1.250 where ',' is decimal")
        << testsupport::commaSpace << u"1.250"_s << Kind::OtherDecimalMark;
    QTest::newRow("French start text under a German locale")
        << Separators{u',', u'.'} << u"5,6"_s << Kind::None;
    QTest::newRow("1.250 where '.' groups and ',' is decimal")
        << Separators{u',', u'.'} << u"1.250"_s << Kind::ThousandsSeparator;
}

void NumberProblemTest::ambiguousGroupingFollowsTheLocale() {
    QFETCH(Separators, separators);
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QCOMPARE(calc::numberProblem(text, separators).kind, kind);
}

// Random texts over the characters numbers are made of: the reason is "none" exactly
// when the parser reads the text, "empty" exactly for blanks, and every other reason
// that names a character names one of the text.
void NumberProblemTest::noneExactlyWhenTheTextReads() {
    const QString alphabet = u"0123456789,. \u202Fe-+xE"_s;
    QRandomGenerator random(20260413);
    for (const Separators &pair : {testsupport::commaSpace, testsupport::pointComma}) {
        for (int round = 0; round < 20000; ++round) {
            QString text;
            const int length = random.bounded(9);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            const NumberProblem problem = calc::numberProblem(text, pair);
            const bool readable = calc::parseNumber(text, pair).has_value();
            QVERIFY2((problem.kind == Kind::None) == readable, qPrintable(text));
            const bool blanks = text.count(u' ') == text.size();
            QVERIFY2((problem.kind == Kind::Empty) == blanks, qPrintable(text));
            if (!problem.character.isNull())
                QVERIFY2(text.contains(problem.character), qPrintable(text));
        }
    }
}

QTEST_MAIN(NumberProblemTest)
#include "tst_numberproblem.moc"
