#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

#include "core/Surum.h"
#include "definitions/EVRAKBAS.h"
#include "definitions/EvrakBaslangic.h"
#include "definitions/EvrakTanimlari.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/PencereOrtami.h"
#include "definitions/TanimFormu.h"
#include "ortak/BaskaKullanici.h"
#include "platform/widgets/Pencere.h"

// Texts shown as text in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace onm {
namespace {

// A definition window that saves a clicked row again: the row made by the window's engine,
// another user's rename and delete by that engine on a connection of its own, how the row
// reads back (name|deleted, "" when gone) and the window's name box and save button.
struct TanimPenceresi {
    const char* pencere;
    const char* adKutusu;
    const char* kaydet;
    std::function<QString(const QSqlDatabase&)> hazirla;
    std::function<void(const QSqlDatabase&, const QString&)> yenidenAdlandir;
    std::function<void(const QSqlDatabase&, const QString&)> sil;
    const char* durumSql;
    const char* ilkDurum;
    const char* silinenDurum;
};

const QString BaskaAd = QStringLiteral("B'nin adı");

// The version of a row as another user's window loads it with its list.
QString yukle(const QSqlDatabase& db, const char* tablo, const char* anahtar, const QString& k) {
    return tanimSurumleri(db, QString::fromLatin1(tablo), QString::fromLatin1(anahtar)).value(k);
}

TanimPenceresi kodlu(const char* pencere, const char* adKutusu, KodluTur tur, const char* ad,
                     const char* hesap, const char* durumSql, const char* ilk,
                     const char* silinen) {
    const QString tablo = kodluTablo(tur);
    const auto satir = [tur](const QSqlDatabase& db, const QString& id) {
        for (const QStringList& s : kodluListe(db, tur)) {
            if (s.value(0) == id) {
                return s;
            }
        }
        return QStringList();
    };
    return {
        pencere,
        adKutusu,
        "KAYDET",
        [tur, ad, hesap](const QSqlDatabase& db) {
            return QString::number(
                kodluKaydet(db, tur, {{}, {}, QString::fromUtf8(ad), QString::fromUtf8(hesap), {}})
                    .id);
        },
        [tur, tablo, satir](const QSqlDatabase& db, const QString& id) {
            const QStringList s = satir(db, id);
            const TanimSonucu r =
                kodluKaydet(db, tur,
                            {id, s.value(1), BaskaAd, s.value(3),
                             tanimSurumleri(db, tablo, QStringLiteral("ID")).value(id)});
            ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
        },
        [tur, tablo, satir](const QSqlDatabase& db, const QString& id) {
            const TanimSonucu r =
                kodluSil(db, tur, satir(db, id).value(1), id,
                         tanimSurumleri(db, tablo, QStringLiteral("ID")).value(id));
            ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
        },
        durumSql,
        ilk,
        silinen};
}

std::vector<TanimPenceresi> pencereler() {
    std::vector<TanimPenceresi> l{
        kodlu("CARIGRUPLARI", "TxtGrpAd", KodluTur::CariGrubu, "Bayiler", "120   Alıcılar",
              "SELECT Grupadi || '|' || Sil FROM Gruplar WHERE ID = ?", "Bayiler|0", "Bayiler|1"),
        kodlu("STOKGRUPLARI", "TxtGrpAd", KodluTur::StokGrubu, "Hırdavat", "153   Ticari Mallar",
              "SELECT Grupadi || '|' || Sil FROM Gruplar WHERE ID = ?", "Hırdavat|0", "Hırdavat|1"),
        kodlu("DEPOTANIMLARI", "TxtDpAd", KodluTur::Depo, "Şube", "153   Ticari Mallar",
              "SELECT Depo_Adi || '|' || Sil FROM Depo WHERE ID = ?", "Şube|0", "Şube|1"),
    };
    const auto islem = [](const QString& kod, const QString& ad, const QString& surum) {
        return IslemTanimi{kod,
                           ad,
                           QStringLiteral("770"),
                           QStringLiteral("100"),
                           QStringLiteral("Kasa/Cari"),
                           QStringLiteral("Gider"),
                           {},
                           QStringLiteral("10 - Tediye Makbuzu"),
                           surum};
    };
    l.push_back({"ISLEMTANIM", "TxtIslm", "StyleButon1",
                 [islem](const QSqlDatabase& db) {
                     return islemKaydet(db, islem({}, QStringLiteral("Kira"), {})).kod;
                 },
                 [islem](const QSqlDatabase& db, const QString& kod) {
                     const TanimSonucu r =
                         islemKaydet(db, islem(kod, BaskaAd, yukle(db, "islem", "islem_Kod", kod)));
                     ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
                 },
                 [](const QSqlDatabase& db, const QString& kod) {
                     ASSERT_TRUE(islemSil(db, kod, yukle(db, "islem", "islem_Kod", kod)).tamam());
                 },
                 "SELECT islem || '|' || Sil FROM islem WHERE islem_Kod = ?", "Kira|0", "Kira|1"});
    l.push_back({"EVRAKTANIM", "TxtAd", "KAYDET",
                 [](const QSqlDatabase& db) {
                     return evrakKaydet(db, {}, QStringLiteral("Masraf Fişi")).kod;
                 },
                 [](const QSqlDatabase& db, const QString& kod) {
                     const TanimSonucu r =
                         evrakKaydet(db, kod, BaskaAd, yukle(db, "Evrak_Turu", "Evrak_Kodu", kod));
                     ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
                 },
                 [](const QSqlDatabase& db, const QString& kod) {
                     ASSERT_TRUE(
                         evrakSil(db, kod, yukle(db, "Evrak_Turu", "Evrak_Kodu", kod)).tamam());
                 },
                 "SELECT Aciklama FROM Evrak_Turu WHERE Evrak_Kodu = ?", "Masraf Fişi", ""});
    return l;
}

class BayatTanimTesti : public test::TanimPencereTesti {
  protected:
    // The window opened on its list, its row of that key clicked.
    TanimFormu* acVeSec(const TanimPenceresi& t, const QString& anahtar) {
        auto* p = ac<TanimFormu>(QString::fromLatin1(t.pencere));
        EXPECT_NE(p, nullptr);
        if (p != nullptr) {
            sec(p, anahtar);
        }
        return p;
    }
    void sec(TanimFormu* p, const QString& anahtar) {
        for (int r = 0; r < p->satirlar().size(); ++r) {
            if (p->satirlar()[r].value(0) == anahtar) {
                hucreTikla(p->GRID1, r, 1);
                return;
            }
        }
        ADD_FAILURE() << "no row " << anahtar.toStdString();
    }
    // The name typed over and saved by a click, as a user does.
    void adiKaydet(TanimFormu* p, const TanimPenceresi& t, const QString& ad) {
        auto* kutu = p->findChild<QLineEdit*>(QString::fromLatin1(t.adKutusu));
        ASSERT_NE(kutu, nullptr);
        kutu->clear();
        yaz(kutu, ad);
        tikla(p->findChild<QAbstractButton*>(QString::fromLatin1(t.kaydet)));
    }
    QString durum(const TanimPenceresi& t, const QString& anahtar) {
        return deger(QString::fromLatin1(t.durumSql), {anahtar}).toString();
    }
};

// Each window's row clicked; meanwhile another user renames or deletes it. The first user's
// save is refused with the system's message and writes nothing; the list is read again, and
// the row clicked anew is saved over the other user's name.
TEST_P(BayatTanimTesti, ARowAnotherUserChangedOrDeletedIsNotSavedOver) {
    for (const TanimPenceresi& t : pencereler()) {
        for (const bool silinir : {false, true}) {
            SCOPED_TRACE(std::string(t.pencere) + (silinir ? " deleted" : " renamed"));
            const QString anahtar = t.hazirla(db());
            ASSERT_EQ(durum(t, anahtar), QString::fromUtf8(t.ilkDurum));
            TanimFormu* p = acVeSec(t, anahtar);
            ASSERT_NE(p, nullptr);
            test::baskaKullanici([&](const QSqlDatabase& ikinci) {
                silinir ? t.sil(ikinci, anahtar) : t.yenidenAdlandir(ikinci, anahtar);
            });
            const QString sonra = durum(t, anahtar);
            mesajlar.mesajlar.clear();
            adiKaydet(p, t, QStringLiteral("A'nın adı"));
            EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
            if (silinir) {
                EXPECT_EQ(sonra, QString::fromUtf8(t.silinenDurum));
            } else {
                EXPECT_TRUE(sonra.startsWith(BaskaAd)) << sonra.toStdString();
            }
            EXPECT_EQ(durum(t, anahtar), sonra) << "nothing written";
            if (!silinir) {
                sec(p, anahtar);
                adiKaydet(p, t, QStringLiteral("A'nın adı"));
                EXPECT_EQ(mesajlar.mesajlar.size(), 2);
                EXPECT_TRUE(durum(t, anahtar).startsWith(QStringLiteral("A'nın adı")))
                    << durum(t, anahtar).toStdString();
            }
            pencereyiKapat(p);
            bekleyenler();
        }
    }
}

// Each window's row clicked; meanwhile another user renames it. The first user's delete is
// refused with the system's message and deletes nothing; the row clicked anew is deleted.
TEST_P(BayatTanimTesti, ARowAnotherUserChangedIsNotDeletedOver) {
    for (const TanimPenceresi& t : pencereler()) {
        SCOPED_TRACE(t.pencere);
        const QString anahtar = t.hazirla(db());
        TanimFormu* p = acVeSec(t, anahtar);
        ASSERT_NE(p, nullptr);
        auto* sil = p->findChild<QAbstractButton*>(QStringLiteral("Sil_"));
        ASSERT_NE(sil, nullptr);
        test::baskaKullanici(
            [&](const QSqlDatabase& ikinci) { t.yenidenAdlandir(ikinci, anahtar); });
        const QString sonra = durum(t, anahtar);
        ASSERT_TRUE(sonra.startsWith(BaskaAd)) << sonra.toStdString();
        mesajlar.mesajlar.clear();
        tikla(sil);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
        EXPECT_EQ(durum(t, anahtar), sonra) << "nothing deleted";

        sec(p, anahtar);
        tikla(sil);
        // The row is gone, or marked deleted under the other user's name.
        const QString ilkAd = QString::fromUtf8(t.ilkDurum).section('|', 0, 0);
        EXPECT_EQ(durum(t, anahtar), QString::fromUtf8(t.silinenDurum).replace(ilkAd, BaskaAd));
        pencereyiKapat(p);
        bekleyenler();
    }
}

// The window's own saves follow each other, the second straight after the first where the
// row stays in the edit controls, after a click on the list read again where it does not.
TEST_P(BayatTanimTesti, TheWindowsOwnSecondSaveIsAccepted) {
    for (const TanimPenceresi& t : pencereler()) {
        SCOPED_TRACE(t.pencere);
        const QString anahtar = t.hazirla(db());
        TanimFormu* p = acVeSec(t, anahtar);
        ASSERT_NE(p, nullptr);
        mesajlar.mesajlar.clear();
        adiKaydet(p, t, QStringLiteral("bir"));
        auto* kutu = p->findChild<QLineEdit*>(QString::fromLatin1(t.adKutusu));
        if (kutu->text().isEmpty()) {
            sec(p, anahtar);
        }
        adiKaydet(p, t, QStringLiteral("iki"));
        EXPECT_FALSE(mesajlar.mesajlar.contains(SurumMesaji::Tanim))
            << mesajlar.mesajlar.join('|').toStdString();
        EXPECT_TRUE(durum(t, anahtar).startsWith(QStringLiteral("iki")))
            << durum(t, anahtar).toStdString();
        pencereyiKapat(p);
        bekleyenler();
    }
}

// The counters window opened; meanwhile another user raises the invoice counter to 20. The
// first user's 30 is refused with the system's message and writes nothing, the window stays
// open; reopened, it shows 20 and its save goes through.
TEST_P(BayatTanimTesti, CountersAnotherUserSavedAreNotSavedOver) {
    const QString fatura = QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'");
    auto* p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    test::baskaKullanici([](const QSqlDatabase& ikinci) {
        QMap<QString, YukluSayac> yuklenen = evrakSayaclariniYukle(ikinci);
        QMap<QString, QString> sayaclar = evrakSayaclari(ikinci);
        sayaclar["F"] = QStringLiteral("20");
        ASSERT_TRUE(evrakSayaclariniKaydet(ikinci, sayaclar, yuklenen).tamam());
    });
    mesajlar.mesajlar.clear();
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("30"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
    EXPECT_EQ(deger(fatura).toInt(), 20) << "nothing written";
    ASSERT_EQ(acikPencere(QStringLiteral("EVRAKBAS")), p);
    pencereyiKapat(p);
    bekleyenler();

    p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TxtFtr->text(), QStringLiteral("20"));
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("30"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), TanimMesaji::KayitIslemiTamamlandi);
    EXPECT_EQ(deger(fatura).toInt(), 30);
}

// The counters window open; meanwhile a cash receipt draws the next cash number (counter K
// moves on). The window's change of the invoice counter is saved, and K stays where it went:
// only the counters the user changed are compared and written.
TEST_P(BayatTanimTesti, CountersTheUserLeftAloneMayMoveMeanwhile) {
    auto* p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    test::baskaKullanici([](const QSqlDatabase& ikinci) {
        QMap<QString, YukluSayac> yuklenen = evrakSayaclariniYukle(ikinci);
        QMap<QString, QString> sayaclar = evrakSayaclari(ikinci);
        sayaclar["K"] = QStringLiteral("77");
        ASSERT_TRUE(evrakSayaclariniKaydet(ikinci, sayaclar, yuklenen).tamam());
    });
    mesajlar.mesajlar.clear();
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("30"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{TanimMesaji::KayitIslemiTamamlandi});
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 30);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'")).toInt(), 77);
}

// A save the window's own checks stop writes nothing, so the next save from the same window
// is no save over another's: 5 under the 12 stored is refused, 15 then goes through.
TEST_P(BayatTanimTesti, TheCountersWindowsOwnNextSaveIsAccepted) {
    const QString fatura = QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'");
    auto* p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("12"));
    tikla(p->KAYDET);
    ASSERT_EQ(mesajlar.mesajlar.last(), TanimMesaji::KayitIslemiTamamlandi);
    bekleyenler();
    p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("5"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), SayacGeriAlinamaz + "F");
    p->TxtFtr->clear();
    yaz(p->TxtFtr, QStringLiteral("15"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), TanimMesaji::KayitIslemiTamamlandi);
    EXPECT_EQ(deger(fatura).toInt(), 15);
}

ONM_MOTORLAR(BayatTanimTesti);

}  // namespace
}  // namespace onm
