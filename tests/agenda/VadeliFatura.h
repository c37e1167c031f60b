#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <optional>

#include "core/KayitTamponu.h"
#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

// An invoice with a term through the invoice engine, as the invoice window saves it: one line of
// the service card "H1" (made when the company has none) without VAT, so the amount is the
// total. A sales invoice books the account on 120, a purchase on 320, whatever its card says.
// The refusal, or nothing when it was saved.
inline std::optional<QString> vadeliFaturaYaz(const QSqlDatabase& db, const QString& tur,
                                              const HesapUclusu& hesap, const QString& unvan,
                                              const QDate& tarih, const QDate& vade,
                                              const QString& no, const QString& tutar) {
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Stok_Tanim WHERE SID2 = 'H1'")).isValid()) {
        calistir(db, QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Stok_Grubu, Birim1, KDV, A_Hs, Sil) VALUES (9001, 'H1', "
                                    "'H1', 'Hizmet', '01', 'Adet', 0, 0, 0)"));
    }
    EvrakModeli m;
    m.baslik.tur = tur;
    m.baslik.evrakNo = no;
    m.baslik.unvan = unvan;
    m.baslik.anaHesap = QString::number(hesap.ana);
    m.baslik.grup = hesap.grup;
    m.baslik.hesap = hesap.hesap;
    m.baslik.tarih = tarih;
    m.baslik.vade = vade;
    m.baslik.usdKuru = *Ondalik::oku(QStringLiteral("1"));
    m.baslik.euroKuru = *Ondalik::oku(QStringLiteral("1"));
    EvrakKalemi k;
    k.sid = k.stokKodu = QStringLiteral("H1");
    k.stokAdi = QStringLiteral("Hizmet");
    k.miktar = *Ondalik::oku(QStringLiteral("1"));
    k.birim = QStringLiteral("Adet");
    k.birimFiyat = *Ondalik::oku(tutar);
    k.kdvOrani = *Ondalik::oku(QStringLiteral("0"));
    k.tutar = *Ondalik::oku(tutar);
    k.depo = VarsayilanDepo;
    m.kalemleriYukle({k});
    return faturaKaydet(db, m, QStringLiteral("001"));
}

}  // namespace onm::test
