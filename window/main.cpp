#include "window/application.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vorlind::setUpApplication(application);
    vorlind::Form1 form;
    form.show();
    return QApplication::exec();
}
