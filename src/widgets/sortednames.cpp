// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/sortednames.h"

#include <QCollator>

#include <algorithm>
#include <utility>
#include <vector>

void SortedNames::setNames(const presets::NameList &names) {
    beginResetModel();
    m_listed = names;
    m_names.clear();
    m_sorted = false;
    // On a reset a drop-down list makes its first row current and reads that row's
    // text, a choice its owner clears at once (TComboBox::setSortedItems): that read
    // may see the names as they came; the next one puts them in order.
    m_readUnsorted = true;
    endResetModel();
    m_readUnsorted = false;
}

const QStringList &SortedNames::names() const {
    sort();
    return m_names;
}

bool SortedNames::holds(const QString &name) const {
    return m_sorted ? m_names.contains(name, Qt::CaseSensitive) : m_listed.contains(name);
}

int SortedNames::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_sorted ? m_names.size() : m_listed.size());
}

QVariant SortedNames::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (!m_readUnsorted)
        sort();
    return m_sorted ? m_names.at(index.row()) : m_listed.at(index.row());
}

// The order changes before any entry has been read since the names were set, but for
// the one read of the reset, so no view or index has kept the unsorted one.
void SortedNames::sort() const {
    if (m_sorted)
        return;
    m_sorted = true;
    m_names = std::exchange(m_listed, presets::NameList()).toStringList();
    if (m_names.size() < 2)
        return;
    // Each name's collation key is made once and the keys sort as bytes: comparing
    // through the collator at every step of the sort would be most of the start with
    // thousands of presets.
    const QCollator collator;
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(m_names.size()));
    for (qsizetype i = 0; i < m_names.size(); ++i)
        keys.emplace_back(collator.sortKey(m_names.at(i)), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(m_names.size());
    for (const auto &key : keys)
        sorted.append(m_names.at(key.second));
    m_names = std::move(sorted);
}
