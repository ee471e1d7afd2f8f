#include "fieldtexts.h"

namespace calc {

FieldTexts FieldTexts::startUp() {
    FieldTexts fields;
    const std::pair<Field, const char *> inputs[] = {
        {Field::Edit111, "125"}, {Field::Edit121, "1250"}, {Field::Edit113, "25"},
        {Field::Edit211, "5,6"}, {Field::Edit221, "5,6"},  {Field::Edit212, "659"},
        {Field::Edit222, "494"}, {Field::Edit214, "640"},  {Field::Edit224, "480"},
        {Field::Edit7, "1800"},  {Field::Edit9, "3476"},
    };
    for (const auto &[field, text] : inputs)
        fields.setText(field, QLatin1String(text));
    fields.setChecked(Switch::RadioButton11, true);
    fields.setChecked(Switch::RadioButton31, true);
    return fields;
}

QString FieldTexts::text(Field field) const {
    return m_texts[static_cast<int>(field)];
}

void FieldTexts::setText(Field field, const QString &text) {
    m_texts[static_cast<int>(field)] = text;
}

bool FieldTexts::isChecked(Switch button) const {
    return m_checked[static_cast<int>(button)];
}

int FieldTexts::objectMode() const {
    return m_objectMode;
}

// Radio buttons come in pairs: checking one unchecks its partner, as in the window.
void FieldTexts::setChecked(Switch button, bool checked) {
    const int index = static_cast<int>(button);
    m_checked[index] = checked;
    if (checked)
        m_checked[index ^ 1] = false;
}

void FieldTexts::setObjectMode(int index) {
    m_objectMode = index;
}

} // namespace calc
