// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/ephemeris.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;

// The field "Catalogue :": each keystroke offers the Sun, the Moon and the planets whose
// name it begins, then the catalogue's matching objects, in a drop-down; Down then
// Return, or a click, chooses one. The catalogue is read at the first keystroke, not
// before; when it cannot be, the field says why, once, and still offers the bodies.
class CatalogueField : public QObject {
    Q_OBJECT

public:
    explicit CatalogueField(QLineEdit *edit);

    // The instant the bodies are placed at; invalid (the default) means now.
    void setInstant(const QDateTime &instant) { m_instant = instant; }

    // The labels offered for the text typed last ("M 31 · NGC 224 · Andromeda Galaxy",
    // "Jupiter · 46,9″ le 16/12/2026"), or the one line that says nothing matches.
    QStringList offered() const;

Q_SIGNALS:
    // The catalogue's object chosen, by its index.
    void chosen(int index);
    // A body chosen, with its place at the field's instant.
    void bodyChosen(sky::Body body, const sky::Place &place);

private:
    struct Offer {
        int object = -1; // else a body
        sky::Body body = sky::Body::Sun;
        sky::Place place;
    };
    void search(const QString &text);
    void choose(const QString &label);
    QList<Offer> bodiesOffered(const QString &text) const;
    QDateTime bodiesInstant() const;

    QLineEdit *m_edit;
    QStringListModel *m_model;
    QCompleter *m_completer;
    QDateTime m_instant;
    QList<Offer> m_found;
    bool m_problemTold = false;
};
