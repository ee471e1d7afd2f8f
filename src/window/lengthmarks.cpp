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

void refresh(QLineEdit *edit, QAction *mark) {
    const bool full = edit->text().size() >= edit->maxLength();
    if (full == mark->isVisible())
        return;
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
    if (edit->findChild<QAction *>(QLatin1String(markName), Qt::FindDirectChildrenOnly))
        return;
    auto *mark = new QAction(art::errorMark(),
                             QCoreApplication::translate("LengthMarks", "Texte coupé"), edit);
    mark->setObjectName(QLatin1String(markName));
    mark->setVisible(false);
    edit->addAction(mark, QLineEdit::TrailingPosition);
    QObject::connect(edit, &QLineEdit::textChanged, mark, [edit, mark] { refresh(edit, mark); });
    refresh(edit, mark);
}

} // namespace lengthmarks
