// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Unit1.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QLineEdit;

// What every test of the real main window needs: a settings file in a folder of its
// own, French separators, the error box's messages recorded instead of shown, and
// the window's controls reached by their table entries or, for the others, by name.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // Back to a test's start: French locale, no messages, no settings file.
    void reset();

    QString settingsPath() const { return m_path; }
    void writeSettings(const QByteArray &content) const;
    QByteArray readSettings() const;

    // A window on the fixture's settings file, or on what locate gives.
    std::unique_ptr<TForm1> makeForm(presets::SettingsLocator locate = {}) const;
    // A window on the fixture's settings file as the program named Vistaplan reads it:
    // its selection section is [Vistaplan].
    std::unique_ptr<TForm1> makeVistaplanForm() const;
    // A window made, shown and active, with the page "Cadrage" in front.
    std::unique_ptr<TForm1> showFramingPage() const;

    // The messages the error box showed, in order.
    QStringList errors;

    // A field's edit box; a framing page field's is null until that page is built.
    static QLineEdit *edit(const TForm1 &form, calc::Field field);
    // The page "Cadrage", and the same built as when it is first shown (with the page
    // "Nuit", so that every field has its edit box).
    static FramingPage &framingPage(const TForm1 &form);
    static FramingPage &builtFramingPage(const TForm1 &form);
    static QRadioButton *radio(const TForm1 &form, calc::Switch button);
    // The user replaces a field's text: key by key, or, for signs no key types (° and ′),
    // as a paste.
    static void type(QLineEdit *edit, const QString &keys);
    // What the window shows that writing its fields sets: every field's text, the
    // switches, the object mode and the object panel's captions, the lists and their
    // buttons.
    static QStringList shownState(const TForm1 &form);
    static const PresetControls &presetControls(const TForm1 &form, presets::Kind kind);
    // A control that the tables do not describe, by name; a missing one ends the test
    // run with its name.
    template <typename T> static T *find(const QWidget &form, QStringView name) {
        return qobject_cast<T *>(findControl(form, name));
    }

private:
    static QObject *findControl(const QWidget &form, QStringView name);

    QTemporaryDir m_dir;
    QString m_path;
};
