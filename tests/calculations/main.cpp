#include <QCoreApplication>

int runNumberTextTests(int argc, char **argv);
int runRecalculationTests(int argc, char **argv);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int failures = runNumberTextTests(argc, argv);
    failures += runRecalculationTests(argc, argv);
    return failures;
}
