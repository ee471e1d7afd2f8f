// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "calculations/separators.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class FormFields;
class QAction;
class QWidget;

// Marks every input field whose text does not read as a number, or reads as a number
// outside the field's range (the framing page's binning ...): an error icon at the
// field's end, and a tooltip and accessible description that say why, in the user's
// language. An empty input and an output carry no mark, and no text is ever changed.
// From the window's first showing on, a field's mark follows its text, its role (an
// output loses its mark, a field that becomes an input gets one), the locale's
// separators (on a locale change and at each activation).
// The window owns it and deletes it before its fields.
class InputMarks : public QObject {
    Q_OBJECT

public:
    using SeparatorsSource = std::function<calc::Separators()>;

    InputMarks(const FormFields &fields, QWidget *window, SeparatorsSource separators);

    // Why the text does not read as a number, as the mark says it; empty when it reads
    // or is empty.
    static QString explanation(const QString &text, const calc::Separators &separators);
    // The same for the field's text, and, for a number outside the field's range, the
    // range it must lie in.
    static QString explanation(calc::Field field, const QString &text,
                               const calc::Separators &separators);

    // A field whose edit box came later (a page built when first shown) is marked from
    // now on like the others.
    void watch(calc::Field field);

    // Every field's mark anew, as after a change of separators.
    void refreshAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Mark {
        QAction *action = nullptr; // made at the field's first mark
        QString why;               // the explanation shown; empty when unmarked
        QString ownToolTip, ownDescription;
    };

    void refresh(calc::Field field);
    void show(calc::Field field, const QString &why);
    void clear(calc::Field field);

    const FormFields &m_fields;
    QWidget *m_window;
    SeparatorsSource m_separators;
    std::array<Mark, calc::fieldCount> m_marks;
    bool m_shown = false;
};
