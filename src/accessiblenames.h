#pragma once

class QWidget;

namespace accessibility {

// Names every edit box, list and button of the main window for screen readers:
// a field says its caption and unit ("Diamètre (D) : mm"). Run again after the
// object panel is relabelled.
void updateNames(QWidget *form);

} // namespace accessibility
