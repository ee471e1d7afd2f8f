// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetimport.h"

#include <QDialog>

#include <array>
#include <vector>

class QListWidget;
class QPushButton;
class QRadioButton;

// Chooses the presets to export: some of one kind, ticked in a list, or every preset
// of every kind.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    // names: the presets of each kind, in the settings file's order; those of kind are
    // listed, the one named current ticked (all of them when current names none).
    ExportDialog(presets::Kind kind, const std::array<QStringList, presets::kindCount> &names,
                 const QString &current, QWidget *parent = nullptr);

    // What is chosen now, kind by kind in table order.
    std::vector<presets::PresetName> chosen() const;

    QListWidget *list() const { return m_list; }
    QRadioButton *someOfKindButton() const { return m_someOfKind; }
    QRadioButton *everyKindButton() const { return m_everyKind; }

private:
    void updateOk();

    presets::Kind m_kind;
    std::array<QStringList, presets::kindCount> m_names;
    QRadioButton *m_someOfKind;
    QRadioButton *m_everyKind;
    QListWidget *m_list;
    QPushButton *m_ok = nullptr;
};
