// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/namelist.h"

#include <QAbstractListModel>
#include <QStringList>

// Names for a drop-down list, shown in the locale's alphabetical order. They are
// decoded and put in order when first read, not when set: a settings file with
// thousands of presets fills the lists at start, and a list whose drop-down nobody
// opens, and that nobody types in, never pays for its texts or its sort. Counting and
// finding a name need neither.
class SortedNames : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(const presets::NameList &names);
    // In order.
    const QStringList &names() const;
    bool holds(const QString &name) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void sort() const;

    mutable presets::NameList m_listed; // until sorted
    mutable QStringList m_names;        // once sorted
    mutable bool m_sorted = true;
    bool m_readUnsorted = false;
};
