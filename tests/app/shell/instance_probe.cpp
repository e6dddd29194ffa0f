// A second start in miniature: claims the single instance in the given socket folder with the remaining
// arguments. Exits 0 when they were handed to a running instance, 3 when it became the running one, and 1, with
// the reason on its error output, when they were refused.
#include "SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    SingleInstance instance(arguments.at(1));
    const SingleInstance::Claim claim = instance.claim(arguments.mid(2));
    switch (claim.outcome) {
    case SingleInstance::Claim::Outcome::forwarded:
        return 0;
    case SingleInstance::Claim::Outcome::running:
        return 3;
    case SingleInstance::Claim::Outcome::refused:
        std::fprintf(stderr, "%s\n", qPrintable(claim.refusal));
        return 1;
    }
    return 2;
}
