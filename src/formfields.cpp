#include "formfields.h"

#include "radiogroup.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
template <typename T> T *child(QWidget *form, const QString &name) {
    T *widget = form->findChild<T *>(name);
    if (!widget)
        qFatal("The main window has no control %s", qPrintable(name));
    return widget;
}
} // namespace

FormFields::FormFields(QWidget *form, std::function<void()> objectModeClick)
    : m_objectModeClick(std::move(objectModeClick)) {
    for (int i = 0; i < calc::fieldCount; ++i)
        m_edits[std::size_t(i)] = child<QLineEdit>(form, calc::fieldName(calc::Field(i)));
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        m_lists[std::size_t(k)] = child<QComboBox>(form, QStringLiteral("ComboBox") + n);
        m_saveButtons[std::size_t(k)] =
            child<QPushButton>(form, QStringLiteral("BitBtn") + n + QLatin1Char('1'));
        m_deleteButtons[std::size_t(k)] =
            child<QPushButton>(form, QStringLiteral("BitBtn") + n + QLatin1Char('2'));
    }
    const char *radios[] = {"RadioButton11", "RadioButton12", "RadioButton31", "RadioButton32"};
    for (std::size_t i = 0; i < 4; ++i)
        m_radios[i] = child<QRadioButton>(form, QLatin1String(radios[i]));
    m_objectMode = child<TRadioGroup>(form, QStringLiteral("RadioGroup1"));
}

QString FormFields::text(calc::Field field) const {
    return edit(field)->text();
}

void FormFields::setText(calc::Field field, const QString &text) {
    edit(field)->setText(text); // QLineEdit signals only a real change
}

bool FormFields::isChecked(calc::Switch button) const {
    return radio(button)->isChecked();
}

int FormFields::objectMode() const {
    return m_objectMode->itemIndex();
}

void FormFields::setChecked(calc::Switch button, bool checked) {
    QRadioButton *b = radio(button);
    if (checked || !b->isChecked()) {
        b->setChecked(checked);
        return;
    }
    // Unchecking alone leaves the pair with nothing checked and runs no handler.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

void FormFields::setObjectMode(int index) {
    m_objectMode->setItemIndex(index);
}

void FormFields::objectModeClick() {
    m_objectModeClick();
}

QString FormFields::listText(presets::Kind kind) const {
    return list(kind)->currentText();
}

void FormFields::setListText(presets::Kind kind, const QString &text) {
    QComboBox *box = list(kind);
    const QSignalBlocker blocker(box);
    box->setEditText(text);
}

QStringList FormFields::listEntries(presets::Kind kind) const {
    const QComboBox *box = list(kind);
    // Once filled, the list holds the names as one list: no copy.
    if (const auto *model = qobject_cast<const QStringListModel *>(box->model()))
        return model->stringList();
    QStringList names;
    names.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

void FormFields::setListEntries(presets::Kind kind, const QStringList &names) {
    QComboBox *box = list(kind);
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
    const QString text = box->currentText();
    const QSignalBlocker blocker(box);
    // A string list model takes the names at once, with no item object for each.
    auto *model = qobject_cast<QStringListModel *>(box->model());
    if (!model) {
        model = new QStringListModel(box);
        box->setModel(model);
    }
    model->setStringList(sorted);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void FormFields::setSaveEnabled(presets::Kind kind, bool enabled) {
    m_saveButtons[std::size_t(kind)]->setEnabled(enabled);
}

void FormFields::setDeleteEnabled(presets::Kind kind, bool enabled) {
    m_deleteButtons[std::size_t(kind)]->setEnabled(enabled);
}
