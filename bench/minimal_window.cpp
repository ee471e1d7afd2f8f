// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for start-up time and memory: the smallest Qt Widgets window that
// shows an edit box and ends once it has been activated.
#include "startupprobe.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace {
class MinimalWindow : public QLineEdit {
public:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::WindowActivate && !m_done) {
            m_done = true;
            finishStartupProbe();
        }
        return QLineEdit::event(e);
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    MinimalWindow window;
    window.setText(QStringLiteral("125"));
    window.show();
    return QApplication::exec();
}
