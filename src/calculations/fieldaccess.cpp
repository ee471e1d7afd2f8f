#include "fieldaccess.h"

#include <iterator>

namespace calc {

namespace {

// In the order of enum class Field.
constexpr const char *names[] = {
    "Edit111", "Edit112", "Edit113", "Edit114", "Edit115", "Edit116", "Edit121",
    "Edit122", "Edit123", "Edit124", "Edit125", "Edit126", "Edit211", "Edit212",
    "Edit213", "Edit214", "Edit215", "Edit221", "Edit222", "Edit223", "Edit224",
    "Edit225", "Edit7",   "Edit8",   "Edit9",   "Edit10",  "Edit11",  "Edit12",
};
static_assert(std::size(names) == fieldCount);

} // namespace

QString fieldName(Field field) {
    return QLatin1String(names[static_cast<int>(field)]);
}

bool fieldFromName(QStringView name, Field *field) {
    for (int i = 0; i < fieldCount; ++i) {
        if (name == QLatin1String(names[i])) {
            if (field)
                *field = static_cast<Field>(i);
            return true;
        }
    }
    return false;
}

} // namespace calc
