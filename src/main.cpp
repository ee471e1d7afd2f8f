#include "Unit1.h"
#include "art.h"
#include "language.h"
#include "presetexchangeui.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    QApplication::setWindowIcon(art::programIcon());
    language::install(language::forUser());
    TForm1 Form1;
    // A first start, with no settings file yet, offers the starter set once.
    Form1.findChild<PresetExchangeUi *>()->offerStarterSetAtFirstStart();
    Form1.show();
    return QApplication::exec();
}
