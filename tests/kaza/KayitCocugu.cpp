// A child process for the crash-safety test: saves multi-line purchase documents in a loop,
// each in its own transaction, and says "tamam N" after each commit, until it is killed.
//   kayit_cocugu sqlite <file>
//   kayit_cocugu pg <host> <port> <user> <database>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

using namespace onm;

namespace {

// Document N has 2 + N % 3 lines: the test knows how many a whole document has.
int satirSayisi(int no) {
    return 2 + no % 3;
}

void belgeKaydet(const QSqlDatabase& db, KayitTamponu& tampon, Kaydedici& k) {
    Islem islem(db);
    // The supplier's card first, as a document's save locks it.
    cariKartiniKilitle(db, QStringLiteral("002"));
    const int no = EVRNOAL(db, QStringLiteral("K"), true).toInt();
    for (int satir = 0; satir < satirSayisi(no); ++satir) {
        tampon.sifirla();
        tampon.Tarih = QDate(2026, 12, 14);
        tampon.taraflariYaz({153, QStringLiteral("01"), QStringLiteral("S1")},
                            {320, QStringLiteral("01"), QStringLiteral("002")});
        tampon.Evrak_Kodu = 2;
        tampon.Evrak_No = QStringLiteral("K%1").arg(no);
        tampon.Tutar_Ytl = 10.0 + satir;
        tampon.Lot_No = QString();
        tampon.Giren1 = 1;
        k.STOKHEKLE();
    }
    islem.onayla();
    std::printf("tamam %d\n", no);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const QStringList a = uygulama.arguments();
    VeritabaniAdresi adres;
    if (a.size() == 3 && a[1] == QLatin1String("sqlite")) {
        adres = VeritabaniAdresi::gomulu(a[2]);
    } else if (a.size() == 6 && a[1] == QLatin1String("pg")) {
        adres = VeritabaniAdresi::sunucuda(a[5], a[2], a[3].toInt(), a[4]);
    } else {
        std::fprintf(stderr,
                     "kullanım: kayit_cocugu sqlite <dosya> | pg <sunucu> <port> "
                     "<kullanıcı> <veri tabanı>\n");
        return 2;
    }
    try {
        const QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        KayitTamponu tampon;
        Kaydedici k(db, tampon, QStringLiteral("001"));
        for (;;) {
            belgeKaydet(db, tampon, k);
        }
    } catch (const VeriHatasi& hata) {
        std::fprintf(stderr, "%d %s\n", hata.numara(), qPrintable(hata.ayrinti()));
        return 1;
    }
}
