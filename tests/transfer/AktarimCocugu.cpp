// A child process for the transfer's crash test: runs one transfer with every box ticked and,
// at each progress report, says "ilerleme" and waits for a line on its input before it goes
// on; says "tamam" after the commit and waits to be killed.
//   aktarim_cocugu sqlite <source file> <target file>
//   aktarim_cocugu pg <host> <port> <user> <source database> <target database>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "transfer/company/VeriAktarimi.h"

using namespace onm;

namespace {

void bekle() {
    std::string satir;
    if (!std::getline(std::cin, satir)) {
        std::exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const QStringList a = uygulama.arguments();
    VeritabaniAdresi kaynak, hedef;
    if (a.size() == 4 && a[1] == QLatin1String("sqlite")) {
        kaynak = VeritabaniAdresi::gomulu(a[2]);
        hedef = VeritabaniAdresi::gomulu(a[3]);
    } else if (a.size() == 7 && a[1] == QLatin1String("pg")) {
        kaynak = VeritabaniAdresi::sunucuda(a[5], a[2], a[3].toInt(), a[4]);
        hedef = VeritabaniAdresi::sunucuda(a[6], a[2], a[3].toInt(), a[4]);
    } else {
        std::fprintf(stderr,
                     "kullanım: aktarim_cocugu sqlite <kaynak> <hedef> | pg <sunucu> "
                     "<port> <kullanıcı> <kaynak> <hedef>\n");
        return 2;
    }
    const AktarimSecimi hepsi = AktarimSecimi::hepsi();
    try {
        aktarimiCalistir(kaynak, hedef, hepsi, QDate(2024, 1, 1), QStringLiteral("001"),
                         [](const AktarimIlerlemesi&) {
                             std::printf("ilerleme\n");
                             std::fflush(stdout);
                             bekle();
                         });
    } catch (const VeriHatasi& hata) {
        std::fprintf(stderr, "%d %s\n", hata.numara(), qPrintable(hata.ayrinti()));
        return 1;
    }
    std::printf("tamam\n");
    std::fflush(stdout);
    for (;;) {
        bekle();
    }
}
