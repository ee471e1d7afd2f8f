// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/importprogressdialog.h"
#include "presets/presetimport.h"
#include "window/formfields.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QMessageBox;
class QWidget;

// Presets that travel, in the main window: a context menu on each preset list (the
// mouse's right button, the menu key or Shift+F10) that exports presets to a file,
// imports a file and adds the starter set; a file dropped onto the window imports the
// same way. After an import the lists are refilled (their texts stay, no preset loads)
// and a short summary shows. The work itself is the presets module's.
class PresetExchangeUi : public QObject {
    Q_OBJECT

public:
    // Serves the window's preset lists; the settings file is located through locate.
    PresetExchangeUi(QWidget &window, FormFields &fields, presets::SettingsLocator locate);

    // The context menu of the kind's list: the usual editing actions of its text (when
    // edit is given), then "Exporter…", "Importer…" and "Ajouter les exemples".
    QMenu *createMenu(presets::Kind kind, QLineEdit *edit);

    void exportPresets(presets::Kind kind);
    void chooseAndImport();
    void importFile(const QString &path);
    void addStarterSet();

    // When no settings file exists yet, offers the starter set once, in a box that does
    // not block the window, as soon as the window is first shown.
    void offerStarterSetAtFirstStart();

    // Looked for when first needed, not while the window starts; empty when missing.
    QString starterSetPath();
    // Why the starter set cannot be added: its file's name and the folders looked in.
    static QString missingStarterSetText();
    void setStarterSetPath(const QString &path) { m_starterSetPath = path; }

    // The last summary or notice shown, and the box showing it (none once closed).
    QString lastMessage() const { return m_lastMessage; }
    QMessageBox *messageBox() const;

    // The dialogs the exchange opens, each replaceable by a function that answers
    // in its place.
    using ChoosePresets = std::function<std::optional<std::vector<presets::PresetName>>(
        presets::Kind kind, const std::array<QStringList, presets::kindCount> &names,
        const QString &current)>;
    using ChooseFile = std::function<QString(const QString &suggestion)>;
    using AskConflict = std::function<presets::ConflictAnswer(const presets::Conflict &)>;
    void setPresetChooser(ChoosePresets choose) { m_choosePresets = std::move(choose); }
    void setExportFileChooser(ChooseFile choose) { m_chooseExportFile = std::move(choose); }
    void setImportFileChooser(ChooseFile choose) { m_chooseImportFile = std::move(choose); }
    void setConflictAnswerer(AskConflict ask) { m_askConflict = std::move(ask); }
    // How long an import runs before its progress shows (importProgressDelay).
    void setProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installMenu(presets::Kind kind, QWidget *target, QLineEdit *edit);
    void popupMenu(presets::Kind kind, QWidget *target, QLineEdit *edit, const QPoint &at);
    using ReadBatch = std::function<presets::ImportBatch(presets::ImportProgress *)>;
    void importBatch(const ReadBatch &read, const QString &heading, const QString &progressTitle);
    void refillLists();
    void showMessage(const QString &text);
    void showOffer();
    QString settingsPath() const;

    QWidget &m_window;
    FormFields &m_fields;
    presets::SettingsLocator m_locate;
    std::optional<QString> m_starterSetPath;
    QString m_lastFolder;
    QString m_lastMessage;
    QPointer<QMessageBox> m_messageBox;
    bool m_offerPending = false;
    ChoosePresets m_choosePresets;
    ChooseFile m_chooseExportFile;
    ChooseFile m_chooseImportFile;
    AskConflict m_askConflict;
    std::chrono::milliseconds m_progressDelay = importProgressDelay;
    bool m_importing = false;
};
