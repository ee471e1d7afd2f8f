// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "object/cataloguefield.h"

#include "calculations/numbertext.h"
#include "calculations/separators.h"
#include "sky/bodynames.h"
#include "sky/skydata.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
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
    m_edit->setPlaceholderText(tr("M31, NGC 224, Orion, Jupiter…"));
    connect(m_edit, &QLineEdit::textEdited, this, &CatalogueField::search);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &CatalogueField::choose);
}

QStringList CatalogueField::offered() const {
    return m_model->stringList();
}

QDateTime CatalogueField::bodiesInstant() const {
    return m_instant.isValid() ? m_instant : QDateTime::currentDateTimeUtc();
}

// The bodies that move are placed for the instant: their size and place change from
// one night to the next.
QList<CatalogueField::Offer> CatalogueField::bodiesOffered(const QString &text) const {
    QList<Offer> offers;
    const QList<sky::Body> bodies = sky::bodiesNamed(text);
    if (bodies.isEmpty())
        return offers;
    const QDateTime instant = bodiesInstant();
    for (sky::Body body : bodies) {
        if (const std::optional<sky::Place> place = sky::place(body, sky::julianDate(instant)))
            offers.append({-1, body, *place});
    }
    return offers;
}

void CatalogueField::search(const QString &text) {
    m_found = bodiesOffered(text);
    const sky::Catalogue &catalogue = skyData().catalogue();
    if (catalogue.isEmpty() && !m_problemTold) { // said once, where the user looks
        m_problemTold = true;
        m_edit->setToolTip(tr("Le catalogue n'a pu être lu : %1").arg(skyData().problem()));
        m_edit->setPlaceholderText(tr("catalogue indisponible"));
    }
    for (int index : catalogue.search(text, offeredAtMost - int(m_found.size())))
        m_found.append({index, sky::Body::Sun, {}});
    QStringList labels;
    const calc::Separators separators = calc::localeSeparators();
    const QDate day = bodiesInstant().toLocalTime().date();
    for (const Offer &offer : std::as_const(m_found)) {
        if (offer.object >= 0) {
            labels << catalogue.object(offer.object).label();
        } else {
            labels << tr("%1 · %2″ le %3")
                          .arg(sky::bodyName(offer.body),
                               calc::formatFixed(offer.place.angularDiameterArcsec, 1, separators),
                               QLocale().toString(day, QLocale::ShortFormat));
        }
    }
    // Without the catalogue the tooltip has said why; "no match" would mislead.
    if (labels.isEmpty() && !catalogue.isEmpty() && !text.trimmed().isEmpty())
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
    const Offer &offer = m_found[at];
    if (offer.object >= 0)
        Q_EMIT chosen(offer.object);
    else
        Q_EMIT bodyChosen(offer.body, offer.place);
}
