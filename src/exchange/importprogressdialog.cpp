// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/importprogressdialog.h"

#include <QProgressDialog>

#include <algorithm>
#include <utility>

namespace {

// The bar's steps for each stage of the import.
constexpr int stageSteps = 1000;

} // namespace

ImportProgressDialog::ImportProgressDialog(QWidget &window, QString title,
                                           std::chrono::milliseconds delay)
    : m_window(window)
    , m_title(std::move(title))
    , m_delay(delay) {
    m_clock.start();
}

ImportProgressDialog::~ImportProgressDialog() = default;

bool ImportProgressDialog::advance(presets::ImportStage stage, std::size_t done,
                                   std::size_t total) {
    if (!m_dialog) {
        if (std::chrono::milliseconds(m_clock.elapsed()) < m_delay)
            return true;
        show();
    }
    QString doing;
    switch (stage) {
    case presets::ImportStage::Reading:
        doing = tr("Lecture des préréglages…");
        break;
    case presets::ImportStage::Comparing:
        doing = tr("Comparaison avec vos préréglages…");
        break;
    case presets::ImportStage::Writing:
        doing = tr("Écriture des préréglages…");
        break;
    }
    m_dialog->setLabelText(m_title + u'\n' + doing);
    const std::size_t part = total == 0 ? 0 : std::min(done, total) * stageSteps / total;
    m_dialog->setValue(int(stage) * stageSteps + int(part));
    // The window repaints, and the dialog's Cancel is heard; the dialog is modal, so
    // the window takes no input meanwhile.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void ImportProgressDialog::questionAnswered() {
    if (!m_dialog)
        m_clock.restart();
}

void ImportProgressDialog::show() {
    m_dialog = std::make_unique<QProgressDialog>(&m_window);
    m_dialog->setObjectName(QStringLiteral("importProgress"));
    m_dialog->setWindowTitle(QCoreApplication::applicationName());
    m_dialog->setCancelButtonText(tr("Annuler"));
    m_dialog->setRange(0, presets::importStageCount * stageSteps);
    // Shown now, kept until the import ends: not hidden or reset when the bar is full.
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setLabelText(m_title);
    m_dialog->show();
}
