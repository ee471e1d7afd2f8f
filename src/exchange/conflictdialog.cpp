// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/conflictdialog.h"

#include "exchange/conflicttexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Choice = presets::ConflictAnswer::Choice;

ConflictDialog::ConflictDialog(QWidget *parent)
    : QDialog(parent)
    , m_question(new QLabel(this))
    , m_differences(new QLabel(this))
    , m_replace(new QPushButton(tr("&Remplacer"), this))
    , m_keepBoth(new QPushButton(this))
    , m_skip(new QPushButton(tr("&Ignorer"), this))
    , m_cancel(new QPushButton(tr("Annuler l'importation"), this))
    , m_forAll(new QCheckBox(tr("Faire de &même pour tous les autres conflits"), this)) {
    setWindowTitle(tr("Préréglage déjà présent"));
    // Only the default button answers Enter; a button that has the focus does not.
    for (QPushButton *button : {m_replace, m_keepBoth, m_skip, m_cancel})
        button->setAutoDefault(false);
    m_question->setWordWrap(true);
    m_differences->setTextFormat(Qt::PlainText);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_replace, m_keepBoth, m_skip, m_cancel})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addWidget(m_differences);
    layout->addWidget(m_forAll);
    layout->addLayout(buttons);

    connect(m_replace, &QPushButton::clicked, this, [this] { choose(Choice::Replace); });
    connect(m_keepBoth, &QPushButton::clicked, this, [this] { choose(Choice::KeepBoth); });
    connect(m_skip, &QPushButton::clicked, this, [this] { choose(Choice::Skip); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ConflictDialog::present(const presets::Conflict &conflict) {
    const presets::PresetRecord &imported = conflict.imported;
    m_question->setText(exchangetexts::conflictQuestion(imported.kind, imported.name));
    m_differences->setText(exchangetexts::differenceLines(conflict.existing, imported).join(u'\n'));
    m_keepBoth->setText(tr("&Garder les deux (« %1 »)").arg(conflict.renamed));
    m_choice = Choice::Cancel;
    // Enter keeps both: the one answer that loses nothing.
    m_keepBoth->setDefault(true);
    m_keepBoth->setFocus();
}

presets::ConflictAnswer ConflictDialog::ask(const presets::Conflict &conflict) {
    present(conflict);
    exec();
    return answer();
}

presets::ConflictAnswer ConflictDialog::answer() const {
    return {m_choice, m_choice != Choice::Cancel && m_forAll->isChecked()};
}

void ConflictDialog::choose(Choice choice) {
    m_choice = choice;
    accept();
}
