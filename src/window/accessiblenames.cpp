// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessiblenames.h"

#include "window/formfields.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace accessibility {
namespace {

using calc::Field;

struct Labels {
    QString caption;
    QString unit;
};

// The labels that name the edit box as their buddy: left of it its caption, right of
// it its unit.
Labels labelsOf(const FormFields &fields, Field field) {
    const QLineEdit *edit = fields.edit(field);
    Labels labels;
    const auto siblings = edit->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : siblings) {
        if (label->buddy() != edit)
            continue;
        (label->x() < edit->x() ? labels.caption : labels.unit) = label->text();
    }
    const calc::RoleRule &role = calc::fieldInfo(field).role;
    if (labels.caption.isEmpty() && role.followsSwitch())
        labels.caption = fields.radio(role.button)->text();
    return labels;
}

QString withoutColon(const QString &caption) {
    return caption.endsWith(QLatin1Char(':')) ? caption.chopped(1).trimmed() : caption;
}

// Units drawn as signs are spoken as words.
QString spokenUnit(const QString &unit) {
    if (unit == QLatin1String("\""))
        return QCoreApplication::translate("accessibility", "secondes d'arc");
    if (unit == QStringLiteral("°"))
        return QCoreApplication::translate("accessibility", "degrés");
    if (unit == QStringLiteral("×"))
        return QCoreApplication::translate("accessibility", "fois");
    if (unit == QLatin1String("\"/pixel"))
        return QCoreApplication::translate("accessibility", "secondes d'arc par pixel");
    return unit;
}

QString nameOf(const FormFields &fields, Field field) {
    const Labels own = labelsOf(fields, field);
    const std::optional<Field> paired = calc::fieldInfo(field).pairedWith;
    const QString pairedCaption = paired ? labelsOf(fields, *paired).caption : QString();
    QString name = own.caption;
    if (name.isEmpty()) {
        name = pairedCaption; // a figure in other units shares its field's caption
    } else if (!pairedCaption.isEmpty()) {
        // The caption's own colon, " :" in French and ":" in English, ends the name.
        const QString colon = name.mid(withoutColon(name).size());
        name = withoutColon(name) + QStringLiteral(" (") + withoutColon(pairedCaption) +
               QLatin1Char(')') + colon;
    }
    const QString unit = spokenUnit(own.unit);
    if (!unit.isEmpty())
        name += QLatin1Char(' ') + unit;
    return name.trimmed();
}

// The classes whose objects are windows of the program, the main window first.
QList<const QMetaObject *> &windowClasses() {
    static QList<const QMetaObject *> classes;
    return classes;
}

// A top-level plain widget is a "filler" to assistive tools; the program's windows are
// windows (frames over AT-SPI).
QAccessibleInterface *windowInterface(const QString &, QObject *object) {
    if (!object->isWidgetType() || !windowClasses().contains(object->metaObject()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

void updateNames(const FormFields &fields) {
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (QLineEdit *edit = fields.edit(row.field)) // null on a page not built yet
            edit->setAccessibleName(nameOf(fields, row.field));
    }
}

void installWindowRole(const QMetaObject &windowClass) {
    QList<const QMetaObject *> &classes = windowClasses();
    if (classes.contains(&windowClass))
        return;
    if (classes.isEmpty())
        QAccessible::installFactory(windowInterface);
    classes << &windowClass;
}

} // namespace accessibility
