// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/framingwindow.h"

#include "planning/framingview.h"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

FramingWindow::FramingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new FramingView(this))
    , m_description(new QLabel(this)) {
    setObjectName(QStringLiteral("FramingWindow"));
    // A window takes the application's font, not its parent's: this one is a view of
    // the main window and speaks in its font.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(tr("Cadrage"));
    m_view->setObjectName(QStringLiteral("FramingView"));
    m_view->setAccessibleName(tr("Image du cadrage"));
    m_view->setLegendShown(true);
    m_description->setObjectName(QStringLiteral("FramingDescription"));
    m_description->setWordWrap(true);
    m_description->setContentsMargins(6, 0, 6, 0);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_description);
    setMinimumSize(minimumWindowSize);
    resize(560, 420);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void FramingWindow::setPicture(const calc::planning::FramingSizes &sizes,
                               const QString &description, const calc::Separators &separators) {
    m_view->setPicture(sizes, description, separators);
    m_description->setText(withoutBreaksInFigures(description));
}

// An angle written "1° 2,4′" is one figure: the line may break around it, not inside.
QString FramingWindow::withoutBreaksInFigures(const QString &text) {
    QString kept = text;
    // The bounds guarantee a neighbour on both sides, so empty or very short text skips the loop.
    // In "1° 2,4′" the space at index 2 follows the degree sign and precedes a digit, so it
    // becomes a no-break space. One character replaces another, so the indexes stay valid.
    for (qsizetype i = 1; i + 1 < kept.size(); ++i) {
        if (kept[i] == u' ' && kept[i - 1] == QChar(0x00B0) && kept[i + 1].isDigit())
            kept[i] = QChar(0x00A0);
    }
    return kept;
}
