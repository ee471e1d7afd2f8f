// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetimport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Asks what to do with an imported preset whose name is taken by other values: replace
// it, keep both (the imported one under a new name) or skip it, with "for all the
// others" at hand; closing the dialog cancels the whole import.
class ConflictDialog : public QDialog, public presets::ConflictQuestion {
    Q_OBJECT

public:
    explicit ConflictDialog(QWidget *parent = nullptr);

    // Shows the conflict and waits for the answer.
    presets::ConflictAnswer ask(const presets::Conflict &conflict) override;

    // Fills the dialog for the conflict without showing it.
    void present(const presets::Conflict &conflict);
    // The answer the dialog gives for the button pressed (or Cancel).
    presets::ConflictAnswer answer() const;

    QPushButton *replaceButton() const { return m_replace; }
    QPushButton *keepBothButton() const { return m_keepBoth; }
    QPushButton *skipButton() const { return m_skip; }
    QCheckBox *forAllOthersBox() const { return m_forAll; }
    QLabel *questionLabel() const { return m_question; }

private:
    void choose(presets::ConflictAnswer::Choice choice);

    QLabel *m_question;
    QLabel *m_differences;
    QPushButton *m_replace;
    QPushButton *m_keepBoth;
    QPushButton *m_skip;
    QPushButton *m_cancel;
    QCheckBox *m_forAll;
    presets::ConflictAnswer::Choice m_choice = presets::ConflictAnswer::Choice::Cancel;
};
