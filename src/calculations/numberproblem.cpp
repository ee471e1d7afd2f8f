// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/numberproblem.h"

#include "calculations/numbertext.h"

#include <QString>

namespace calc {

namespace {

using Kind = NumberProblem::Kind;

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isExponentMark(QChar c) {
    return c == u'E' || c == u'e';
}

bool isSign(QChar c) {
    return c == u'+' || c == u'-';
}

QStringView withoutBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool reads(const QString &text, const Separators &separators) {
    return parseNumber(text, separators).has_value();
}

// "," or "." where the locale's decimal separator is the other one (or neither).
bool isOtherDecimalMark(QChar c, const Separators &separators) {
    return (c == u',' || c == u'.') && c != separators.decimal;
}

// The marks people group digits with, in one locale or another.
bool isGroupingMark(QChar c, const Separators &separators) {
    if (c == separators.decimal)
        return false;
    return c == separators.thousands || isOtherDecimalMark(c, separators) || c == u' ' ||
           c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009) || c == u'\'' ||
           c == QChar(0x2019);
}

bool betweenDigits(QStringView text, qsizetype i) {
    return i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
}

// The text without the grouping marks that stand between two digits; the first one
// taken out goes to *first (null when there is none).
QString ungrouped(QStringView text, const Separators &separators, QChar *first) {
    QString out;
    *first = QChar();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isGroupingMark(text[i], separators) && betweenDigits(text, i)) {
            if (first->isNull())
                *first = text[i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// Every thousands separator of the locale in the text stands after a digit and before
// exactly three: "1,250" is a grouped 1250, where "5,6" is a decimal mark.
bool groupsLikeThousands(QStringView text, const Separators &separators) {
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != separators.thousands)
            continue;
        if (!betweenDigits(text, i))
            return false;
        qsizetype digits = 0;
        while (i + 1 + digits < text.size() && isDigit(text[i + 1 + digits]))
            ++digits;
        if (digits != 3)
            return false;
        any = true;
    }
    return any;
}

// The first place where the text leaves the number grammar, scanned as the parser
// reads it; Overflow when it never does (the parser rejected the value).
NumberProblem grammarProblem(QStringView text, const Separators &separators) {
    qsizetype pos = 0;
    const qsizetype end = text.size();
    const auto outOfPlace = [&]() -> NumberProblem {
        return {text[pos] == u' ' ? Kind::InnerBlank : Kind::UnexpectedCharacter, text[pos]};
    };
    if (pos < end && isSign(text[pos]))
        ++pos;
    bool mantissa = false;
    for (; pos < end && isDigit(text[pos]); ++pos)
        mantissa = true;
    if (pos < end && text[pos] == separators.decimal) {
        mantissa = true;
        for (++pos; pos < end && isDigit(text[pos]); ++pos) {
        }
    }
    if (!mantissa)
        return pos == end || isExponentMark(text[pos]) ? NumberProblem{Kind::NoDigits, QChar()}
                                                       : outOfPlace();
    if (pos < end && isExponentMark(text[pos])) {
        ++pos;
        if (pos < end && isSign(text[pos]))
            ++pos;
        int exponent = 0;
        for (; pos < end && isDigit(text[pos]); ++pos) {
            if (exponent >= 500)
                return {Kind::ExponentTooLarge, QChar()};
            exponent = exponent * 10 + (text[pos].unicode() - u'0');
        }
    }
    if (pos != end)
        return outOfPlace();
    return {Kind::Overflow, QChar()};
}

} // namespace

// The reasons are tried from the most telling: a text that one change of the user's
// habit would make readable is explained by that habit.
NumberProblem numberProblem(QStringView text, const Separators &separators) {
    const QStringView body = withoutBlanks(text);
    if (body.isEmpty())
        return {Kind::Empty, QChar()};
    if (reads(text.toString(), separators))
        return {};

    QChar grouping;
    const QString withoutGroups = ungrouped(body, separators, &grouping);
    if (groupsLikeThousands(body, separators) && reads(withoutGroups, separators))
        return {Kind::ThousandsSeparator, grouping};

    qsizetype otherMarks = 0, otherAt = -1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (isOtherDecimalMark(body[i], separators)) {
            ++otherMarks;
            otherAt = i;
        }
    }
    if (otherMarks == 1 && !body.contains(separators.decimal)) {
        QString swapped = body.toString();
        swapped[otherAt] = separators.decimal;
        if (reads(swapped, separators))
            return {Kind::OtherDecimalMark, body[otherAt]};
    }

    if (!grouping.isNull() && reads(withoutGroups, separators))
        return {Kind::ThousandsSeparator, grouping};
    if (body.count(separators.decimal) > 1)
        return {Kind::SecondDecimalSeparator, separators.decimal};
    return grammarProblem(body, separators);
}

} // namespace calc
