// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <functional>

class QMessageBox;
class QWidget;

// The application's error box: caption the application title, stop icon, one OK button.
namespace errorbox {

// The message as shown: a full stop is appended when its last character sorts after ".".
QString displayText(const QString &message);

// Builds the box (not shown); the caller owns it.
QMessageBox *create(const QString &message, QWidget *parent = nullptr);

// Shows the box modally, or hands the text to the presenter installed in its place.
void show(const QString &message, QWidget *parent = nullptr);

// The text of an exception as the user should read it.
QString messageOf(const std::exception &error);

// Runs the handler; an exception that leaves it is shown in the box, and the program
// goes on.
void reportErrors(QWidget *parent, const std::function<void()> &handler);

// Hands the messages to presenter in place of the modal box; an empty function
// restores the box.
using Presenter = std::function<void(const QString &message)>;
void setPresenter(Presenter presenter);

} // namespace errorbox
