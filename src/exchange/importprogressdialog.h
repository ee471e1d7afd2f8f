// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <memory>

class QProgressDialog;
class QWidget;

// How long an import runs before its progress shows.
inline constexpr std::chrono::milliseconds importProgressDelay{500};

// The progress of an import in the window. For its first moments nothing shows and
// nothing else runs, as before; once the import has run longer than the delay, a modal
// dialog shows how far it has come and offers to stop it, and from then on the window
// repaints between chunks of the work. The dialog goes when this object does.
class ImportProgressDialog : public presets::ImportProgress {
    Q_DECLARE_TR_FUNCTIONS(ImportProgressDialog)

public:
    // title says what is imported ("Importation de « x.ini »…").
    ImportProgressDialog(QWidget &window, QString title, std::chrono::milliseconds delay);
    ~ImportProgressDialog() override;

    bool advance(presets::ImportStage stage, std::size_t done, std::size_t total) override;
    // The time a question waits for the user is not the import's: the delay counts again.
    void questionAnswered();

    // The dialog while it shows, else null.
    QProgressDialog *dialog() const { return m_dialog.get(); }

private:
    void show();

    QWidget &m_window;
    QString m_title;
    std::chrono::milliseconds m_delay;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};
