// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/cataloguefield.h"

#include "planning/skyscene.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

namespace {
constexpr int offeredAtMost = 15;
}

CatalogueField::CatalogueField(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
    , m_model(new QStringListModel(this))
    , m_completer(new QCompleter(m_model, this)) {
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(offeredAtMost);
    m_completer->setWidget(m_edit);
    m_edit->setPlaceholderText(tr("M31, NGC 224, Orion…"));
    connect(m_edit, &QLineEdit::textEdited, this, &CatalogueField::search);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &CatalogueField::choose);
}

QStringList CatalogueField::offered() const {
    return m_model->stringList();
}

void CatalogueField::search(const QString &text) {
    const sky::Catalogue &catalogue = skyData().catalogue();
    if (catalogue.isEmpty()) {
        if (!m_problemTold) { // said once, where the user looks
            m_problemTold = true;
            m_edit->setToolTip(tr("Le catalogue n'a pu être lu : %1").arg(skyData().problem()));
            m_edit->setPlaceholderText(tr("catalogue indisponible"));
        }
        m_model->setStringList({});
        return;
    }
    m_found = catalogue.search(text, offeredAtMost);
    QStringList labels;
    for (int index : std::as_const(m_found))
        labels << catalogue.object(index).label();
    if (labels.isEmpty() && !text.trimmed().isEmpty())
        labels << tr("Aucun objet du catalogue ne répond à « %1 »").arg(text.trimmed());
    m_model->setStringList(labels);
    if (labels.isEmpty())
        m_completer->popup()->hide();
    else
        m_completer->complete();
}

void CatalogueField::choose(const QString &label) {
    const QStringList labels = m_model->stringList();
    const qsizetype at = labels.indexOf(label);
    if (at < 0 || at >= m_found.size())
        return; // the line that says nothing matches
    Q_EMIT chosen(m_found[at]);
}
