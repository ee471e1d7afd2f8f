// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/exportdialog.h"

#include "exchange/exchangetexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using presets::Kind;

// Both radio buttons get the dialog as parent, and Qt makes sibling radio buttons exclusive by
// default, so checking one unchecks the other without a button group. The names are copied into
// m_names because chosen() needs those of every kind, while the list holds only this kind's.
ExportDialog::ExportDialog(Kind kind, const std::array<QStringList, presets::kindCount> &names,
                           const QString &current, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_names(names)
    , m_someOfKind(new QRadioButton(this))
    , m_everyKind(new QRadioButton(this))
    , m_list(new QListWidget(this)) {
    setWindowTitle(tr("Exporter des préréglages"));
    m_someOfKind->setText(tr("Les %1 cochés :").arg(exchangetexts::kindName(kind, 2)));
    int total = 0;
    for (const QStringList &ofKind : names)
        total += int(ofKind.size());
    m_everyKind->setText(tr("Tous les préréglages, de tous les types (%1)").arg(total));
    m_someOfKind->setChecked(true);

    const QStringList &ofKind = names[std::size_t(kind)];
    // With names A and B, current B ticks B alone; a current text matching neither ticks both.
    const bool currentListed = ofKind.contains(current);
    for (const QString &name : ofKind) {
        auto *item = new QListWidgetItem(name, m_list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(!currentListed || name == current ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setAccessibleName(m_someOfKind->text());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Exporter…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Que voulez-vous exporter ?"), this));
    layout->addWidget(m_someOfKind);
    layout->addWidget(m_list);
    layout->addWidget(m_everyKind);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the list is filled, so setting the first check states does not call
    // updateOk() row by row; the call at the end sets the button's first state.
    connect(m_list, &QListWidget::itemChanged, this, &ExportDialog::updateOk);
    // The signal comes on both changes of the button, so going back to the single kind enables the
    // list again, its ticks kept.
    connect(m_everyKind, &QRadioButton::toggled, this, [this](bool every) {
        m_list->setEnabled(!every);
        updateOk();
    });
    updateOk();
}

std::vector<presets::PresetName> ExportDialog::chosen() const {
    std::vector<presets::PresetName> presets;
    if (m_everyKind->isChecked()) {
        for (Kind kind : presets::allKinds()) {
            for (const QString &name : m_names[std::size_t(kind)])
                presets.push_back({kind, name});
        }
        return presets;
    }
    // Unticking every row gives an empty result here.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() == Qt::Checked)
            presets.push_back({m_kind, m_list->item(row)->text()});
    }
    return presets;
}

void ExportDialog::updateOk() {
    // The button follows the very result the caller will read, so accepting with it cannot yield
    // an empty choice, whichever radio button is checked.
    m_ok->setEnabled(!chosen().empty());
}
