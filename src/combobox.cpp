#include "combobox.h"

#include <QCollator>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent) {
    connect(this, &QComboBox::editTextChanged, this, &TComboBox::onEditTextChanged);
    connect(this, &QComboBox::activated, this, &TComboBox::onActivated);
}

void TComboBox::setTextSilently(const QString &text) {
    m_silent = true;
    setEditText(text);
    m_silent = false;
}

void TComboBox::setSortedItems(const QStringList &names) {
    // Each name's collation key is made once and the keys sort as bytes: comparing
    // through the collator at every step of the sort was most of the start with
    // thousands of presets.
    const QCollator collator;
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(collator.sortKey(names.at(i)), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &key : keys)
        sorted.append(names.at(key.second));
    const QString text = currentText();
    m_silent = true;
    // A string list model takes the names at once, with no item object for each.
    auto *sortedNames = qobject_cast<QStringListModel *>(model());
    if (!sortedNames) {
        sortedNames = new QStringListModel(this);
        setModel(sortedNames);
    }
    sortedNames->setStringList(sorted);
    setCurrentIndex(-1);
    setEditText(text);
    m_silent = false;
}

QStringList TComboBox::items() const {
    // Once filled, the list holds the names as one list: no copy.
    if (const auto *list = qobject_cast<const QStringListModel *>(model()))
        return list->stringList();
    QStringList names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i)
        names << itemText(i);
    return names;
}

// Qt hides the drop-down just before it reports the picked entry as activated.
// Closing it without a pick (Escape, a click outside) is forgotten at the next turn
// of the event loop.
void TComboBox::hidePopup() {
    m_pickingFromPopup = true;
    m_changedWhilePicking = false;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_pickingFromPopup = false; });
}

void TComboBox::onEditTextChanged() {
    if (m_silent)
        return;
    m_changedWhilePicking = true;
    Q_EMIT changed();
}

// Picking the entry that the text already shows changes no text: that pick alone is
// reported here. Qt also reports Return and leaving the field as activated when the
// text names an entry; those are no pick.
void TComboBox::onActivated() {
    const bool pickedUnchanged = m_pickingFromPopup && !m_changedWhilePicking;
    m_pickingFromPopup = false;
    if (pickedUnchanged)
        Q_EMIT changed();
}
