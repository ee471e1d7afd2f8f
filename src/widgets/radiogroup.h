// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled box of radio buttons laid out in columns, read and set by item index
// (-1 when no item is chosen). itemClicked() is emitted once each time the index
// changes, whether the user picks another item or the program sets it, after the
// new index is in place; picking the item already chosen emits nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);
    // Another text for one item (a translation): the choice and the buttons stay.
    void setItemText(int index, const QString &text);
    int itemIndex() const;
    void setItemIndex(int index);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    QRadioButton *button(int index) const;

Q_SIGNALS:
    void itemClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onButtonToggled(int id, bool checked);
    void layoutButtons();

    QButtonGroup *m_group;
    QStringList m_items;
    int m_columns = 2;
    int m_lastIndex = -1;
};
