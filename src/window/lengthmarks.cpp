// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lengthmarks.h"

#include "art/art.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace lengthmarks {
namespace {

const char markName[] = "lengthMark";
const char watchedProperty[] = "lengthMarkWatched";

QAction *markOf(const QLineEdit *edit) {
    return edit->findChild<QAction *>(QLatin1String(markName), Qt::FindDirectChildrenOnly);
}

// The mark is made the first time the text fills its box: an edit box shows every action
// given to it, visible or not, from the moment it is added.
void refresh(QLineEdit *edit) {
    const bool full = edit->text().size() >= edit->maxLength();
    QAction *mark = markOf(edit);
    if (!mark) {
        if (!full)
            return;
        mark = new QAction(art::errorMark(),
                           QCoreApplication::translate("LengthMarks", "Texte coupé"), edit);
        mark->setObjectName(QLatin1String(markName));
        edit->addAction(mark, QLineEdit::TrailingPosition);
    } else if (full == mark->isVisible()) {
        return;
    }
    mark->setVisible(full);
    if (!full)
        return;
    const QString why = explanation(edit->maxLength());
    mark->setToolTip(why);
    for (QToolButton *button : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == mark) {
            button->setAccessibleName(mark->text());
            button->setAccessibleDescription(why);
        }
    }
}

} // namespace

QString explanation(int longest) {
    return QCoreApplication::translate("LengthMarks",
                                       "Ce champ garde au plus %1 caractères : la suite d'un texte "
                                       "plus long est laissée de côté.")
        .arg(QLocale().toString(longest));
}

void watch(QLineEdit *edit) {
    if (edit->property(watchedProperty).toBool())
        return;
    edit->setProperty(watchedProperty, true);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { refresh(edit); });
    refresh(edit);
}

} // namespace lengthmarks
