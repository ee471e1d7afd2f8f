// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include "night/nightpage.h"
#include "widgets/errorbox.h"

#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

WindowFixture::WindowFixture()
    : m_path(m_dir.filePath(QStringLiteral("vistaplan.ini"))) {
    if (!m_dir.isValid())
        qFatal("no temporary folder for the settings file");
    errorbox::setPresenter([this](const QString &message) { errors << message; });
}

WindowFixture::~WindowFixture() {
    errorbox::setPresenter({});
}

void WindowFixture::reset() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    errors.clear();
    QFile::remove(m_path);
}

void WindowFixture::writeSettings(const QByteArray &content) const {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        qFatal("cannot write the test's settings file");
}

QByteArray WindowFixture::readSettings() const {
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<TForm1> WindowFixture::makeForm(presets::SettingsLocator locate) const {
    if (!locate) {
        locate = [path = m_path] {
            return presets::SettingsLocation{path, QStringLiteral("vistaplan")};
        };
    }
    return std::make_unique<TForm1>(locate);
}

std::unique_ptr<TForm1> WindowFixture::showFramingPage() const {
    auto form = makeForm();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    find<QTabWidget>(*form, u"PageControl2")->setCurrentWidget(&framingPage(*form));
    return form;
}

QLineEdit *WindowFixture::edit(const TForm1 &form, calc::Field field) {
    return form.fields().edit(field);
}

FramingPage &WindowFixture::framingPage(const TForm1 &form) {
    return *find<FramingPage>(form, u"TabSheet5");
}

FramingPage &WindowFixture::builtFramingPage(const TForm1 &form) {
    FramingPage &page = framingPage(form);
    page.build();
    // The night page too: every field of the table then has its edit box.
    find<NightPage>(form, u"TabSheet6")->build();
    return page;
}

QRadioButton *WindowFixture::radio(const TForm1 &form, calc::Switch button) {
    return form.fields().radio(button);
}

const PresetControls &WindowFixture::presetControls(const TForm1 &form, presets::Kind kind) {
    return form.fields().presetControls(kind);
}

QObject *WindowFixture::findControl(const QWidget &form, QStringView name) {
    QObject *control = form.findChild<QObject *>(name.toString());
    if (!control)
        qFatal("The main window has no control named %s", qPrintable(name.toString()));
    return control;
}
