/*
 * Sets up a company with stock for the transfer tests and reads back what a save left in the
 * tables. SetUp adds rights, a second warehouse and two cards on top of the invoice fixture. A
 * test then builds lines with satir, stores them through kaydet, and checks the outcome with
 * kayitlar, miktar or sayi. Those three query the company database directly, so they see the
 * stored rows and not the state of the DepoAktarimi object.
 */
#include "stocktools/AktarimOrtami.h"

#include "admin/ParametreIslemleri.h"
#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "stocktools/HaneYazma.h"

namespace onm::test {

void AktarimTesti::SetUp() {
    FaturaTesti::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be checked
    // here before anything is written to the company.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    for (const char* anahtar : {"DEPOAKTARIMI", "TOPLUFIYATLANDIRMA", "SILINENKAYITLAR"}) {
        hak(QString::fromLatin1(anahtar), 1, 1);
    }
    calistir(sirket(), QStringLiteral("INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) "
                                      "VALUES ('02', 'Şube', 153, 0, 0)"));
    stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 50, QStringLiteral("Koli"), 12,
         QStringLiteral("869"));
    stok(2, QStringLiteral("K2"), QStringLiteral("Kablo"), 10);
}

AktarimSatiri AktarimTesti::satir(const QString& sid, const QString& miktar, const QString& birim,
                                  const QString& depo1, const QString& depo2,
                                  const QString& tarih) {
    AktarimSatiri s;
    s.tarih = tarih;
    s.sid = sid;
    // Any id other than "0001" gets the name Kablo; a test with a third card must set stokAdi
    // itself.
    s.stokAdi = sid == QLatin1String("0001") ? QStringLiteral("Lamba") : QStringLiteral("Kablo");
    s.depo1 = depo1;
    s.depo1Metni = depo1 + QStringLiteral("   ");
    s.depo2 = depo2;
    s.depo2Metni = depo2 + QStringLiteral("   ");
    s.miktar = miktar;
    s.birim = birim;
    return s;
}

QString AktarimTesti::kaydet(DepoAktarimi& fis) {
    return depoAktarimiKaydet(sirket(), fis).value_or(QString());
}

QStringList AktarimTesti::kayitlar(const QString& no) const {
    // The inner join gives one line per Stok_H row, so a Kayit row without stock movement does not
    // appear at all.
    Sorgu s(sirket(),
            QStringLiteral("SELECT k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                           "k.Evrak_Kodu, s.Depo_Kodu, s.Giren1, s.Giren2, s.Cikan1, s.Cikan2, "
                           "s.Birim1, s.Birim2, s.Lot_No, s.KDV, s.Aciklama1, k.Tarih FROM Kayit "
                           "k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                           "k.Sil = 0 ORDER BY k.Kayit_No"),
            {no});
    s.calistir();
    QStringList l;
    // Twelve significant digits drop trailing zeros and floating-point noise: 3.0 reads "3" and
    // 0.1 + 0.2 reads "0.3".
    const auto n = [&](int i) { return QString::number(s.deger(i).toDouble(), 'g', 12); };
    while (s.sonraki()) {
        // Each arg call fills the lowest markers still left, here 1-9, then 10-18, then 19, so the
        // arguments must keep the column order of the SELECT.
        l << QStringLiteral(
                 "%1:%2/%3/%4>%5/%6/%7 t%8 d%9 g%10/%11 c%12/%13 %14/%15 lot%16 kdv%17 "
                 "%18 %19")
                 .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                      s.deger(3).toString(), s.deger(4).toString(), s.deger(5).toString(),
                      s.deger(6).toString(), s.deger(7).toString(), s.deger(8).toString())
                 .arg(n(9), n(10), n(11), n(12), s.deger(13).toString(), s.deger(14).toString(),
                      s.deger(15).toString(), n(16), s.deger(17).toString())
                 .arg(s.deger(18).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    return l;
}

double AktarimTesti::miktar(const QString& sid, const QString& depo) const {
    // Incoming less outgoing: 3 moved from 01 to 02 count as -3 in 01, 3 in 02 and 0 overall. The
    // warehouse is bound twice because an empty or null one switches the filter off; no rows give
    // 0.
    return tekDeger(sirket(),
                    QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) FROM Stok_H s "
                                   "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                   "s.Stok_Kodu = ? AND (COALESCE(?, '') = '' OR s.Depo_Kodu = ?)"),
                    {sid, depo, depo})
        .toDouble();
}

void AktarimTesti::haneYaz(int sutun, int hane) {
    hak(SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(sutun, hane);
}

int AktarimTesti::sayi(const QString& sql) const {
    return tekDeger(sirket(), sql).toInt();
}

}  // namespace onm::test
