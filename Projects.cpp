/*
 * Starts Qt, prepares the application, shows the window and runs the event loop.
 */
#include "Toolkit.h"
#include "mainUnit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication(application);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
