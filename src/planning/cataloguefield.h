// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;

// The field "Catalogue :": each keystroke offers the catalogue's matching objects in a
// drop-down; Down then Return, or a click, chooses one. The catalogue is read at the
// first keystroke, not before; when it cannot be, the field says why, once.
class CatalogueField : public QObject {
    Q_OBJECT

public:
    explicit CatalogueField(QLineEdit *edit);

    // The labels offered for the text typed last ("M 31 · NGC 224 · Andromeda Galaxy"),
    // or the one line that says nothing matches.
    QStringList offered() const;

Q_SIGNALS:
    // The catalogue's object chosen, by its index.
    void chosen(int index);

private:
    void search(const QString &text);
    void choose(const QString &label);

    QLineEdit *m_edit;
    QStringListModel *m_model;
    QCompleter *m_completer;
    QList<int> m_found;
    bool m_problemTold = false;
};
