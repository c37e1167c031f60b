/*
 * Seeds a test database with accounts, stock cards, depots and a salesman, writes invoices into
 * it, and drives the invoice window to load one by number. SetUp must have run first, because the
 * postings in kaydet use fixed codes that refer to those seeded rows. kaydet pushes one shared
 * record buffer through the ledger writer posting by posting, then adds the rows kept outside the
 * ledger and confirms the whole transaction. numarayla then enters the number of an invoice in the
 * window.
 */
#include "documents/FaturaYuklemeOrtami.h"

#include <QLineEdit>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "documents/BelgeBagi.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void FaturaYuklemeTesti::SetUp() {
    FaturaTesti::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before any row is inserted.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
    hesap(QStringLiteral("002"), QStringLiteral("Deniz AŞ"));
    // Changing the 12 here also means changing the factor kaydet uses to turn second units into
    // first units.
    stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 120, QStringLiteral("Koli"), 12);
    stok(2, QStringLiteral("B2"), QStringLiteral("Kablo"), 10);
    calistir(sirket(), QStringLiteral("INSERT INTO Depo (Depo_Kodu, Depo_Adi, Tur, Sil) VALUES "
                                      "('01', 'Genel', 0, 0), ('02', 'Şube', 0, 1)"));
    calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Hesap_Adi, Hesap_Tur) VALUES (792, '01', '005', "
                                      "'Ali Satıcı', 'P')"));
}

QStringList FaturaYuklemeTesti::kaydet(const YazilanFatura& f) {
    const QSqlDatabase db = sirket();
    Islem islem(db);
    test::kartlariKilitle(db);
    KayitTamponu t;
    Kaydedici k(db, t, QStringLiteral("001"));
    // Item codes 2 and 12 take goods out: 120 against 600, quantities in Cikan. Any other code
    // brings them in: 153 against 320, quantities in Giren.
    const bool cikis = f.kalemKodu == 2 || f.kalemKodu == 12;
    // The buffer is reused, so this runs before each posting and clears the price, discount, VAT
    // and cost link left by the previous one.
    auto baslik = [&](int islemKod) {
        t.Tarih = f.tarih;
        t.Evrak_Kodu = f.evrakKodu;
        t.Evrak_No = f.no;
        t.islem_Kod = islemKod;
        t.Aciklama = f.aciklama;
        t.islem_Dvz = f.para;
        t.Doviz_Kuru = f.kur;
        t.Vade =
            f.vade.isValid() ? f.vade.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        t.iskonto_Oran = 0;
        t.iskonto = 0;
        t.Alis_Kyt_No = 0;
        t.B_Fiyat = 0;
        t.KDV = 0;
    };
    QStringList nolar;
    double kdvToplam = 0;
    for (const YazilanKalem& y : f.kalemler) {
        QVariant maliyetNo = 0;
        // The cost posting goes first because the stock line stores its record number in
        // Alis_Kyt_No. A cost of 0 is still posted; a negative one leaves the link at 0.
        if (y.maliyet >= 0) {
            baslik(f.kalemKodu == 2 ? 4 : 11);
            t.B_Hs = 621;
            t.B_Gr = QStringLiteral("01");
            t.B_MID = y.sid;
            t.A_Hs = 153;
            t.A_Gr = QStringLiteral("01");
            t.A_MID = y.sid;
            t.Tutar_Ytl = y.maliyet;
            k.CARIHEKLE();
            maliyetNo = t.SonKayitNo;
        }
        baslik(f.kalemKodu);
        // The account on the side the type names; the card on the other.
        const QString hesap =
            f.evrakKodu == 2 || f.evrakKodu == 3 ? QStringLiteral("002") : QStringLiteral("001");
        t.B_Hs = cikis ? 120 : 153;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = cikis ? hesap : y.sid;
        t.A_Hs = static_cast<qint16>(cikis ? 600 : 320);
        t.A_Gr = QStringLiteral("01");
        t.A_MID = cikis ? y.sid : hesap;
        // The price applies to the second unit when miktar2 is set: 2 at 100 less 20 gives 180.
        // iskOran is only recorded, never applied.
        const double tutar = (y.miktar2 != 0 ? y.miktar2 : y.miktar) * y.fiyat - y.isk;
        t.Tutar_Ytl = tutar;
        t.B_Fiyat = y.fiyat;
        t.iskonto_Oran = y.iskOran;
        t.iskonto = y.isk;
        t.Alis_Kyt_No = maliyetNo;
        t.KDV = y.kdv;
        t.Lot_No = y.lot;
        t.Stok_Kodu = y.sid;
        // With miktar2 at 2 the line moves 24 first units, and miktar is ignored.
        const double birinci = y.miktar2 != 0 ? y.miktar2 * 12 : y.miktar;
        t.Giren1 = cikis ? 0 : birinci;
        t.Cikan1 = cikis ? birinci : 0;
        t.Giren2 = cikis ? 0 : y.miktar2;
        t.Cikan2 = cikis ? y.miktar2 : 0;
        t.Birim1 = QStringLiteral("Adet");
        t.Birim2 = y.miktar2 != 0 ? QStringLiteral("Koli") : QString();
        t.Aciklama1 = y.aciklama;
        t.Depo_Kodu = y.depo;
        k.STOKHEKLE();
        // Taken right after the stock posting, so cost, VAT and commission numbers stay out of the
        // result.
        nolar << t.SonKayitNo.toString();
        kdvToplam += tutar * y.kdv / 100;
    }
    if (f.kdvKaydi) {
        baslik(f.kdvKodu);
        t.B_Hs = cikis ? 120 : 191;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = cikis ? QStringLiteral("001") : QStringLiteral("001");
        t.A_Hs = static_cast<qint16>(cikis ? 391 : 320);
        t.A_Gr = QStringLiteral("01");
        t.A_MID = QStringLiteral("001");
        // One posting carries the VAT of all lines: 180 at 18 and 100 at 8 give 32.4 + 8 = 40.4.
        t.Tutar_Ytl = kdvToplam;
        k.CARIHEKLE();
    }
    // Only whether plasiyer is empty matters; the posting always uses account 005 and the amount
    // 5.
    if (!f.plasiyer.isEmpty()) {
        baslik(55);
        t.Evrak_No = QStringLiteral("PL") + f.no;
        t.Evrak_Kodu = 25;
        t.B_Hs = 770;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = QStringLiteral("001");
        t.A_Hs = 792;
        t.A_Gr = QStringLiteral("01");
        t.A_MID = QStringLiteral("005");
        t.Tutar_Ytl = 5;
        k.CARIHEKLE();
        // Tied to its invoice as the invoice's save ties it.
        kaydiBagla(db, KomisyonBagi, t.SonKayitNo.toString(), f.no, f.evrakKodu);
    }
    calistir(
        db,
        QStringLiteral("INSERT INTO Fatura (Evrak_No, Kdv_Dahil, Genel_Toplam_Isk, Toplam_Isk, "
                       "Isk_BrmFyt) VALUES (?, ?, ?, ?, ?)"),
        {f.no, f.kdvDahil, f.genelIskonto, f.toplamIsk, f.iskBrmFyt});
    if (f.taksit) {
        calistir(db,
                 QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, MID1, "
                                "Grup_Kodu, Sil) VALUES (?, ?, 1, '001', '01', 0)"),
                 {f.no, f.evrakKodu});
    }
    islem.onayla();
    return nolar;
}

// Enter comes last, once both boxes hold the number. Here f is the fixture's window, not an
// invoice as in kaydet.
void FaturaYuklemeTesti::numarayla(const QString& no) {
    f->TxtFtr->setText(no);
    yaz(f->TxtFtrNo, no);
    enter(f->TxtFtrNo);
}

}  // namespace onm::test
