#include "fakewindow.h"

#include <array>
#include <utility>

using calc::Field;
using calc::Switch;
using presets::Kind;

namespace {

const std::array<std::pair<Field, const char *>, 28> fieldNames = {{
    {Field::Edit111, "Edit111"}, {Field::Edit112, "Edit112"}, {Field::Edit113, "Edit113"},
    {Field::Edit114, "Edit114"}, {Field::Edit115, "Edit115"}, {Field::Edit116, "Edit116"},
    {Field::Edit121, "Edit121"}, {Field::Edit122, "Edit122"}, {Field::Edit123, "Edit123"},
    {Field::Edit124, "Edit124"}, {Field::Edit125, "Edit125"}, {Field::Edit126, "Edit126"},
    {Field::Edit211, "Edit211"}, {Field::Edit212, "Edit212"}, {Field::Edit213, "Edit213"},
    {Field::Edit214, "Edit214"}, {Field::Edit215, "Edit215"}, {Field::Edit221, "Edit221"},
    {Field::Edit222, "Edit222"}, {Field::Edit223, "Edit223"}, {Field::Edit224, "Edit224"},
    {Field::Edit225, "Edit225"}, {Field::Edit7, "Edit7"},     {Field::Edit8, "Edit8"},
    {Field::Edit9, "Edit9"},     {Field::Edit10, "Edit10"},   {Field::Edit11, "Edit11"},
    {Field::Edit12, "Edit12"},
}};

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

QString fieldLabel(Field field) {
    for (const auto &[f, name] : fieldNames) {
        if (f == field)
            return QString::fromLatin1(name);
    }
    return QString();
}

FakeWindow::FakeWindow() {
    const std::array<std::pair<Field, const char *>, 11> start = {{
        {Field::Edit111, "125"},
        {Field::Edit121, "1250"},
        {Field::Edit113, "25"},
        {Field::Edit211, "5,6"},
        {Field::Edit221, "5,6"},
        {Field::Edit212, "659"},
        {Field::Edit222, "494"},
        {Field::Edit214, "640"},
        {Field::Edit224, "480"},
        {Field::Edit7, "1800"},
        {Field::Edit9, "3476"},
    }};
    for (const auto &[field, text] : start)
        m_texts[field] = QString::fromLatin1(text);
    m_checked = {{Switch::RadioButton11, true},
                 {Switch::RadioButton12, false},
                 {Switch::RadioButton31, true},
                 {Switch::RadioButton32, false}};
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
    m_log << fieldLabel(field) + u'=' + text;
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
