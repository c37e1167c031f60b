#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TrigramArama.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/StokKartPenceresi.h"
#include "stock/StokListeIslemleri.h"
#include "stock/StokPencereOrtami.h"
#include "stock/StokSecicileri.h"

namespace onm {
namespace {

class StokSeciciTesti : public test::StokPencereTesti {
  protected:
    void kartlar() {
        StokKarti kalem = kart(QStringLiteral("KLM"), QStringLiteral("Kurşun Kalem"));
        kalem.BAKIYETEXT = QStringLiteral("10");
        kalem.TxtAlisFyt = QStringLiteral("2,5");
        kalem.TxtLotNo = QStringLiteral("1");
        kalem.BARKODTEXT = QStringLiteral("8690001");
        ASSERT_TRUE(stokKartiKaydet(kalem, KartCesidi::StokKarti).kaydedildi);
        kalemSid = kalem.SIDTEXT;
        satis(kalemSid, 3, QStringLiteral("1"));
        alis(kalemSid, 5, QStringLiteral("2"));
        satis(kalemSid, 7, QStringLiteral("2"));
        kaydet(QStringLiteral("IŞK"), QStringLiteral("IŞIK LAMBA"));
        StokKarti ince = kart(QStringLiteral("inc"), QStringLiteral("İnce Uç"));
        ince.STOKKOD2TEXT = QStringLiteral("UC-05");
        ASSERT_TRUE(stokKartiKaydet(ince, KartCesidi::StokKarti).kaydedildi);
        kaydet(QStringLiteral("YÜZ"), QStringLiteral("100% pamuk"));
        const StokKarti silinen = kaydet(QStringLiteral("KSL"), QStringLiteral("Kalemtıraş"));
        stokKartiSil(silinen.SIDTEXT, silinen.surum);
    }
    // A card of its own group "05 Hammadde" on that main account, with an opening balance of 3.
    void hammaddeKarti(int anaHs) {
        calistir(db(),
                 QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES "
                                "('05', 'Hammadde', ?, 0)"),
                 {anaHs});
        StokKarti ham = kart(QStringLiteral("HAM"), QStringLiteral("Hamur"));
        ham.GRUPCOMBO = QStringLiteral("05 - Hammadde");
        ham.BAKIYETEXT = QStringLiteral("3");
        ASSERT_TRUE(stokKartiKaydet(ham, KartCesidi::StokKarti).kaydedildi);
    }
    static QStringList kodlar(const QList<QStringList>& satirlar, int sutun = 0) {
        QStringList k;
        for (const QStringList& s : satirlar) {
            k << s.value(sutun);
        }
        k.sort();
        return k;
    }
    QString kalemSid;
};

// The stock picker's rows for a search, every page read; small pages so that the fixtures'
// lists cross page ends.
QList<QStringList> stokListesi(const QString& arama, int sayfa = 2) {
    return tumSayfalar(stokListesiSayfalari(arama, sayfa));
}

TEST_P(StokSeciciTesti, StokListesiAramasi) {
    kartlar();
    struct Durum {
        const char* arama;
        QStringList kodlar;
    };
    const Durum durumlar[] = {
        {"", {"IŞK", "KLM", "YÜZ", "inc"}},
        {"k", {"IŞK", "KLM", "YÜZ"}},  // the code begins, or the name holds k
        {"ışık", {"IŞK"}},             // Turkish letters in either case
        {"IŞIK", {"IŞK"}},
        {"İNCE", {"inc"}},
        {"ince", {"inc"}},
        {"Genel", {"IŞK", "KLM", "YÜZ", "inc"}},  // the group name
        {"%", {"YÜZ"}},                           // a percent sign is a percent sign
        {"_", {}},
        {"lamba x", {}},
    };
    for (const Durum& d : durumlar) {
        QStringList beklenen = d.kodlar;
        beklenen.sort();
        EXPECT_EQ(kodlar(stokListesi(QString::fromUtf8(d.arama))), beklenen) << d.arama;
    }
    // The balance of live movements in unit 1, the average cost of what came in.
    const QList<QStringList> satirlar = stokListesi(QStringLiteral("KLM"));
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].mid(0, 7),
              QStringList({"KLM", "Kurşun Kalem", "Genel", "5,00", "AD.", "3,00", kalemSid}));

    // A service sold once is no stock of -1: its quantity is left empty.
    StokKarti hizmet = kart(QStringLiteral("HZM"), QStringLiteral("Nakliye"));
    hizmet.ChHzmt = true;
    hizmet.DEPOCOMBO.clear();
    ASSERT_TRUE(stokKartiKaydet(hizmet, KartCesidi::StokKarti).kaydedildi);
    satis(hizmet.SIDTEXT, 1);
    const QList<QStringList> hizmetler = stokListesi(QStringLiteral("HZM"));
    ASSERT_EQ(hizmetler.size(), 1);
    EXPECT_EQ(hizmetler[0][0], QStringLiteral("HZM"));
    EXPECT_TRUE(hizmetler[0][3].isEmpty()) << hizmetler[0][3].toStdString();
}

// The picker's statement that sums the movements of every card of the company before the
// search narrows the list: the rows the picker must give for any search text.
SeciciSorgusu tumKartlarinToplamiyla(const QString& arama) {
    const SqlParcalari& p = oturum().Sql;
    const auto benzer = [&p](const char* sutun) {
        return p.SqlKucukBas + QLatin1String(sutun) + p.SqlKucukSon +
               QStringLiteral(" LIKE ? ESCAPE '\\'");
    };
    SeciciSorgusu s;
    s.sql = QStringLiteral("SELECT t.Stok_Kodu, t.Stok_Adi, g.Grupadi, ") + p.SqlMiktarBas +
            QStringLiteral("CASE WHEN v1.Deyim1 IS NOT NULL THEN v1.Deyim1 ELSE 0 END") +
            p.SqlMiktarSon + QStringLiteral(" AS Deyim3, t.Birim1, ") + p.SqlTutarBas +
            QStringLiteral("CASE WHEN v2.Ort IS NOT NULL THEN v2.Ort ELSE 0 END") + p.SqlTutarSon +
            QStringLiteral(
                " AS Ort, t.SID2 FROM Stok_Tanim t "
                "LEFT JOIN (SELECT s.Stok_Kodu, SUM(s.Giren1 - s.Cikan1) AS Deyim1, s.Birim1 "
                "FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                "GROUP BY s.Stok_Kodu, s.Birim1) v1 ON v1.Stok_Kodu = t.SID2 "
                "LEFT JOIN Gruplar g ON g.Grup = t.Stok_Grubu AND g.Ana_Hs = t.A_Hs "
                "LEFT JOIN (SELECT s.Depo_Kodu, k.B_MID AS SID2, SUM(c.Tutar_Ytl) / "
                "SUM(s.Giren1) AS Ort FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE s.Giren1 <> 0 AND k.B_Hs IN "
                "(153, 0) AND k.Sil = 0 GROUP BY s.Depo_Kodu, k.B_MID, k.B_Hs) v2 "
                "ON v2.SID2 = t.SID2 WHERE t.Sil = 0");
    if (!arama.isEmpty()) {
        s.sql += QStringLiteral(" AND (") + benzer("t.Stok_Kodu") + QStringLiteral(" OR ") +
                 benzer("t.Stok_Adi") + QStringLiteral(" OR ") + benzer("g.Grupadi") +
                 QStringLiteral(")");
        const QString aranan = trKucuk(likeKacis(arama));
        s.degerler = {aranan + QLatin1Char('%'), QLatin1Char('%') + aranan + QLatin1Char('%'),
                      QLatin1Char('%') + aranan + QLatin1Char('%')};
    }
    return s;
}

QList<QStringList> sirali(QList<QStringList> satirlar) {
    std::sort(satirlar.begin(), satirlar.end());
    return satirlar;
}

// The balances and costs are summed for the cards the search finds only; the rows stay those of
// the sums over the whole company: a line per unit the card moved in and per depot and account
// it was bought into, voided postings and deleted cards left out.
TEST_P(StokSeciciTesti, StokListesiBulunanKartlariToplar) {
    kartlar();
    StokKarti tel = kart(QStringLiteral("TEL"), QStringLiteral("Tel_Çivi"));
    tel.BAKIYETEXT = QStringLiteral("4");
    tel.TxtAlisFyt = QStringLiteral("3");
    ASSERT_TRUE(stokKartiKaydet(tel, KartCesidi::StokKarti).kaydedildi);
    alis(tel.SIDTEXT, 2, QStringLiteral("0"), QStringLiteral("01"), 153, QStringLiteral("01"),
         QStringLiteral("KG"));
    const qlonglong iptal = satis(tel.SIDTEXT, 1);
    calistir(db(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {iptal});
    const QString boya = kaydet(QStringLiteral("BYA"), QStringLiteral("Boya ışıklı")).SIDTEXT;
    alis(boya, 2, QStringLiteral("0"));
    alis(boya, 6, QStringLiteral("0"), QStringLiteral("01"), 153, QStringLiteral("02"));
    alis(boya, 1, QStringLiteral("0"), QStringLiteral("01"), 0, QStringLiteral("02"));
    const qlonglong iptalAlis =
        alis(boya, 9, QStringLiteral("0"), QStringLiteral("01"), 153, QStringLiteral("03"));
    calistir(db(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {iptalAlis});
    hammaddeKarti(153);
    // No window writes a card without SID2, but the table holds one: the search alone finds it.
    calistir(db(), QStringLiteral("INSERT INTO Stok_Tanim (Stok_Kodu, Stok_Adi, Stok_Grubu, "
                                  "Birim1, A_Hs, Sil) VALUES ('NUL', 'Kodsuz tel', '01', 'AD.', "
                                  "153, 0)"));

    for (const char* arama : {"", "k", "KL", "te", "ışık", "IŞIK", "İnce", "genel", "HAMMADDE",
                              "bulunmaz", "%", "_", "kalemtıraş"}) {
        const QString a = QString::fromUtf8(arama);
        const QList<QStringList> bugunku = sirali(seciciSatirlari(tumKartlarinToplamiyla(a)));
        for (int sayfa : {1, 3, SeciciSayfasi}) {
            EXPECT_EQ(sirali(stokListesi(a, sayfa)), bugunku) << arama << " " << sayfa;
        }
    }
    // The fixture holds what the sums split by: two units, two depots and two accounts.
    EXPECT_EQ(
        sirali(stokListesi(QStringLiteral("te"))),
        QList<QStringList>({{"NUL", "Kodsuz tel", "Genel", "0,00", "AD.", "0,00", ""},
                            {"TEL", "Tel_Çivi", "Genel", "2,00", "AD.", "3,33", tel.SIDTEXT},
                            {"TEL", "Tel_Çivi", "Genel", "4,00", "AD.", "3,33", tel.SIDTEXT}}));
    const QStringList boya3 = {"BYA", "Boya ışıklı", "Genel", "9,00", "AD.", "4,00", boya};
    EXPECT_EQ(stokListesi(QStringLiteral("bya")), QList<QStringList>({boya3, boya3, boya3}));
    EXPECT_EQ(stokListesi(QStringLiteral("_")).size(), 2);
    EXPECT_TRUE(stokListesi(QStringLiteral("kalemtıraş")).isEmpty()) << "the deleted card";
}

// A text of three letters or more is narrowed through the trigram index of the names, which
// the card tables' triggers keep: the rows stay those of the whole-company statement for cards
// written, renamed or deleted by any writer, for a card without its lower-cased copies and for
// texts the index reads in its own way (quotes, signs, a space).
TEST_P(StokSeciciTesti, UcHarfliAramaDizindenAyniSatirlariVerir) {
    kartlar();
    hammaddeKarti(153);
    const QString boya =
        kaydet(QStringLiteral("BYA"), QStringLiteral("Boya \"ışıklı\" 0% kurşun")).SIDTEXT;
    alis(boya, 2, QStringLiteral("0"));
    calistir(db(), QStringLiteral("INSERT INTO Stok_Tanim (SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, "
                                  "Birim1, A_Hs, Sil) VALUES ('K9', 'KOPYASIZ', 'Kopyasız Çivi', "
                                  "'01', 'AD.', 153, 0)"));
    calistir(db(), QStringLiteral("UPDATE Stok_Tanim SET Stok_Adi = 'Kalın Fırça', Kucuk_Adi = "
                                  "'kalın fırça' WHERE Stok_Kodu = 'IŞK' AND Sil = 0"));
    for (const char* arama :
         {"kalem", "KURŞUN", "fırça", "ışık", "lamba", "ham", "HAMMADDE", "mad", "yüz", "100%",
          "0% k", "\"ışı", "kopya", "ÇİVİ", "uç ", "bulunmaz", "kalemtıraş", "genel"}) {
        const QString a = QString::fromUtf8(arama);
        const QList<QStringList> bugunku = sirali(seciciSatirlari(tumKartlarinToplamiyla(a)));
        for (int sayfa : {1, 3, SeciciSayfasi}) {
            EXPECT_EQ(sirali(stokListesi(a, sayfa)), bugunku) << arama << " " << sayfa;
        }
    }
    EXPECT_EQ(kodlar(stokListesi(QStringLiteral("kalem"))), QStringList({"KLM"}));
    EXPECT_TRUE(stokListesi(QStringLiteral("lamba")).isEmpty()) << "the name before the change";
    EXPECT_EQ(kodlar(stokListesi(QStringLiteral("çivi"))), QStringList({"KOPYASIZ"}));
    EXPECT_EQ(kodlar(stokListesi(QStringLiteral("\"ışı"))), QStringList({"BYA"}));
    // The index itself follows the writers: the renamed card under its new name only, the
    // deleted card gone.
    const auto dizinde = [this](const char* metin) {
        const auto a = trigram::adaylar(
            db(), "Stok_Tanim", "SID2",
            {trigram::icerenler(db(), trigram::StokAdi, QString::fromUtf8(metin))});
        QStringList k;
        for (const QVariant& v : a.value_or(QVariantList{QStringLiteral("yok")})) {
            k << v.toString();
        }
        return k;
    };
    EXPECT_EQ(dizinde("kalem"), QStringList({kalemSid}));
    EXPECT_EQ(dizinde("fırça"), QStringList({tekDeger(db(), QStringLiteral("SELECT SID2 FROM "
                                                                           "Stok_Tanim WHERE "
                                                                           "Stok_Kodu = 'IŞK'"))
                                                 .toString()}));
    EXPECT_TRUE(dizinde("lamba").isEmpty());
    EXPECT_TRUE(dizinde("tıraş").isEmpty());

    // The short and the lot picker narrow alike.
    const auto kisa = [](const char* arama) {
        return kodlar(seciciSatirlari(kisaListeSorgusu(QString::fromUtf8(arama))));
    };
    EXPECT_EQ(kisa("8690001"), QStringList({"KLM"}));
    EXPECT_EQ(kisa("uc-0"), QStringList({"inc"}));
    EXPECT_EQ(kisa("kurşun"), QStringList({"BYA", "KLM"}));
    EXPECT_EQ(kisa("kopyasız"), QStringList({"KOPYASIZ"}));
    EXPECT_EQ(kisa("hammadde"), QStringList({"HAM"}));
    EXPECT_TRUE(kisa("bulunmaz").isEmpty());
    const auto lotlar = [](const char* arama) {
        return kodlar(seciciSatirlari(lotSorgusu(QString::fromUtf8(arama))), 2);
    };
    EXPECT_EQ(lotlar("klm"), QStringList({"KLM", "KLM"}));
    EXPECT_EQ(lotlar("kurşun"), QStringList({"BYA", "KLM", "KLM"}));
    EXPECT_TRUE(lotlar("bulunmaz").isEmpty());
}

TEST_P(StokSeciciTesti, KisaListeBarkodVeGrup) {
    kartlar();
    hammaddeKarti(150);
    struct Durum {
        const char* arama;
        QStringList kodlar;
    };
    const Durum durumlar[] = {
        {"", {"IŞK", "KLM", "YÜZ", "inc"}},  // HAM moves in a group under 150
        {"8690001", {"KLM"}},                // the whole barcode
        {"869", {}},                         // part of it is no barcode
        {"UC-", {"inc"}},                    // the second code begins
        {"ışık", {"IŞK"}},
        {"01", {"IŞK", "KLM", "YÜZ", "inc"}},  // the group code
    };
    for (const Durum& d : durumlar) {
        QStringList beklenen = d.kodlar;
        beklenen.sort();
        EXPECT_EQ(kodlar(seciciSatirlari(kisaListeSorgusu(QString::fromUtf8(d.arama)))), beklenen)
            << d.arama;
    }
    // The window reads the list a page at a time: the pages join to the whole list.
    EXPECT_EQ(tumSayfalar(sorguSayfalari(kisaListeSorgusu(QString()), 1)),
              seciciSatirlari(kisaListeSorgusu(QString())));
    const QList<QStringList> satirlar = seciciSatirlari(kisaListeSorgusu(QStringLiteral("KLM")));
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0], QStringList({"KLM", "Kurşun Kalem", "01", "Genel", "5,00", "AD."}));
    EXPECT_EQ(seciciSatirlari(kisaListeSorgusu(QStringLiteral("inc")))[0].value(4),
              QStringLiteral("0,00"));

    // A service shows no quantity, sold or not, as the stock picker shows it.
    StokKarti hizmet = kart(QStringLiteral("HZM"), QStringLiteral("Nakliye"));
    hizmet.ChHzmt = true;
    hizmet.DEPOCOMBO.clear();
    ASSERT_TRUE(stokKartiKaydet(hizmet, KartCesidi::StokKarti).kaydedildi);
    for (int satilan : {0, 1}) {
        if (satilan != 0) {
            satis(hizmet.SIDTEXT, satilan);
        }
        const QList<QStringList> hizmetler =
            seciciSatirlari(kisaListeSorgusu(QStringLiteral("HZM")));
        ASSERT_EQ(hizmetler.size(), 1) << satilan;
        EXPECT_EQ(hizmetler[0].value(0), QStringLiteral("HZM"));
        EXPECT_TRUE(hizmetler[0].value(4).isEmpty()) << hizmetler[0].value(4).toStdString();
    }
}

TEST_P(StokSeciciTesti, LotlarHerLotIcinBirSatir) {
    kartlar();
    const QList<QStringList> satirlar = seciciSatirlari(lotSorgusu(QStringLiteral("KLM")));
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], QStringList({"1", kalemSid, "KLM", "Kurşun Kalem", "7,00", "AD."}));
    EXPECT_EQ(satirlar[1], QStringList({"2", kalemSid, "KLM", "Kurşun Kalem", "-2,00", "AD."}));
    EXPECT_EQ(seciciSatirlari(lotSorgusu(QStringLiteral("kurşun"))).size(), 2);
    EXPECT_EQ(seciciSatirlari(lotSorgusu(QStringLiteral("01"))).size(), 2) << "the group code";
    EXPECT_EQ(seciciSatirlari(lotSorgusu(QString())).size(), 2);
    EXPECT_TRUE(seciciSatirlari(lotSorgusu(QStringLiteral("1"))).isEmpty())
        << "the lot number is not searched";
}

TEST_P(StokSeciciTesti, StokListesiYazdikcaDaralirVeFaturayaVerir) {
    kartlar();
    test::GirisPenceresi* fatura = giris(QStringLiteral("FATURA"));
    oturum().AktifGirisFormu = AktifGirisFormuKodu::Fatura();
    auto* liste = ac<STOKLIST>(QStringLiteral("STOKLIST"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->hucre(0, 0), QStringLiteral("Stok Kodu"));
    EXPECT_EQ(liste->hucre(0, 5), QStringLiteral("Ort.Alış Fyt."));
    EXPECT_TRUE(liste->GRID1->isColumnHidden(6));

    tusla(liste->GRID1, QStringLiteral("kur'"));
    EXPECT_EQ(liste->SQLTEXT->text(), QStringLiteral("kur "));
    EXPECT_TRUE(liste->hucre(1, 0).isEmpty());
    QTest::keyClick(liste->GRID1, Qt::Key_Backspace);
    EXPECT_EQ(liste->hucre(1, 0), QStringLiteral("KLM"));
    EXPECT_TRUE(liste->hucre(2, 0).isEmpty());

    liste->GRID1->setCurrentIndex(liste->GRID1->model()->index(0, 1));
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    bekle();
    EXPECT_EQ(fatura->TxtStkKd->text(), QStringLiteral("KLM"));
    EXPECT_EQ(fatura->olaylar, QStringList{QStringLiteral("STKARA:KLM")});
    EXPECT_EQ(acikPencere(QStringLiteral("STOKLIST")), nullptr);
}

// A long list is read a page at a time: the first page on opening, the rest as the grid scrolls
// down to it, each card once, in the order of the code.
TEST_P(StokSeciciTesti, StokListesiSayfaSayfaOkunur) {
    {
        // Written as the card writer writes them, lower-cased copies included.
        Islem islem(db());
        for (int i = 1; i <= 300; ++i) {
            const QString kod = QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString ad = QStringLiteral("Kalem %1").arg(i);
            calistir(db(),
                     QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                    "Kucuk_Kodu, Kucuk_Adi, Stok_Grubu, Birim1, A_Hs, Sil) VALUES "
                                    "(?, ?, ?, ?, ?, ?, '01', 'AD.', 153, 0)"),
                     {i, QStringLiteral("S%1").arg(i), kod, ad, trKucuk(kod), trKucuk(ad)});
        }
        islem.onayla();
    }
    auto* liste = ac<STOKLIST>(QStringLiteral("STOKLIST"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->GRID1->model()->rowCount(), SeciciSayfasi);
    for (int sayfa = 0; sayfa < 300 / SeciciSayfasi + 1; ++sayfa) {
        liste->GRID1->scrollToBottom();
        bekle();
    }
    ASSERT_EQ(liste->GRID1->model()->rowCount(), 300);
    EXPECT_EQ(liste->hucre(1, 0), QStringLiteral("K001"));
    EXPECT_EQ(liste->hucre(300, 0), QStringLiteral("K300"));
    EXPECT_EQ(liste->hucre(300, 3), QStringLiteral("0,00"));
    tusla(liste->GRID1, QStringLiteral("kalem 29"));
    EXPECT_EQ(liste->GRID1->model()->rowCount(), 11);
    EXPECT_EQ(liste->hucre(11, 0), QStringLiteral("K299"));
}

TEST_P(StokSeciciTesti, StokListesiBosSecimVeKartaVerme) {
    kartlar();
    giris(QStringLiteral("FATURA"));
    oturum().AktifGirisFormu = AktifGirisFormuKodu::Fatura();
    auto* liste = ac<STOKLIST>(QStringLiteral("STOKLIST"));
    tusla(liste->GRID1, QStringLiteral("yok"));
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KayitBulunamadi});
    EXPECT_NE(acikPencere(QStringLiteral("STOKLIST")), nullptr);

    // Opened from the stock card, the picker loads the chosen card there, whatever entry
    // window was activated in between.
    auto* kartP = ac<STOKKART>(QStringLiteral("STOKKART"));
    yetkiIsaretle(kartP, YetkiTam);
    QTest::mouseClick(kartP->StyleButon1, Qt::LeftButton);
    bekle();
    EXPECT_EQ(liste->TxtFrm->text(), AktifGirisFormuKodu::StokKarti());
    oturum().AktifGirisFormu = AktifGirisFormuKodu::Fatura();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(liste->GRID1, Qt::Key_Backspace);
    }
    tusla(liste->GRID1, QStringLiteral("ışık"));
    liste->GRID1->setCurrentIndex(liste->GRID1->model()->index(0, 0));
    QTest::mouseClick(liste->GRID1->viewport(), Qt::LeftButton, {},
                      liste->GRID1->visualRect(liste->GRID1->currentIndex()).center());
    bekle();
    EXPECT_EQ(kartP->STOKADTEXT->text(), QStringLiteral("IŞIK LAMBA"));
    EXPECT_FALSE(kartP->SIDTEXT->text().isEmpty());
}

TEST_P(StokSeciciTesti, YeniDugmesiYetkiIster) {
    yetkiVer(QStringLiteral("HIZLISTOKKARTTANIM"), YetkiOkuma);
    auto* liste = ac<STOKLIST>(QStringLiteral("STOKLIST"));
    QTest::mouseClick(liste->BtnYeni, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{StokMesaji::IslemIcinYetkiYok});
    EXPECT_EQ(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")), nullptr);
}

TEST_P(StokSeciciTesti, YeniDugmesiHizliKartiFaturaAdiylaAcar) {
    yetkiVer(QStringLiteral("HIZLISTOKKARTTANIM"), YetkiTam);
    test::GirisPenceresi* fatura = giris(QStringLiteral("FATURA"));
    fatura->CmbStk->setEditText(QStringLiteral("  Yeni Defter "));
    auto* liste = ac<STOKLIST>(QStringLiteral("STOKLIST"));
    QTest::mouseClick(liste->BtnYeni, Qt::LeftButton);
    bekle();
    auto* h = qobject_cast<HIZLISTOKKARTTANIM*>(acikPencere(QStringLiteral("HIZLISTOKKARTTANIM")));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->STOKADTEXT->text(), QStringLiteral("Yeni Defter"));
    EXPECT_TRUE(h->KAYDET->isEnabled());
}

TEST_P(StokSeciciTesti, LotSeciciCagiranaVerir) {
    kartlar();
    test::GirisPenceresi* irsaliye = giris(QStringLiteral("IRSALIYE"));
    auto* lotlar = ac<LOTLAR>(QStringLiteral("LOTLAR"));
    ASSERT_NE(lotlar, nullptr);
    EXPECT_EQ(lotlar->hucre(0, 0), QStringLiteral("Lot No."));
    EXPECT_TRUE(lotlar->GRID1->isColumnHidden(1));
    EXPECT_EQ(lotlar->hucre(1, 1), kalemSid);

    // Without a caller code nothing goes back and the picker stays.
    lotlar->GRID1->setCurrentIndex(lotlar->GRID1->model()->index(1, 0));
    QTest::keyClick(lotlar->GRID1, Qt::Key_Return);
    bekle();
    EXPECT_TRUE(irsaliye->olaylar.isEmpty());
    EXPECT_NE(acikPencere(QStringLiteral("LOTLAR")), nullptr);

    denetimMetniYaz(lotlar, "TxtFrm", CagiranForm::Irsaliye());
    lotlar->ARATEXT->setText(QStringLiteral(" kalem "));
    lotlar->FILTRELE();
    EXPECT_EQ(lotlar->ARATEXT->text(), QStringLiteral("kalem"));
    lotlar->GRID1->setCurrentIndex(lotlar->GRID1->model()->index(1, 0));
    QTest::keyClick(lotlar->GRID1, Qt::Key_Return);
    bekle();
    EXPECT_EQ(irsaliye->olaylar, QStringList{QStringLiteral("Enter:KLM/2")});
    EXPECT_EQ(acikPencere(QStringLiteral("LOTLAR")), nullptr);

    // An empty search result: the first line's cell is empty.
    lotlar = ac<LOTLAR>(QStringLiteral("LOTLAR"));
    lotlar->ARATEXT->setText(QStringLiteral("bulunmaz"));
    lotlar->FILTRELE();
    EXPECT_TRUE(lotlar->hucre(1, 1).isEmpty());
}

// The short picker goes back to the quick-sale window that opened it, even with the invoice
// window open too; Esc closes it without a choice.
TEST_P(StokSeciciTesti, KisaSeciciAcanaVerir) {
    kartlar();
    test::GirisPenceresi* fatura = giris(QStringLiteral("FATURA"));
    test::GirisPenceresi* satis = giris(QStringLiteral("HIZLISATIS"));
    auto* kisa = ac<STOKLISTKISA>(QStringLiteral("STOKLISTKISA"));
    ASSERT_NE(kisa, nullptr);
    EXPECT_FALSE(kisa->BtnYeni->isHidden()) << "the invoice window is open";
    denetimMetniYaz(kisa, "TxtFrm", AktifGirisFormuKodu::HizliSatis());
    denetimMetniYaz(kisa, "SQLTEXT", QStringLiteral("8690001"));
    kisa->FILTRELE();
    EXPECT_EQ(kisa->hucre(1, 1), QStringLiteral("Kurşun Kalem"));
    kisa->GRID1->setCurrentIndex(kisa->GRID1->model()->index(0, 0));
    QTest::keyClick(kisa->GRID1, Qt::Key_Return);
    bekle();
    EXPECT_EQ(satis->olaylar, QStringList{QStringLiteral("Enter:KLM/")});
    EXPECT_TRUE(fatura->olaylar.isEmpty());

    kisa = ac<STOKLISTKISA>(QStringLiteral("STOKLISTKISA"));
    QTest::keyClick(kisa->GRID1, Qt::Key_Escape);
    bekle();
    EXPECT_EQ(acikPencere(QStringLiteral("STOKLISTKISA")), nullptr);
}

ONM_MOTORLAR(StokSeciciTesti);

}  // namespace
}  // namespace onm
