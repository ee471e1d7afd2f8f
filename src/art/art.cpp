#include "art.h"

#include "delete.xpm"
#include "save.xpm"
#include "vistaplan-32.xpm"

namespace art {

QPixmap programIcon() {
    return QPixmap(xpm_vistaplan_32);
}

QPixmap saveGlyph() {
    return QPixmap(xpm_save);
}

QPixmap deleteGlyph() {
    return QPixmap(xpm_delete);
}

} // namespace art
