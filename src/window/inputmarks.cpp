// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/inputmarks.h"

#include "art/art.h"
#include "calculations/framing/inputranges.h"
#include "calculations/numberproblem.h"
#include "calculations/numbertext.h"
#include "sky/coordinatetext.h"
#include "window/formfields.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

using calc::Field;
using calc::NumberProblem;

namespace {

// A text pasted whole may be long: the sentence quotes its beginning.
QString quoted(const QString &text) {
    constexpr qsizetype longest = 40;
    return text.size() <= longest ? text : text.left(longest - 1) + QChar(0x2026);
}

// A character as the user can read it: control characters such as a tab by their code.
QString readable(QChar c) {
    if (c.isPrint() && !c.isSpace())
        return QString(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// The camera's turn and the mosaic's overlap read as numbers but have a range.
QString rangeProblem(Field field, const QString &text, const calc::Separators &separators) {
    const std::optional<long double> value = calc::parseNumber(text, separators);
    if (!value)
        return QString();
    if (field == calc::in::sensorRotation && !(*value >= -360.0L && *value <= 360.0L))
        return InputMarks::tr("« %1 » : l'angle de la caméra est entre −360° et 360°.")
            .arg(quoted(text));
    if (field == calc::in::mosaicOverlap && !(*value >= 0.0L && *value <= 90.0L))
        return InputMarks::tr("« %1 » : le recouvrement est entre 0 et 90 %.").arg(quoted(text));
    return QString();
}

// What a field that is not a number holds, and why its text does not read as that.
QString textProblem(Field field, const QString &text, const calc::Separators &separators) {
    if (text.trimmed().isEmpty())
        return QString();
    switch (calc::textKind(field)) {
    case calc::TextKind::Number: {
        const QString why = InputMarks::explanation(field, text, separators);
        return why.isEmpty() ? rangeProblem(field, text, separators) : why;
    }
    case calc::TextKind::RightAscension:
        if (sky::parseRightAscension(text))
            return QString();
        return InputMarks::tr("« %1 » ne se lit pas comme une ascension droite : de 0 h à 24 h, "
                              "par exemple 00h42m44s ou 0 42 44.")
            .arg(quoted(text));
    case calc::TextKind::Declination:
        if (sky::parseDeclination(text))
            return QString();
        return InputMarks::tr("« %1 » ne se lit pas comme une déclinaison : de −90° à +90°, "
                              "par exemple +41°16′ ou 41 16.")
            .arg(quoted(text));
    case calc::TextKind::Name:
        return QString();
    }
    return QString();
}

} // namespace

InputMarks::InputMarks(const FormFields &fields, QWidget *window, SeparatorsSource separators)
    : m_fields(fields)
    , m_window(window)
    , m_separators(std::move(separators)) {
    m_window->installEventFilter(this);
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (m_fields.edit(row.field))
            watch(row.field);
    }
}

void InputMarks::watch(Field field) {
    QLineEdit *edit = m_fields.edit(field);
    edit->installEventFilter(this); // its role changes as its read-only state does
    connect(edit, &QLineEdit::textChanged, this, [this, field] { refresh(field); });
    refresh(field);
}

QString InputMarks::explanation(const QString &text, const calc::Separators &separators) {
    using Kind = NumberProblem::Kind;
    const NumberProblem problem = calc::numberProblem(text, separators);
    const QString shown = quoted(text);
    switch (problem.kind) {
    case Kind::None:
    case Kind::Empty:
        return QString();
    case Kind::OtherDecimalMark:
        return tr("« %1 » ne se lit pas comme un nombre : le séparateur décimal est « %2 ».")
            .arg(shown, QString(separators.decimal));
    case Kind::ThousandsSeparator:
        return tr("« %1 » ne se lit pas comme un nombre : les séparateurs de milliers n'y sont "
                  "pas admis.")
            .arg(shown);
    case Kind::SecondDecimalSeparator:
        return tr("« %1 » ne se lit pas comme un nombre : le séparateur décimal « %2 » n'y doit "
                  "figurer qu'une fois.")
            .arg(shown, QString(separators.decimal));
    case Kind::NoDigits:
        return tr("« %1 » ne se lit pas comme un nombre : il y manque des chiffres.").arg(shown);
    case Kind::ExponentTooLarge:
        return tr("« %1 » ne se lit pas comme un nombre : son exposant est trop grand.").arg(shown);
    case Kind::InnerBlank:
        return tr("« %1 » ne se lit pas comme un nombre : il contient un espace.").arg(shown);
    case Kind::UnexpectedCharacter:
        return tr("« %1 » ne se lit pas comme un nombre : le caractère « %2 » n'y a pas sa place.")
            .arg(shown, readable(problem.character));
    case Kind::Overflow:
        return tr("« %1 » ne se lit pas comme un nombre : sa valeur est trop grande.").arg(shown);
    }
    return QString();
}

QString InputMarks::explanation(Field field, const QString &text,
                                const calc::Separators &separators) {
    using calc::framing::InputRange;
    QString why = explanation(text, separators);
    const std::optional<InputRange> range = calc::framing::inputRange(field);
    const std::optional<long double> value = calc::parseNumber(text, separators);
    if (!why.isEmpty() || !range || !value || calc::framing::withinRange(field, *value))
        return why;
    const QString unit = QString::fromUtf8(range->unit);
    const QString low = calc::formatGeneral(range->low, separators) + unit;
    const QString high = calc::formatGeneral(range->high, separators) + unit;
    QString wanted;
    switch (range->kind) {
    case InputRange::Kind::Above:
        wanted = tr("supérieure à %1").arg(low);
        break;
    case InputRange::Kind::Between:
        wanted = tr("entre %1 et %2").arg(low, high);
        break;
    case InputRange::Kind::WholeBetween:
        wanted = tr("un nombre entier entre %1 et %2").arg(low, high);
        break;
    }
    return tr("« %1 » est hors des limites : la valeur doit être %2.").arg(quoted(text), wanted);
}

void InputMarks::refreshAll() {
    for (const calc::FieldInfo &row : calc::fieldTable)
        refresh(row.field);
}

void InputMarks::refresh(Field field) {
    // A page not built yet shows nothing to mark; the night page reads its site's
    // texts (angles, a zone, a profile) and marks them itself.
    if (!m_shown || !m_fields.edit(field) || calc::onNightPage(field))
        return;
    if (!m_fields.isInput(field)) {
        clear(field);
        return;
    }
    const QString why = textProblem(field, m_fields.text(field), m_separators());
    if (why.isEmpty())
        clear(field);
    else
        show(field, why);
}

void InputMarks::show(Field field, const QString &why) {
    Mark &mark = m_marks[std::size_t(field)];
    if (mark.why == why)
        return;
    QLineEdit *edit = m_fields.edit(field);
    if (mark.why.isEmpty()) {
        mark.ownToolTip = edit->toolTip();
        mark.ownDescription = edit->accessibleDescription();
    }
    if (!mark.action) {
        // A screen reader names the mark's button, and reads the reason as its
        // description.
        mark.action = new QAction(art::errorMark(), tr("Erreur de saisie"), edit);
        edit->addAction(mark.action, QLineEdit::TrailingPosition);
    }
    mark.why = why;
    mark.action->setToolTip(why);
    mark.action->setVisible(true);
    for (QToolButton *button : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == mark.action) {
            button->setAccessibleName(mark.action->text());
            button->setAccessibleDescription(why);
        }
    }
    edit->setToolTip(why);
    edit->setAccessibleDescription(why);
}

void InputMarks::clear(Field field) {
    Mark &mark = m_marks[std::size_t(field)];
    if (mark.why.isEmpty())
        return;
    QLineEdit *edit = m_fields.edit(field);
    mark.action->setVisible(false);
    edit->setToolTip(mark.ownToolTip);
    edit->setAccessibleDescription(mark.ownDescription);
    mark.why.clear();
}

bool InputMarks::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && !m_shown) {
            m_shown = true;
            refreshAll();
        } else if (type == QEvent::LocaleChange || type == QEvent::WindowActivate) {
            refreshAll();
        }
    } else if (event->type() == QEvent::ReadOnlyChange) {
        for (const calc::FieldInfo &row : calc::fieldTable) {
            if (m_fields.edit(row.field) == watched)
                refresh(row.field);
        }
    }
    return QObject::eventFilter(watched, event);
}
