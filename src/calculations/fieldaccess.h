#pragma once

#include <QString>

namespace calc {

// Every edit box of the main window that the recalculation reads or writes,
// named as the window names its controls.
// clang-format off
enum class Field {
    Edit111, Edit112, Edit113, Edit114, Edit115, Edit116,
    Edit121, Edit122, Edit123, Edit124, Edit125, Edit126,
    Edit211, Edit212, Edit213, Edit214, Edit215,
    Edit221, Edit222, Edit223, Edit224, Edit225,
    Edit7, Edit8, Edit9, Edit10, Edit11, Edit12,
};
// clang-format on
inline constexpr int fieldCount = 28;

// The control name of a field ("Edit111"), and the reverse lookup (false when unknown).
QString fieldName(Field field);
bool fieldFromName(QStringView name, Field *field);

// The two-state switches that the recalculation reads at each use.
enum class Switch { RadioButton11, RadioButton12, RadioButton31, RadioButton32 };

// What the recalculation sees of the window: field texts by name and the mode
// controls. The main window implements it over its widgets, tests over a map.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual QString text(Field field) const = 0;
    virtual void setText(Field field, const QString &text) = 0;
    virtual bool isChecked(Switch button) const = 0;
    // Item index of the object mode group: 0 planetary, 1 deep sky, -1 none.
    virtual int objectMode() const = 0;
};

} // namespace calc
