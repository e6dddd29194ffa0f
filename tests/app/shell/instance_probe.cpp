// A second start in miniature: claims the single instance in the given runtime folder with the remaining
// arguments. Exits 0 when they were handed to a running instance, 3 when it became the running one.
#include "SingleInstance.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    SingleInstance instance(arguments.at(1));
    return instance.claim(arguments.mid(2)) ? 3 : 0;
}
