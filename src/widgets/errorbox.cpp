// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/errorbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace errorbox {
namespace {
Presenter &presenter() {
    static Presenter p;
    return p;
}
} // namespace

QString displayText(const QString &message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QMessageBox *create(const QString &message, QWidget *parent) {
    auto *box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                                displayText(message), QMessageBox::Ok, parent);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void show(const QString &message, QWidget *parent) {
    if (presenter()) {
        presenter()(displayText(message));
        return;
    }
    QMessageBox *box = create(message, parent);
    box->exec();
    delete box;
}

QString messageOf(const std::exception &error) {
    return QString::fromUtf8(error.what());
}

void reportErrors(QWidget *parent, const std::function<void()> &handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        show(messageOf(error), parent);
    }
}

void setPresenter(Presenter p) {
    presenter() = std::move(p);
}

} // namespace errorbox
