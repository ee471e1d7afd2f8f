#include "framingwindow.h"

#include "framingview.h"

#include <QShortcut>
#include <QVBoxLayout>

FramingWindow::FramingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new FramingView(this)) {
    setObjectName(QStringLiteral("FramingWindow"));
    setWindowTitle(tr("Cadrage"));
    m_view->setObjectName(QStringLiteral("FramingView"));
    m_view->setAccessibleName(tr("Image du cadrage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setMinimumSize(200, 150);
    resize(560, 420);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}
