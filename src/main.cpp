#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/vistaplan-32.png")));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
