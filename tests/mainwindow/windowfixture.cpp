// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include "night/nightpage.h"
#include "widgets/combobox.h"
#include "widgets/errorbox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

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

std::unique_ptr<TForm1> WindowFixture::makeVistaplanForm() const {
    return makeForm([path = m_path] {
        return presets::SettingsLocation{path, QStringLiteral("Vistaplan")};
    });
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

void WindowFixture::type(QLineEdit *edit, const QString &keys) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : keys)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(edit, keys);
    else
        edit->insert(keys);
}

QStringList WindowFixture::shownState(const TForm1 &form) {
    QStringList state;
    for (const calc::FieldInfo &row : calc::fieldTable)
        state << calc::fieldName(row.field) + u'=' + form.fields().text(row.field);
    for (const calc::SwitchInfo &row : calc::switchTable) {
        state << calc::switchName(row.button) + u'=' +
                     (form.fields().isChecked(row.button) ? u"checked"_s : u"unchecked"_s);
    }
    state << u"RadioGroup1="_s + QString::number(form.fields().objectMode());
    for (int label = 17; label <= 23; ++label) {
        const QString name = u"Label"_s + QString::number(label);
        state << name + u'=' + find<QLabel>(form, name)->text();
    }
    for (presets::Kind kind : presets::allKinds()) {
        const PresetControls &c = presetControls(form, kind);
        state << c.list->objectName() + u'=' + c.list->currentText() + u" | "_s +
                     c.list->items().join(u", "_s) + u" | "_s +
                     QString::number(c.save->isEnabled()) + QString::number(c.erase->isEnabled());
    }
    return state;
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
