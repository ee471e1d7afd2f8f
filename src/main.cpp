#include "Unit1.h"
#include "art.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    QApplication::setWindowIcon(art::programIcon());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
