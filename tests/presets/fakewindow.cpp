#include "fakewindow.h"

#include "fieldtexts.h"

#include <array>
#include <utility>

using calc::Field;
using calc::Switch;
using presets::Kind;

namespace {

Switch partner(Switch button) {
    switch (button) {
    case Switch::RadioButton11:
        return Switch::RadioButton12;
    case Switch::RadioButton12:
        return Switch::RadioButton11;
    case Switch::RadioButton31:
        return Switch::RadioButton32;
    case Switch::RadioButton32:
        break;
    }
    return Switch::RadioButton31;
}

QString switchName(Switch button) {
    switch (button) {
    case Switch::RadioButton11:
        return QStringLiteral("RadioButton11");
    case Switch::RadioButton12:
        return QStringLiteral("RadioButton12");
    case Switch::RadioButton31:
        return QStringLiteral("RadioButton31");
    case Switch::RadioButton32:
        break;
    }
    return QStringLiteral("RadioButton32");
}

} // namespace

// The window as it is built: the same start texts and modes as the engine's own.
FakeWindow::FakeWindow() {
    const calc::FieldTexts start = calc::FieldTexts::startUp();
    for (int i = 0; i < calc::fieldCount; ++i)
        m_texts[Field(i)] = start.text(Field(i));
    for (Switch s : {Switch::RadioButton11, Switch::RadioButton12, Switch::RadioButton31,
                     Switch::RadioButton32})
        m_checked[s] = start.isChecked(s);
    for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object}) {
        m_saveEnabled[kind] = true;
        m_deleteEnabled[kind] = true;
    }
}

bool FakeWindow::isInput(Field field) const {
    switch (field) {
    case Field::Edit121:
        return m_checked.value(Switch::RadioButton11);
    case Field::Edit122:
        return m_checked.value(Switch::RadioButton12);
    case Field::Edit7:
        return m_checked.value(Switch::RadioButton31);
    case Field::Edit8:
        return m_checked.value(Switch::RadioButton32);
    case Field::Edit111:
    case Field::Edit113:
    case Field::Edit211:
    case Field::Edit212:
    case Field::Edit221:
    case Field::Edit222:
    case Field::Edit214:
    case Field::Edit224:
    case Field::Edit9:
        return true;
    default:
        return false;
    }
}

QString FakeWindow::text(Field field) const {
    return m_texts.value(field);
}

void FakeWindow::setText(Field field, const QString &text) {
    if (m_texts.value(field) == text)
        return;
    m_texts[field] = text;
    m_log << calc::fieldName(field) + u'=' + text;
    if (isInput(field))
        m_log << QStringLiteral("EditChange");
}

bool FakeWindow::isChecked(Switch button) const {
    return m_checked.value(button);
}

int FakeWindow::objectMode() const {
    return m_objectMode;
}

void FakeWindow::setChecked(Switch button, bool checked) {
    if (m_checked.value(button) == checked)
        return;
    m_checked[button] = checked;
    if (!checked)
        return;
    m_checked[partner(button)] = false;
    const bool focal = button == Switch::RadioButton11 || button == Switch::RadioButton12;
    m_log << switchName(button)
          << (focal ? QStringLiteral("RadioButton11Click") : QStringLiteral("RadioButtonClick"));
}

void FakeWindow::setObjectMode(int index) {
    if (m_objectMode == index)
        return;
    m_objectMode = index;
    m_log << QStringLiteral("RadioGroup1=%1").arg(index);
    objectModeClick();
}

void FakeWindow::objectModeClick() {
    m_log << QStringLiteral("RadioGroup1Click") << QStringLiteral("EditChange");
}

QString FakeWindow::listText(Kind kind) const {
    return m_listTexts.value(kind);
}

void FakeWindow::setListText(Kind kind, const QString &text) {
    m_listTexts[kind] = text;
}

QStringList FakeWindow::listEntries(Kind kind) const {
    return m_entries.value(kind);
}

void FakeWindow::setListEntries(Kind kind, const QStringList &names) {
    QStringList sorted = names;
    sorted.sort();
    m_entries[kind] = sorted;
}

void FakeWindow::setSaveEnabled(Kind kind, bool enabled) {
    m_saveEnabled[kind] = enabled;
}

void FakeWindow::setDeleteEnabled(Kind kind, bool enabled) {
    m_deleteEnabled[kind] = enabled;
}

QStringList FakeWindow::takeLog() {
    return std::exchange(m_log, {});
}
