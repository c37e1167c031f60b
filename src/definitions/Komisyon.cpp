/*
 * Computes a salesman's commission on document lines and reads the salesmen and rates it rests on.
 * The arithmetic works on plain lists without a database; plasiyerOranlari fills the rate list in
 * ID order, which matters because the first rate of a group decides. plasiyerBul turns a picked
 * key or a typed name into the account triple by which rates are looked up.
 */
#include "definitions/Komisyon.h"

#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"

namespace onm {

double kalemKomisyonu(const KomisyonKalemi& kalem, const QList<KomisyonOrani>& oranlar) {
    for (const KomisyonOrani& o : oranlar) {
        // Blanks around the code are ignored on both sides, so "01 " matches "01".
        if (o.stokGrubu.trimmed() == kalem.stokGrubu.trimmed()) {
            // The first match ends the search even when its rate is empty; a later rate of the
            // group is not tried. An amount of 200 at rate 5 gives 200 * 5 / 100 = 10.
            return o.oran ? kalem.tutar * *o.oran / 100.0 : 0.0;
        }
    }
    return 0.0;
}

double KOMISYONHESAPLA(const QList<KomisyonKalemi>& kalemler, const QList<KomisyonOrani>& oranlar) {
    double toplam = 0;
    for (const KomisyonKalemi& k : kalemler) {
        toplam += kalemKomisyonu(k, oranlar);
    }
    return toplam;
}

QList<KomisyonOrani> plasiyerOranlari(const QSqlDatabase& db, const PlasiyerHesabi& p) {
    // EXISTS rather than a join: a rate comes back once even if several Gruplar rows carry its
    // code.
    Sorgu s(db,
            QStringLiteral("SELECT p.Stok_Grubu, p.Oran FROM Plasiyer p WHERE p.Sil = 0 AND "
                           "p.A_Hs = ? AND p.Grup_Kodu = ? AND p.Hesap_Kodu = ? AND "
                           "EXISTS (SELECT 1 FROM Gruplar g WHERE g.Grup = p.Stok_Grubu AND "
                           "g.Ana_Hs IN (150,152,153,157)) ORDER BY p.ID"),
            {p.anaHs, p.grup, p.hesap});
    s.calistir();
    QList<KomisyonOrani> oranlar;
    while (s.sonraki()) {
        const QVariant oran = s.deger(1);
        oranlar.append({s.deger(0).toString(),
                        oran.isNull() ? std::nullopt : std::optional<double>(oran.toDouble())});
    }
    return oranlar;
}

QList<PlasiyerAdi> plasiyerler(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs "
                           "WHERE Ana_Hs IN (?, ?) AND Hesap_Adi IS NOT NULL ORDER BY ID"),
            {AnaHesapKodu::Personel_Hesaplari, AnaHesapKodu::Plasiyer_Hesaplari});
    s.calistir();
    QList<PlasiyerAdi> liste;
    while (s.sonraki()) {
        liste.append({{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString()},
                      s.deger(3).toString()});
    }
    return liste;
}

BelgePlasiyeri plasiyerBul(const QSqlDatabase& db, const QString& ad,
                           const std::optional<PlasiyerHesabi>& hesap) {
    BelgePlasiyeri s;
    if (!hesap && ad.isEmpty()) {
        return s;
    }
    int ayniAdli = 0;
    for (const PlasiyerAdi& p : plasiyerler(db)) {
        // A key takes precedence and the name is then ignored, so a key that matches nobody does
        // not fall back to the name.
        if (hesap) {
            if (p.hesap == *hesap) {
                s.hesap = p.hesap;
                return s;
            }
        } else if (p.ad == ad && ++ayniAdli == 1) {
            s.hesap = p.hesap;
        }
    }
    // The first namesake was stored provisionally while the loop went on counting. With two of
    // them ayniAdli is 2, so that account is withdrawn and the name reported as ambiguous.
    if (ayniAdli > 1) {
        s.hesap.reset();
        s.belirsiz = true;
    }
    return s;
}

}  // namespace onm
