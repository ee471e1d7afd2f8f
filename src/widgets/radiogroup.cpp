// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this)) {
    connect(m_group, &QButtonGroup::idToggled, this, &TRadioGroup::onButtonToggled);
}

void TRadioGroup::setItems(const QStringList &items) {
    const QList<QAbstractButton *> old = m_group->buttons();
    for (QAbstractButton *b : old) {
        m_group->removeButton(b);
        delete b;
    }
    m_items = items;
    m_lastIndex = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        m_group->addButton(b, i);
    }
    // Placed before they show: a button shown without a size would first be fitted to
    // its text, for nothing.
    layoutButtons();
    for (QAbstractButton *b : m_group->buttons())
        b->show();
}

void TRadioGroup::setItemText(int index, const QString &text) {
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index] = text;
    m_group->button(index)->setText(text);
}

int TRadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= m_items.size() || index == itemIndex())
        return;
    if (index >= 0) {
        m_group->button(index)->setChecked(true); // emits through onButtonToggled
        return;
    }
    // An exclusive group cannot uncheck its last button: lift exclusivity for a moment.
    m_group->setExclusive(false);
    m_group->checkedButton()->setChecked(false);
    m_group->setExclusive(true);
    m_lastIndex = -1;
    Q_EMIT itemClicked();
}

void TRadioGroup::setColumns(int columns) {
    m_columns = qMax(1, columns);
    layoutButtons();
}

QRadioButton *TRadioGroup::button(int index) const {
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

void TRadioGroup::onButtonToggled(int id, bool checked) {
    if (!checked || id == m_lastIndex)
        return;
    m_lastIndex = id;
    Q_EMIT itemClicked();
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

// Items fill the columns top to bottom, like the classic radio group box.
void TRadioGroup::layoutButtons() {
    const int count = int(m_items.size());
    if (count == 0)
        return;
    const int rows = (count + m_columns - 1) / m_columns;
    const int left = 8, top = 16, bottom = 4;
    const int colWidth = (width() - 2 * left) / m_columns;
    const int rowHeight = qMax(17, (height() - top - bottom) / rows);
    for (int i = 0; i < count; ++i) {
        const int col = i / rows, row = i % rows;
        m_group->button(i)->setGeometry(left + col * colWidth, top + row * rowHeight, colWidth - 2,
                                        17);
    }
}
