// The discount taken on a document's total: one rounded figure that the boxes, the print and the
// postings share, and a stored document that keeps its rate and tick whatever re-reads its
// account.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/AcanPencereler.h"
#include "documents/BelgeKaydi.h"
#include "documents/KayitOrtami.h"
#include "documents/conversion/DonusumMotoru.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/USTFRAME.h"
#include "statement/EkstreIzgarasi.h"

namespace onm::test {
namespace {

// The five boxes under the grid, in their order on screen.
struct Toplamlar {
    QString T, I, A, K, G;
    bool operator==(const Toplamlar&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Toplamlar& t) {
    return o << t.T.toStdString() << " / " << t.I.toStdString() << " / " << t.A.toStdString()
             << " / " << t.K.toStdString() << " / " << t.G.toStdString();
}

Toplamlar kutular(const EvrakPenceresi* b) {
    return {b->TxtTplm->text(), b->TxtİskTplm->text(), b->TxtAraTplm->text(), b->TxtKdvTplm->text(),
            b->TxtGnTplm->text()};
}

// A box's figure as plain number text ("-74,75"), to compare and to read in a failure.
std::string rakam(const QString& kutu) {
    return Ondalik::oku(kutu).value_or(Ondalik()).duzMetin().toStdString();
}
std::string rakam(const Ondalik& o) {
    return o.duzMetin().toStdString();
}

// Stationery on 153: two cards at 20 % VAT and one at 10 %.
class IskontoTesti : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak(QStringLiteral("SIPARIS"), 1, 1);
        pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
        stok(11, QStringLiteral("KLM"), QStringLiteral("Kurşun Kalem"), 7.45);
        stok(12, QStringLiteral("DFT"), QStringLiteral("Defter"), 99.99);
        stok(13, QStringLiteral("MRK"), QStringLiteral("Mürekkep"), 13.33);
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET KDV = 20 WHERE SID2 IN ('0011', "
                                          "'0012')"));
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET KDV = 10 WHERE SID2 = '0013'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki IN ('I', 'S')"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('I', 700), "
                                          "('S', 50)"));
    }
    void TearDown() override {
        acanlar::acanlariKapat();
        KayitTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("SIPARIS"));
    }

    // The totals as the document's print writes them, in the boxes' form (the delivered
    // layouts put them in J40 to J44).
    Toplamlar baskidaki() const {
        const std::optional<BaskiSayfasi> sayfa =
            baskiHucreleri(sirket(), b->baskiGirdisi(), b->politika().baskiKurallari());
        if (!sayfa) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        const QMap<QString, QVariant> h = haritala(*sayfa);
        const auto hucre = [&](const char* ad) {
            return Ondalik::sayidan(h.value(QLatin1String(ad)).toDouble())
                .bicimle(QStringLiteral("##,###0.00"));
        };
        return {hucre("J40"), hucre("J41"), hucre("J42"), hucre("J43"), hucre("J44")};
    }

    // The YTL amount of the number's live records of a kind; with `stoklu` false only those
    // without a stock row (the document's own records beside its lines).
    Ondalik kayitTutari(const QString& no, int islemKodu, bool stoklu = false) const {
        return Ondalik::sayidan(
                   tekDeger(sirket(),
                            QStringLiteral(
                                "SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k JOIN "
                                "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                "k.islem_Kod = ? AND k.Sil = 0 AND %1 EXISTS (SELECT 1 FROM "
                                "Stok_H s WHERE s.Kayit_No = k.Kayit_No)")
                                .arg(stoklu ? QString() : QStringLiteral("NOT")),
                            {no, islemKodu})
                       .toDouble())
            .yuvarla(2);
    }
    // What the number's live records charge the customer 001.
    Ondalik musteriye(const QString& no) const {
        return Ondalik::sayidan(
                   tekDeger(
                       sirket(),
                       QStringLiteral("SELECT COALESCE(SUM(CASE WHEN k.B_MID = '001' AND k.B_Hs = "
                                      "120 THEN c.Tutar_Ytl ELSE 0 END) - SUM(CASE WHEN k.A_MID = "
                                      "'001' AND k.A_Hs = 120 THEN c.Tutar_Ytl ELSE 0 END), 0) "
                                      "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                      "k.Evrak_No = ? AND k.Sil = 0"),
                       {no})
                       .toDouble())
            .yuvarla(2);
    }

    // The general discount ticked and its rate typed, as the user does.
    void genelIskonto(const QString& oran) {
        if (!b->Chİsk->isChecked()) {
            b->Chİsk->click();
        }
        yaz(b->CmbTplmİsk, oran);
        enter(b->CmbTplmİsk);
    }
    // The stored document of the number in the window, by the number box and Enter.
    void numarayla(const QString& no) {
        b->TxtFtr->setText(no);
        yaz(b->TxtFtrNo, no);
        enter(b->TxtFtrNo);
    }
    std::vector<DonusumKalemi> siparisSatirlari(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT Kayit_No, Tarih FROM Kayit WHERE Evrak_No = ? AND "
                               "Evrak_Kodu = ? AND islem_Kod = ? AND Sil = 0 ORDER BY Kayit_No"),
                {no, EvrakKodu::Satis_Siparisi, IslemKodu::Satis_Kalemi});
        s.calistir();
        std::vector<DonusumKalemi> v;
        while (s.sonraki()) {
            v.push_back({s.deger(0).toLongLong(), no, EvrakKodu::Satis_Siparisi,
                         s.deger(1).toDate(), true});
        }
        return v;
    }
};

// ---------------------------------------------------------------------------------------------
// One figure everywhere

enum class Belge { Fatura, Irsaliye, Siparis, SiparistenFatura };

struct Satir {
    const char* kod;
    const char* sid;
    const char* miktar;
    const char* fiyat;
    const char* tutar;
    const char* kdv;
};

const Satir K40{"KLM", "0011", "40", "7,45", "298", "20"};      // 298,00 at 20 %
const Satir D3{"DFT", "0012", "3", "99,99", "299,97", "20"};    // 299,97 at 20 %
const Satir D1{"DFT", "0012", "1", "99,99", "99,99", "20"};     // 99,99 at 20 %
const Satir M7{"MRK", "0013", "7", "13,33", "93,31", "10"};     // 93,31 at 10 %
const Satir M11{"MRK", "0013", "11", "13,33", "146,63", "10"};  // 146,63 at 10 %

struct IskontoDurumu {
    const char* ad;
    Belge belge;
    bool kdvDahil;
    const char* oran;
    std::vector<Satir> satirlar;
    Toplamlar beklenen;
    // An invoice's own records: the discount record and the VAT record (the customer is
    // charged GENEL TOPLAM).
    const char* iskontoKaydi = nullptr;
    const char* kdvKaydi = nullptr;
};

class GenelIskontoTest : public IskontoTesti {
  protected:
    // A case without a rate takes no discount on its total.
    static bool genelMi(const IskontoDurumu& c) { return *c.oran != '\0'; }

    // The document of the case entered in its window, or stored by its engine (an order; an
    // invoice converted from one) and loaded there. Answers its number.
    QString belgeyiHazirla(const IskontoDurumu& c, int sira) {
        if (c.belge == Belge::Fatura || c.belge == Belge::Irsaliye) {
            const bool fatura = c.belge == Belge::Fatura;
            if (!belgeAc(fatura ? QStringLiteral("FATURA") : QStringLiteral("IRSALIYE"))) {
                return {};
            }
            // The window may hold the document of the case before.
            tikla(b->YENI);
            basligiYaz(fatura ? SatisFaturasi : SatisIrsaliyesi);
            if (b->OpKdv->isChecked() != c.kdvDahil) {
                b->OpKdv->click();
            }
            for (const Satir& s : c.satirlar) {
                satirGir(QString::fromUtf8(s.kod), QString::fromUtf8(s.miktar),
                         QString::fromUtf8(s.fiyat));
            }
            if (genelMi(c)) {
                genelIskonto(QString::fromUtf8(c.oran));
            } else if (b->Chİsk->isChecked()) {
                b->Chİsk->click();
            }
            return b->TxtFtr->text();
        }
        std::vector<Kalem> kalemler;
        for (const Satir& s : c.satirlar) {
            kalemler.push_back({s.sid, s.miktar, "Adet", s.fiyat, s.tutar, s.kdv});
        }
        const QString siparis = QStringLiteral("S-%1").arg(sira);
        EvrakModeli m = belgeModeli(SatisSiparisi, siparis, kalemler);
        m.secenekler.kdvDahil = c.kdvDahil;
        m.secenekler.genelIskonto = genelMi(c);
        m.secenekler.genelIskontoOrani = ondalik(c.oran);
        if (siparisKaydet(sirket(), m, QStringLiteral("001"))) {
            ADD_FAILURE() << "the order was not saved";
            return {};
        }
        QString no = siparis;
        if (c.belge == Belge::SiparistenFatura) {
            DonusumIstegi i;
            i.hedefTur = SatisFaturasi;
            i.kaynakTur = SatisSiparisi;
            i.evrakNo = QString::number(900 + sira);
            i.tarih = QDate(2024, 3, 10);
            i.vade = QDate(2024, 4, 10);
            i.grup = QStringLiteral("01");
            i.hesap = QStringLiteral("001");
            i.paraBirimi = ParaYtl;
            i.kalemler = siparisSatirlari(siparis);
            DonusumSonucu sonuc;
            if (onm::donustur(sirket(), i, QStringLiteral("001"), sonuc)) {
                ADD_FAILURE() << "the conversion was refused";
                return {};
            }
            no = sonuc.evrakNo;
        }
        if (!belgeAc(c.belge == Belge::Siparis ? QStringLiteral("SIPARIS")
                                               : QStringLiteral("FATURA"))) {
            return {};
        }
        numarayla(no);
        return no;
    }
};

// Rates of 5, 7,5 and 12,5 %, lines at one and at two VAT rates, VAT included or not, in the
// invoice, the dispatch note, the order and an invoice converted from an order. The boxes add
// up (İSKONTO + ARA TOPLAM = TOPLAM without VAT included, İSKONTO + GENEL TOPLAM = TOPLAM with
// it; ARA TOPLAM + KDV = GENEL TOPLAM), the print writes the boxes, a save posts them, and the
// stored document shows them again.
TEST_P(GenelIskontoTest, OneRoundedDiscountEverywhere) {
    const std::vector<IskontoDurumu> durumlar{
        // 298,00 + 299,97 = 597,97; discount 597,97 x 0,125 = 74,74625 -> 74,75; net 523,22;
        // VAT 597,97 x 0,20 x 0,875 = 104,64475 -> 104,64; 523,22 + 104,64 = 627,86.
        {"invoice 12,5 %",
         Belge::Fatura,
         false,
         "12,5",
         {K40, D3},
         {"597,97", "74,75", "523,22", "104,64", "627,86"},
         "-74,75",
         "104,64"},
        // 93,31 + 298,00 + 99,99 = 491,30; 491,30 x 0,05 = 24,565 -> 24,57; net 466,73;
        // VAT (9,331 + 79,598) x 0,95 = 84,48255 -> 84,48; 466,73 + 84,48 = 551,21.
        {"invoice 5 %, two VAT rates",
         Belge::Fatura,
         false,
         "5",
         {M7, K40, D1},
         {"491,30", "24,57", "466,73", "84,48", "551,21"},
         "-24,57",
         "84,48"},
        // 299,97 + 146,63 = 446,60; 446,60 x 0,075 = 33,495 -> 33,50; net 413,10;
        // VAT (59,994 + 14,663) x 0,925 = 69,057725 -> 69,06; 413,10 + 69,06 = 482,16.
        {"invoice 7,5 %, two VAT rates",
         Belge::Fatura,
         false,
         "7,5",
         {D3, M11},
         {"446,60", "33,50", "413,10", "69,06", "482,16"},
         "-33,50",
         "69,06"},
        // Prices with VAT: 597,97 - 74,75 = 523,22 charged; its VAT, the VAT inside the
        // discounted amounts, 597,97 x 0,875 x 20 / 120 = 87,2039 -> 87,20, the net 523,22 -
        // 87,20 = 436,02. The lines post their nets: the VAT inside 597,97 is 99,6617 -> 99,66,
        // their net 498,31 = 248,33 + 249,98 (298 / 1,2 and 299,97 / 1,2 = 249,975 rounded);
        // 523,22 - 498,31 - 87,20 = -62,29 is the discount net of VAT.
        {"invoice 12,5 %, VAT included",
         Belge::Fatura,
         true,
         "12,5",
         {K40, D3},
         {"597,97", "74,75", "436,02", "87,20", "523,22"},
         "-62,29",
         "87,20"},
        // Prices with VAT: 491,30 - 24,57 = 466,73 charged. The VAT per rate, of the amounts less
        // 5 %: 93,31 x 0,95 x 10 / 110 = 8,0586 -> 8,06 and (298 + 99,99) x 0,95 x 20 / 120 =
        // 63,0151 -> 63,02, KDV 71,08, the net 466,73 - 71,08 = 395,65. The lines post 84,83
        // (93,31 less its VAT 8,48), 248,33 + 83,33 (397,99 less its VAT 66,33 = 331,66):
        // 416,49; 466,73 - 416,49 - 71,08 = -20,84.
        {"invoice 5 %, VAT included, two VAT rates",
         Belge::Fatura,
         true,
         "5",
         {M7, K40, D1},
         {"491,30", "24,57", "395,65", "71,08", "466,73"},
         "-20,84",
         "71,08"},
        // No discount on the total: 299,97 + 93,31 = 393,28 charged; the VAT inside 299,97 at
        // 20 % is 49,995 -> 50,00, inside 93,31 at 10 % 8,4827 -> 8,48: KDV 58,48, the net
        // 334,80. The lines post 299,97 - 50,00 = 249,97 (its own rounding 249,975 -> 249,98
        // gives the rate's kuruş back) and 84,83: lines and VAT charge 393,28, nothing is left
        // for a rounding record. The invoice's TOPLAM with VAT included is the net.
        {"invoice, VAT included, no discount",
         Belge::Fatura,
         true,
         "",
         {D3, M7},
         {"334,80", "0,00", "334,80", "58,48", "393,28"},
         "0",
         "58,48"},
        {"dispatch note 7,5 %",
         Belge::Irsaliye,
         false,
         "7,5",
         {D3, M11},
         {"446,60", "33,50", "413,10", "69,06", "482,16"}},
        {"dispatch note 5 %, VAT included",
         Belge::Irsaliye,
         true,
         "5",
         {M7, K40, D1},
         {"491,30", "24,57", "395,65", "71,08", "466,73"}},
        // The dispatch note's TOPLAM with VAT included is the amounts.
        {"dispatch note, VAT included, no discount",
         Belge::Irsaliye,
         true,
         "",
         {D3, M7},
         {"393,28", "0,00", "334,80", "58,48", "393,28"}},
        {"order 12,5 %",
         Belge::Siparis,
         false,
         "12,5",
         {K40, D3},
         {"597,97", "74,75", "523,22", "104,64", "627,86"}},
        {"order 12,5 %, VAT included",
         Belge::Siparis,
         true,
         "12,5",
         {K40, D3},
         {"597,97", "74,75", "436,02", "87,20", "523,22"}},
        {"order into an invoice 12,5 %",
         Belge::SiparistenFatura,
         false,
         "12,5",
         {K40, D3},
         {"597,97", "74,75", "523,22", "104,64", "627,86"},
         "-74,75",
         "104,64"},
        {"order into an invoice 5 %",
         Belge::SiparistenFatura,
         false,
         "5",
         {M7, K40, D1},
         {"491,30", "24,57", "466,73", "84,48", "551,21"},
         "-24,57",
         "84,48"},
    };
    int sira = 0;
    for (const IskontoDurumu& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString no = belgeyiHazirla(c, ++sira);
        ASSERT_FALSE(no.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        const Toplamlar t = kutular(b);
        EXPECT_EQ(t, c.beklenen);
        const auto oku = [](const QString& k) { return Ondalik::oku(k).value_or(Ondalik()); };
        if (genelMi(c)) {
            EXPECT_EQ(rakam(oku(t.I) + oku(c.kdvDahil ? t.G : t.A)), rakam(t.T));
        }
        EXPECT_EQ(rakam(oku(t.A) + oku(t.K)), rakam(t.G));
        EXPECT_EQ(baskidaki(), t);

        const int evrakKodu = c.belge == Belge::Irsaliye  ? EvrakKodu::Satis_Irsaliyesi
                              : c.belge == Belge::Siparis ? EvrakKodu::Satis_Siparisi
                                                          : EvrakKodu::Satis_Faturasi;
        // The options row, and an invoice's own records (the customer is charged GENEL
        // TOPLAM).
        const auto kayitliDenetle = [&] {
            EvrakSecenekleri s;
            ASSERT_TRUE(secenekSatiriOku(sirket(), no, evrakKodu, s));
            EXPECT_EQ(s.genelIskonto, genelMi(c));
            if (genelMi(c)) {
                EXPECT_EQ(rakam(s.genelIskontoOrani), rakam(QString::fromUtf8(c.oran)));
            }
            if (c.iskontoKaydi != nullptr) {
                EXPECT_EQ(rakam(kayitTutari(no, IslemKodu::Satis_Kalemi)),
                          rakam(QString::fromUtf8(c.iskontoKaydi)));
                EXPECT_EQ(rakam(kayitTutari(no, IslemKodu::Satis_Kdv)),
                          rakam(QString::fromUtf8(c.kdvKaydi)));
                EXPECT_EQ(rakam(musteriye(no)), rakam(c.beklenen.G));
            }
        };
        if (c.belge == Belge::Fatura || c.belge == Belge::Irsaliye) {
            tikla(b->KAYDET);
            ASSERT_EQ(sonMesaj().toStdString(), BelgeMesaji::KayitTamam.toStdString());
            EXPECT_EQ(kutular(b), c.beklenen) << "after the save";
        }
        kayitliDenetle();
        // Stored, the document shows the same figures again (lines with VAT included too,
        // though they store their nets), and its save stores it as it was.
        const QString kayitlar = this->kayitlar(no, c.belge == Belge::Siparis).join(" | ");
        tikla(b->YENI);
        numarayla(no);
        EXPECT_EQ(kutular(b), c.beklenen) << "loaded";
        EXPECT_EQ(b->Chİsk->isChecked(), genelMi(c));
        if (genelMi(c)) {
            EXPECT_EQ(rakam(b->CmbTplmİsk->currentText()), rakam(QString::fromUtf8(c.oran)));
        }
        tikla(b->KAYDET);
        ASSERT_EQ(sonMesaj().toStdString(), BelgeMesaji::KayitTamam.toStdString());
        EXPECT_EQ(kutular(b), c.beklenen) << "saved again";
        EXPECT_EQ(this->kayitlar(no, c.belge == Belge::Siparis).join(" | ").toStdString(),
                  kayitlar.toStdString());
        kayitliDenetle();
    }
}

ONM_MOTORLAR(GenelIskontoTest);

// ---------------------------------------------------------------------------------------------
// A stored document keeps its discount

// The statement and the main window with its top bar, and the shipped templates for the print.
class YuklenenIskontoTest : public IskontoTesti {
  protected:
    void SetUp() override {
        IskontoTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak(QStringLiteral("IRSALIYE"), 1, 1);
        acanlar::acanlariHazirla([this](const QString& a, int o, int y) { hak(a, o, y); });
        QDir(klasor.path()).mkpath(QStringLiteral("Sablon"));
        for (const char* sablon : {"FATURA", "IRSALIYE", "SIPARIS"}) {
            const QString ad = QStringLiteral("/%1.xlsx").arg(QLatin1String(sablon));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR) + ad,
                                    klasor.path() + QStringLiteral("/Sablon") + ad));
        }
        oturum().UygulamaYolu = klasor.path();
    }

    // 40 pencils and 3 notebooks with 12,5 % off the total, stored by the document's engine.
    void kaydet(const QString& tur, const QString& no, bool kdvDahil) {
        EvrakModeli m = belgeModeli(tur, no,
                                    {{"0011", "40", "Adet", "7,45", "298", "20"},
                                     {"0012", "3", "Adet", "99,99", "299,97", "20"}});
        m.secenekler.kdvDahil = kdvDahil;
        m.secenekler.genelIskonto = true;
        m.secenekler.genelIskontoOrani = ondalik("12,5");
        const std::optional<QString> ret =
            tur == SatisFaturasi     ? faturaKaydet(sirket(), m, QStringLiteral("001"))
            : tur == SatisIrsaliyesi ? irsaliyeKaydet(sirket(), m, QStringLiteral("001"))
                                     : siparisKaydet(sirket(), m, QStringLiteral("001"));
        ASSERT_EQ(ret, std::nullopt);
    }

    // The stored document opened from the customer's statement: an invoice from its row, a
    // dispatch note or an order from its tab.
    EvrakPenceresi* ekstredenAc(const QString& no, const char* pencere) {
        CARIEKSTRE* e = acanlar::ekstreyiAc(QStringLiteral("Çağrı Ltd."));
        if (e == nullptr) {
            return nullptr;
        }
        const QString ad = QString::fromLatin1(pencere);
        if (ad == QLatin1String("IRSALIYE")) {
            b = acanlar::sekmedenAc(e, 1, e->GRID3, no, pencere);
        } else if (ad == QLatin1String("SIPARIS")) {
            b = acanlar::sekmedenAc(e, 2, e->GRID4, no, pencere);
        } else {
            const int satir = acanlar::satirBul(e->GRID1, acanlar::EvrakNoSutunu, no);
            if (satir < 0) {
                return nullptr;
            }
            acanlar::ciftTikla(e->GRID1, satir, acanlar::EvrakNoSutunu);
            b = qobject_cast<EvrakPenceresi*>(acikPencere(ad));
        }
        return b;
    }

    // The document's button of the top bar pressed while the window is open.
    void ustCubuk(const char* dugme) {
        QTest::mouseClick(ANAFORM::yuklu()->UstFrame->dugmeler.value(QLatin1String(dugme)),
                          Qt::LeftButton);
        olaylar();
    }

    // "Yazdır", "Excele Gönder" and "Gönder", then a double click on the second line.
    void yazdirVeSatiraCiftTikla() {
        tikla(b->BtnYzdr);
        EXPECT_TRUE(b->Frames2->isVisible());
        b->OpExc->click();
        {
            AcilanDosyalar acilan;
            tikla(b->StyleButon7);
            EXPECT_FALSE(acilan.son().isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        }
        EXPECT_FALSE(b->Frames2->isVisible());
        const QPoint yer = b->GRID1->visualItemRect(b->GRID1->item(1, KalemStokAdi)).center();
        QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(b->GRID1->viewport(), Qt::LeftButton, {}, yer);
        olaylar();
    }

    // What the stored document is, as the window loaded it.
    struct Durum {
        Toplamlar toplamlar;
        QString oran;
        bool genel = false;
        bool kdvDahil = false;
        bool operator==(const Durum&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Durum& d) {
            return o << d.toplamlar << " at " << d.oran.toStdString() << (d.genel ? " ticked" : "")
                     << (d.kdvDahil ? " VAT included" : "");
        }
    };
    Durum durum() const {
        return {kutular(b), b->CmbTplmİsk->currentText(), b->Chİsk->isChecked(),
                b->OpKdv->isChecked()};
    }

    // After `yol` re-read the account, the window shows what it loaded, and the save stores it
    // as it was stored: the options row and the postings of the number.
    void yoluDene(const QString& tur, const QString& no, const char* pencere,
                  const std::function<void()>& yol, int evrakKodu, bool siparis) {
        ASSERT_TRUE(ekstredenAc(no, pencere)) << mesajlar.mesajlar.join('|').toStdString();
        ASSERT_EQ(b->TxtFtrNo->text(), no);
        ASSERT_EQ(b->Cmbİslm->currentText(), tur);
        const Durum yuklenen = durum();
        EXPECT_EQ(yuklenen.oran.toStdString(), "12,5");
        EXPECT_TRUE(yuklenen.genel);
        const std::string kayitlar = this->kayitlar(no, siparis).join(" | ").toStdString();
        yol();
        EXPECT_EQ(durum().toplamlar, yuklenen.toplamlar);
        EXPECT_EQ(durum().oran.toStdString(), yuklenen.oran.toStdString());
        EXPECT_EQ(durum().genel, yuklenen.genel);
        EXPECT_EQ(durum().kdvDahil, yuklenen.kdvDahil);
        tikla(b->KAYDET);
        EXPECT_EQ(sonMesaj().toStdString(), BelgeMesaji::KayitTamam.toStdString());
        EXPECT_EQ(durum(), yuklenen) << "after the save";
        EXPECT_EQ(this->kayitlar(no, siparis).join(" | ").toStdString(), kayitlar);
        EvrakSecenekleri s;
        ASSERT_TRUE(secenekSatiriOku(sirket(), no, evrakKodu, s));
        EXPECT_TRUE(s.genelIskonto);
        EXPECT_EQ(rakam(s.genelIskontoOrani), "12,5");
        EXPECT_EQ(s.kdvDahil, yuklenen.kdvDahil);
        b->xxx->click();
        ANAFORM::yuklu()->Mdi->closeAllSubWindows();
        olaylar();
    }
};

// Invoice 5001 opened from the statement, then the top bar's "Fatura" while it is open: the
// invoice keeps its 12,5 % and its totals, and its save stores it as it was.
TEST_P(YuklenenIskontoTest, TopBarInvoiceButtonKeepsTheDiscount) {
    kaydet(SatisFaturasi, QStringLiteral("5001"), false);
    yoluDene(
        SatisFaturasi, QStringLiteral("5001"), "FATURA", [this] { ustCubuk("StyleButon1"); },
        EvrakKodu::Satis_Faturasi, false);
}

// Invoice 5001 opened from the statement, printed, then a line double-clicked.
TEST_P(YuklenenIskontoTest, PrintThenALineDoubleClickKeepsTheDiscount) {
    kaydet(SatisFaturasi, QStringLiteral("5001"), false);
    yoluDene(
        SatisFaturasi, QStringLiteral("5001"), "FATURA", [this] { yazdirVeSatiraCiftTikla(); },
        EvrakKodu::Satis_Faturasi, false);
}

// The dispatch note (prices with VAT, its account's without) and the order alike: the top
// bar's button, and the print followed by a line double-click.
TEST_P(YuklenenIskontoTest, DispatchNoteAndOrderKeepTheirDiscount) {
    kaydet(SatisIrsaliyesi, QStringLiteral("I-7"), true);
    kaydet(SatisSiparisi, QStringLiteral("S-7"), false);
    const struct {
        const QString& tur;
        const char* no;
        const char* pencere;
        const char* dugme;
        int evrakKodu;
        bool siparis;
    } belgeler[] = {
        {SatisIrsaliyesi, "I-7", "IRSALIYE", "StyleButon4", EvrakKodu::Satis_Irsaliyesi, false},
        {SatisSiparisi, "S-7", "SIPARIS", "StyleButon3", EvrakKodu::Satis_Siparisi, true},
    };
    for (const auto& d : belgeler) {
        SCOPED_TRACE(d.pencere);
        const QString no = QString::fromLatin1(d.no);
        {
            SCOPED_TRACE("top bar");
            yoluDene(
                d.tur, no, d.pencere, [&] { ustCubuk(d.dugme); }, d.evrakKodu, d.siparis);
        }
        {
            SCOPED_TRACE("print and a line double-click");
            // These documents print once saved.
            yoluDene(
                d.tur, no, d.pencere,
                [this] {
                    tikla(b->KAYDET);
                    yazdirVeSatiraCiftTikla();
                },
                d.evrakKodu, d.siparis);
        }
    }
}

// Prices with VAT: the lines 40 x 7,45 = 298,00 and 3 x 99,99 = 299,97 at 20 %, 12,5 % off the
// total, come back as typed, line by line, on every path that loads the invoice: the statement,
// the top bar, the print and a line's double-click, the line re-entered unchanged, Enter in the
// number box. Their nets 248,33 and 249,98 gross up to 298,00 and 299,98; the stored amounts
// say 299,97. Saved again, the records stay the same and charge 523,22.
TEST_P(YuklenenIskontoTest, VatIncludedLinesLoadAsTypedOnEveryPath) {
    kaydet(SatisFaturasi, QStringLiteral("5002"), true);
    const QString no = QStringLiteral("5002");
    const QStringList kayitlar = this->kayitlar(no);
    const auto yazildigiGibi = [&](const char* yol) {
        SCOPED_TRACE(yol);
        ASSERT_EQ(b->model().kalemSayisi(), 2);
        EXPECT_EQ(hucreMetni(0, KalemBirimFiyat), QStringLiteral("7,45"));
        EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("298,00"));
        EXPECT_EQ(hucreMetni(1, KalemBirimFiyat), QStringLiteral("99,99"));
        EXPECT_EQ(hucreMetni(1, KalemTutar), QStringLiteral("299,97"));
        EXPECT_EQ(kutular(b), (Toplamlar{"597,97", "74,75", "436,02", "87,20", "523,22"}));
    };
    ASSERT_TRUE(ekstredenAc(no, "FATURA")) << mesajlar.mesajlar.join('|').toStdString();
    yazildigiGibi("statement");
    ustCubuk("StyleButon1");
    yazildigiGibi("top bar");
    yazdirVeSatiraCiftTikla();
    tikla(b->StyleButon3);  // "Ekle": the line double-clicked goes back unchanged
    yazildigiGibi("print, a line's double-click and its re-entry");
    tikla(b->KAYDET);
    EXPECT_EQ(sonMesaj().toStdString(), BelgeMesaji::KayitTamam.toStdString());
    EXPECT_EQ(this->kayitlar(no), kayitlar);
    EXPECT_EQ(rakam(musteriye(no)), "523,22");
    b->TxtFtr->setText(no);
    yaz(b->TxtFtrNo, no);
    enter(b->TxtFtrNo);
    yazildigiGibi("Enter in the number box");
}

// An invoice, a dispatch note and an order stored before their lines kept their amounts with
// VAT (and before the document kept their sum): their lines come back as typed from their
// quantities and net prices. 7,45 is stored as 6,21 and 99,99 as 83,33; 83,33 x 1,2 = 99,996,
// but of the prices whose net is 83,33 (99,99 and 100,00) only 3 x 99,99 = 299,97 has the stored
// net 249,98 (3 x 100,00 = 300,00 has 250,00).
TEST_P(YuklenenIskontoTest, DocumentsStoredBeforeTheKeptAmountsLoadAsTyped) {
    const struct {
        const QString& tur;
        const char* no;
        const char* pencere;
    } belgeler[] = {
        {SatisFaturasi, "5003", "FATURA"},
        {SatisIrsaliyesi, "I-8", "IRSALIYE"},
        {SatisSiparisi, "S-8", "SIPARIS"},
    };
    for (const auto& d : belgeler) {
        kaydet(d.tur, QString::fromLatin1(d.no), true);
    }
    // As an earlier version left them: nets only.
    for (const char* tablo : {"Stok_H", "Stok_Sip"}) {
        calistir(sirket(), QStringLiteral("UPDATE %1 SET Kdv_Dahil_Tutar = NULL, "
                                          "Kdv_Dahil_Fiyat = NULL")
                               .arg(QLatin1String(tablo)));
    }
    calistir(sirket(), QStringLiteral("UPDATE Fatura SET Kdv_Dahil_Tutar = NULL"));
    for (const auto& d : belgeler) {
        SCOPED_TRACE(d.pencere);
        const QString no = QString::fromLatin1(d.no);
        ASSERT_TRUE(ekstredenAc(no, d.pencere)) << mesajlar.mesajlar.join('|').toStdString();
        ASSERT_EQ(b->model().kalemSayisi(), 2);
        EXPECT_EQ(hucreMetni(0, KalemBirimFiyat), QStringLiteral("7,45"));
        EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("298,00"));
        EXPECT_EQ(hucreMetni(1, KalemBirimFiyat), QStringLiteral("99,99"));
        EXPECT_EQ(hucreMetni(1, KalemTutar), QStringLiteral("299,97"));
        EXPECT_EQ(kutular(b), (Toplamlar{"597,97", "74,75", "436,02", "87,20", "523,22"}));
        tikla(b->KAYDET);
        EXPECT_EQ(sonMesaj().toStdString(), BelgeMesaji::KayitTamam.toStdString());
        if (d.pencere == std::string("FATURA")) {
            EXPECT_EQ(rakam(musteriye(no)), "523,22");
        }
        b->xxx->click();
        ANAFORM::yuklu()->Mdi->closeAllSubWindows();
        olaylar();
    }
}

// "Grupla" on an invoice of 10 x 11,80 at 18 % with prices with VAT shows the line with its VAT,
// 118,00 at 11,80, and the totals of the invoice: TOPLAM 100,00 (118 less its VAT 18,00), KDV
// 18,00, GENEL TOPLAM 118,00; the print writes them.
TEST_P(YuklenenIskontoTest, GroupedViewShowsTheAmountsWithVat) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("5004"),
                                {{"0001", "10", "Adet", "11,8", "118", "18"}});
    m.secenekler.kdvDahil = true;
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    ASSERT_TRUE(ekstredenAc(QStringLiteral("5004"), "FATURA"))
        << mesajlar.mesajlar.join('|').toStdString();
    const Toplamlar beklenen{"100,00", "0,00", "100,00", "18,00", "118,00"};
    EXPECT_EQ(kutular(b), beklenen);
    tikla(b->StyleButon9);
    ASSERT_EQ(b->StyleButon9->text(), QStringLiteral("Aç"));
    ASSERT_EQ(b->model().kalemSayisi(), 1);
    EXPECT_EQ(hucreMetni(0, KalemMiktar), QStringLiteral("10"));
    EXPECT_EQ(hucreMetni(0, KalemBirimFiyat), QStringLiteral("11,80"));
    EXPECT_EQ(hucreMetni(0, KalemTutar), QStringLiteral("118,00"));
    EXPECT_EQ(kutular(b), beklenen);
    EXPECT_EQ(baskidaki(), beklenen);
}

ONM_MOTORLAR(YuklenenIskontoTest);

}  // namespace
}  // namespace onm::test
