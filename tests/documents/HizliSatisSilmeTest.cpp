#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>
#include <QTest>

#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/KayitOrtami.h"
#include "documents/quicksale/HIZLISATIS.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "documents/quicksale/HizliSatisPolitikasi.h"
#include "instalments/TAKSIT.h"
#include "instalments/TaksitKancalari.h"
#include "ledger/DigerHesaplar.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/HesapTutarlari.h"
#include "ortak/KutuluMesajlar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

const QString KalemSorusu = QStringLiteral(
    "Seçilen Kalem Faturadan Silinecektir.İşlemin Geri Dönüşümü Yoktur. Devam Edilsin mi?");

// A cashier removing lines of a stored quick sale, and another user's save or delete beside it.
// Two cards whose VAT-inclusive sale prices have whole nets: Ampul (0003) sells at 118,00 (100,00
// and 18,00 VAT), Kablo (0004) at 59,00 (50,00 and 9,00); twenty Ampuls at 60,00 and ten Kablos
// at 30,00 bought through the quick purchase, first in and out, so a sold one costs that much.
class HizliSatisSilmeTest : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak(QStringLiteral("HIZLISATIS"), 1, 1);
        hak(QStringLiteral("TAKSIT"), 1, 1);
        pencereKaydet<HIZLISATIS>(QStringLiteral("HIZLISATIS"));
        pencereKaydet<TAKSIT>(QStringLiteral("TAKSIT"));
        // The company's number masks, as the login loads them: the plan window's amounts.
        FORMATYUKLE();
        eskiTaksit_ = taksitKancalari();
        taksitKancalari().soruSor = [](const QString&) { return true; };
        // The shop's two card readers.
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (102, '01', '001', 'Pos Ziraat', 'C'), (102, "
                                "'01', '002', 'Pos Halk', 'C')"));
        // A question answered as `cevaplar` says, else as `soruCevabi`.
        evrakKancalari().soruSor = [this](const QString& metin) {
            sorular << metin;
            return cevaplar.value(metin, soruCevabi);
        };
        stok(3, QStringLiteral("B3"), QStringLiteral("Ampul"), 59, {}, 1, QStringLiteral("869003"));
        stok(4, QStringLiteral("K4"), QStringLiteral("Kablo"), 29.5, {}, 1,
             QStringLiteral("869004"));
        for (const Kalem& k : {Kalem{"0003", "20", "Adet", "60", "1200"},
                               Kalem{"0004", "10", "Adet", "30", "300"}}) {
            HizliBelge alis{belgeModeli(HizliAlisTuru, QString(), {k})};
            alis.pesin = true;
            ASSERT_EQ(hizliBelgeKaydet(sirket(), alis, QStringLiteral("001")), std::nullopt);
        }
    }
    void TearDown() override {
        if (b) {
            pencereyiKapat(b);
            olaylar();
        }
        planiKapat();
        if (!IsSkipped()) {
            taksitKancalari() = eskiTaksit_;
        }
        KayitTesti::TearDown();
        pencereKaydiniKaldir(QStringLiteral("HIZLISATIS"));
        pencereKaydiniKaldir(QStringLiteral("TAKSIT"));
    }

    HIZLISATIS* h() { return static_cast<HIZLISATIS*>(b.data()); }
    // The window with a sale (or a purchase) of the scanned cards saved from it, as a cashier
    // makes it.
    // `odeme` ticks the payment boxes beyond "Peşin Satış" before the save.
    QString satisKaydet(const QStringList& barkodlar, bool pesin,
                        const QString& tur = HizliSatisTuru,
                        const std::function<void()>& odeme = {}, const char* kart = nullptr) {
        if (belgeAc(QStringLiteral("HIZLISATIS")) == nullptr) {
            ADD_FAILURE() << "no window";
            return {};
        }
        basligiYaz(tur);
        // Prices as the shelf shows them, VAT included.
        h()->OpKdv->setChecked(true);
        okut(barkodlar);
        h()->OpPsn->setChecked(pesin);
        if (odeme) {
            odeme();
        }
        kaydet(kart);
        EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
        return h()->TxtFtrNo->text();
    }
    void okut(const QStringList& barkodlar) {
        for (const QString& barkod : barkodlar) {
            yaz(h()->TxtBrcd, barkod);
            enter(h()->TxtBrcd);
            olaylar();
        }
    }
    // "Kaydet"; when the card panel comes forward, `kart` typed into it (none: its proposal
    // kept) and its "Kaydet" pressed. An instalment window the save opens is left open.
    void kaydet(const char* kart = nullptr) {
        tikla(h()->KAYDET);
        if (h()->Frames2->isVisible()) {
            if (kart != nullptr) {
                yaz(h()->TxtKKTtr, QString::fromUtf8(kart));
            }
            tikla(h()->StyleButon7);
        }
    }
    TAKSIT* plan() const { return qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT"))); }
    // The instalment window's plan applied over its total and saved, as the user does.
    void planiKaydet() {
        TAKSIT* t = plan();
        ASSERT_NE(t, nullptr) << "the plan window opened";
        yaz(t->CmbTkst, QStringLiteral("2"));
        tikla(t->StyleButon3);  // "Uygula"
        tikla(t->KAYDET);
        olaylar();
        EXPECT_EQ(plan(), nullptr) << "the plan window closes on its save";
    }
    void planiKapat() {
        if (TAKSIT* t = plan()) {
            pencereyiKapat(t);
            olaylar();
        }
    }
    // The live instalments of the number, summed.
    double planTutari(const QString& no) const {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(Tutar), 0) FROM Taksit_H WHERE "
                                       "Evrak_No = ? AND Sil = 0"),
                        {no})
            .toDouble();
    }
    // The stored sale of that number opened in the window by its number, as a user opens it.
    void ac(const QString& no) {
        ASSERT_TRUE(belgeAc(QStringLiteral("HIZLISATIS")));
        yaz(h()->TxtFtrNo, no);
        enter(h()->TxtFtrNo);
        olaylar();
        ASSERT_EQ(h()->TxtFtrNo->text(), no);
    }
    // The grid row clicked, as the user picks a line.
    void satiriSec(int satir) {
        QTest::mouseClick(h()->GRID1->viewport(), Qt::LeftButton, {},
                          h()->GRID1->visualItemRect(h()->GRID1->item(satir, 2)).center());
        olaylar();
    }
    // The line of the grid row clicked, "Sil" pressed and the questions answered.
    void kalemiSil(int satir) {
        satiriSec(satir);
        sorular.clear();
        mesajlar.mesajlar.clear();
        tikla(h()->StyleButon4);
    }
    // The live rows of the number: kind, debit and credit main accounts, amount.
    std::string defter(const QString& no) const {
        return defterSatirlari(no).join(" | ").toStdString();
    }
    QStringList defterSatirlari(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.islem_Kod, k.B_Hs, k.A_Hs, c.Tutar_Ytl FROM Kayit k JOIN "
                               "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Sil = 0 ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << QStringLiteral("%1:%2>%3 %4")
                     .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                          sayiMetni(s.deger(3)));
        }
        return l;
    }
    // The POS account the live card collection of the number charges; empty without one.
    QString kartPosu(const QString& no) const {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT d.Hesap_Adi FROM Kayit k JOIN Diger_Hs d ON "
                                       "d.Ana_Hs = k.B_Hs AND d.Grup_Kodu = k.B_Gr AND "
                                       "d.Hesap_Kodu = k.B_MID WHERE k.Evrak_No = ? AND "
                                       "k.islem_Kod = 37 AND k.Sil = 0"),
                        {no})
            .toString();
    }
    // Every record of the number, live or voided, with who wrote it last: what "nothing
    // written" compares.
    QStringList hepsi(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.Kayit_No, k.Sil, k.User_Code, k.islem_Kod, c.Tutar_Ytl, "
                               "s.Cikan1 FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = "
                               "k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE "
                               "k.Evrak_No = ? ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < 6; ++i) {
                r << s.deger(i).toString();
            }
            l << r.join(QLatin1Char('/'));
        }
        return l;
    }
    // The stock of a card over its live rows.
    double stokta(const QString& sid) const {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) FROM Stok_H s "
                                       "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                                       "AND s.Stok_Kodu = ?"),
                        {sid})
            .toDouble();
    }
    // The stored sale as another user's window loads it, on that user's connection.
    static HizliBelge yukle(const QSqlDatabase& db, const QString& no) {
        HizliBelge y;
        std::optional<YuklenenHizliBelge> f = hizliBelgeYukle(db, {no, y.model.maskeler});
        if (!f) {
            ADD_FAILURE() << "no sale " << no.toStdString();
            return y;
        }
        y.model.baslik = f->fatura.baslik;
        y.model.secenekler = f->fatura.secenekler;
        y.model.kalemleriYukle(std::move(f->fatura.kalemler));
        y.pesin = f->pesin;
        y.odemeKayitNo = f->odemeKayitNo;
        return y;
    }

    QMap<QString, bool> cevaplar;
    TaksitKancalari eskiTaksit_;
};

// A line of a stored sale removed and the window closed at once: the line and its cost record
// are voided, the sale stands at its new total (its VAT, its customer and its payment) as the
// window shows it, and the card's stock is back. Worked by hand: 118,00 + 59,00 (VAT 18,00 +
// 9,00) less the 59,00 line leaves 118,00 with 18,00 VAT; the Ampul sold costs 60,00. A
// purchase at the first prices, 59,00 + 29,50 (VAT 9,00 + 4,50), likewise leaves 59,00 with
// 9,00 VAT. What was paid by card stays paid, up to the new total; an instalment plan is made
// again over the new total in the plan window the removal opens; "Diğ.Satışlar" leaves the
// lines as they stand with no VAT or cost. Lines typed or changed beside the removed one stay
// and are stored with it: the window and the stored sale show one total. A payment is changed
// only by a save: a payment option ticked, or a card panel filled and sent back, since the save
// leaves the payment (and its POS) as stored, and the window shows it so after the removal. A
// card sale whose other line is free comes to 0,00 without the Ampul: its card payment goes,
// and the customer owes nothing (the free Kablo's net and VAT are 0,00, its cost still 30,00).
TEST_P(HizliSatisSilmeTest, ALineRemovedFromAStoredSaleIsGoneWhenTheWindowCloses) {
    const QStringList ikisi{"869003", "869004"};
    struct Durum {
        const char* ad;
        const QString& tur;
        bool pesin;
        std::string once;
        std::string sonra;
        const char* kalan;  // the grand total after the removal
        double ampul;       // what the row leaves moved of each card: in +, out -
        double kablo;
        double musteri;  // what the row leaves on account 001's balance
        QStringList barkodlar;
        const char* kart = nullptr;            // paid by card: the amount typed into the panel
        bool taksit = false;                   // on instalments: the plan made at each save
        std::function<void()> yazilan = {};    // typed after the save, not saved
        int silinen = 1;                       // the grid row removed
        double plan = 0;                       // the plan the removal's plan window makes
        std::function<void()> odemeOnce = {};  // done before the save, after the payment ticks
    };
    const auto kartla = [this] { h()->OpKK->setChecked(true); };
    const auto pesinle = [this] { h()->OpPsn->setChecked(true); };
    // "Kaydet" brings the card panel forward; the other POS and 50,00 are chosen and the panel
    // is sent back with "Çıkış".
    const auto baskaPos = [this] {
        tikla(h()->KAYDET);
        ASSERT_TRUE(h()->Frames2->isVisible());
        h()->CmbPos->setCurrentIndex(h()->CmbPos->findText(QStringLiteral("Pos Halk")));
        yaz(h()->TxtKKTtr, QStringLiteral("50"));
        tikla(h()->StyleButon6);
        ASSERT_FALSE(h()->Frames2->isVisible());
    };
    // The Kablo line clicked, its price typed as 0 and "Ekle" pressed: a free line.
    const auto bedavaKablo = [this] {
        satiriSec(1);
        yaz(h()->CmbBrmFyt, QStringLiteral("0"));
        enter(h()->CmbBrmFyt);
        tikla(h()->StyleButon3);
    };
    const auto kabloOkut = [this] { okut({"869004"}); };
    const auto digerSatis = [this] { tikla(h()->OpKdvVar); };
    // The first line clicked, two typed as its quantity and "Ekle" pressed.
    const auto ikiAmpul = [this] {
        satiriSec(0);
        yaz(h()->TxtMktr1, QStringLiteral("2"));
        tikla(h()->StyleButon3);
    };
    const Durum durumlar[] = {
        {"sale paid in cash", HizliSatisTuru, true,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "19:100>120 177",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 19:100>120 118", "118,00", -1, 0, 0,
         ikisi},
        {"purchase paid at once", HizliAlisTuru, true,
         "29:153>320 50 | 29:153>320 25 | 30:191>320 13.5 | 31:320>100 88.5",
         "29:153>320 50 | 30:191>320 9 | 31:320>100 59", "59,00", 1, 0, 0, ikisi},
        {"sale on credit", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18", "118,00", -1, 0, 118, ikisi},
        {"sale paid 100,00 by card", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "37:102>120 100",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 37:102>120 100", "118,00", -1, 0, 18,
         ikisi, "100"},
        {"sale paid 150,00 by card, more than the new total", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "37:102>120 150",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 37:102>120 118", "118,00", -1, 0, 0,
         ikisi, "150"},
        {"sale on instalments",
         HizliSatisTuru,
         false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18",
         "118,00",
         -1,
         0,
         118,
         ikisi,
         nullptr,
         true,
         {},
         1,
         118},
        {"Diğ.Satışlar ticked since the save", HizliSatisTuru, true,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "19:100>120 177",
         "25:120>600 118 | 19:100>120 118", "118,00", -1, 0, 0, ikisi, nullptr, false, digerSatis},
        {"the only stored line beside a line typed since",
         HizliSatisTuru,
         true,
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 19:100>120 118",
         "26:120>391 9 | 19:100>120 59 | 27:621>153 30 | 25:120>600 50",
         "59,00",
         0,
         -1,
         0,
         {"869003"},
         nullptr,
         false,
         kabloOkut,
         0},
        {"a stored line's quantity changed beside the removed one", HizliSatisTuru, true,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "19:100>120 177",
         "27:621>153 120 | 25:120>600 200 | 26:120>391 36 | 19:100>120 236", "236,00", -2, 0, 0,
         ikisi, nullptr, false, ikiAmpul},
        {"sale on credit, K.Krt.Öd. ticked since the save", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18", "118,00", -1, 0, 118, ikisi, nullptr,
         false, kartla},
        {"sale paid in cash, K.Krt.Öd. ticked since the save", HizliSatisTuru, true,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "19:100>120 177",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 19:100>120 118", "118,00", -1, 0, 0,
         ikisi, nullptr, false, kartla},
        {"sale paid 100,00 by card, Peşin Satış ticked since the save", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "37:102>120 100",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 37:102>120 100", "118,00", -1, 0, 18,
         ikisi, "100", false, pesinle},
        {"sale paid 100,00 by card, the panel filled for another POS and sent back", HizliSatisTuru,
         false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27 | "
         "37:102>120 100",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 37:102>120 100", "118,00", -1, 0, 18,
         ikisi, "100", false, baskaPos},
        {"sale on instalments, Peşin Satış ticked since the save", HizliSatisTuru, false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 50 | 26:120>391 27",
         "27:621>153 60 | 25:120>600 100 | 26:120>391 18", "118,00", -1, 0, 118, ikisi, nullptr,
         true, pesinle, 1, 118},
        {"sale paid by card whose other line is free",
         HizliSatisTuru,
         false,
         "27:621>153 60 | 25:120>600 100 | 27:621>153 30 | 25:120>600 0 | 26:120>391 18 | "
         "37:102>120 118",
         "27:621>153 30 | 25:120>600 0 | 26:120>391 0",
         "0,00",
         0,
         -1,
         0,
         ikisi,
         "118",
         false,
         {},
         0,
         0,
         bedavaKablo},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const double ampul = stokta(QStringLiteral("0003"));
        const double kablo = stokta(QStringLiteral("0004"));
        const double musteri = bakiye();
        const QString no = satisKaydet(
            d.barkodlar, d.pesin, d.tur,
            [&] {
                if (d.kart != nullptr) {
                    kartla();
                }
                h()->OpTkst->setChecked(d.taksit);
                if (d.odemeOnce) {
                    d.odemeOnce();
                }
            },
            d.kart);
        ASSERT_EQ(defter(no), d.once);
        if (d.taksit) {
            planiKaydet();
            EXPECT_DOUBLE_EQ(planTutari(no), 177);
        }
        if (d.yazilan) {
            d.yazilan();
        }

        kalemiSil(d.silinen);
        EXPECT_EQ(sorular, QStringList{KalemSorusu});
        // The plan of 177,00 stored at the save no longer adds up to the new total: the plan
        // window that opens says so after the removal's own message.
        QStringList beklenen{BelgeMesaji::SilmeTamam};
        if (d.taksit) {
            beklenen << TaksitMesaji::planToplamiFarkli(QString::fromUtf8(d.kalan),
                                                        QStringLiteral("177,00"));
        }
        EXPECT_EQ(mesajlar.mesajlar, beklenen);
        EXPECT_EQ(h()->model().kalemSayisi(), 1);
        EXPECT_EQ(h()->TxtGnTplm->text(), QString::fromUtf8(d.kalan));
        // The payment shown is the one stored; a card's on the POS it was saved with.
        const QString sonra = QString::fromStdString(d.sonra);
        const QString pos =
            sonra.contains(QStringLiteral("37:")) ? QStringLiteral("Pos Ziraat") : QString();
        EXPECT_EQ(h()->OpKK->isChecked(), sonra.contains(QStringLiteral("37:")));
        EXPECT_EQ(h()->OpPsn->isChecked(),
                  sonra.contains(QStringLiteral("19:")) || sonra.contains(QStringLiteral("31:")));
        EXPECT_EQ(h()->OpTkst->isChecked(), d.taksit);
        if (h()->OpKK->isChecked()) {
            EXPECT_EQ(h()->CmbPos->currentText(), pos);
        }
        if (d.taksit) {
            EXPECT_NE(plan(), nullptr) << "the removal opens the plan window, as a save does";
            if (plan() != nullptr) {
                EXPECT_EQ(plan()->TxtGnTplm->text(), QString::fromUtf8(d.kalan));
                EXPECT_EQ(plan()->TxtFtrNo->text(), no);
                planiKaydet();
            }
        } else {
            EXPECT_EQ(plan(), nullptr);
        }
        pencereyiKapat(b);
        olaylar();
        ASSERT_FALSE(b) << "the window closes without a question";

        EXPECT_EQ(defter(no), d.sonra);
        EXPECT_EQ(kartPosu(no), pos);
        EXPECT_DOUBLE_EQ(stokta(QStringLiteral("0003")), ampul + d.ampul);
        EXPECT_DOUBLE_EQ(stokta(QStringLiteral("0004")), kablo + d.kablo);
        EXPECT_DOUBLE_EQ(bakiye(), musteri + d.musteri);
        EXPECT_DOUBLE_EQ(planTutari(no), d.plan);

        // Opened again, the sale shows what is stored and saves unchanged.
        ac(no);
        EXPECT_EQ(h()->TxtGnTplm->text(), QString::fromUtf8(d.kalan));
        kaydet();
        EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
        EXPECT_EQ(defter(no), d.sonra);
        planiKapat();
        pencereyiKapat(b);
        olaylar();
    }
}

// A sale on instalments whose plan of 177,00 was saved, its Kablo line removed, every message
// in the program's own box closed by Enter as the user does: the removal's "Silme İşlemi
// Tamamlandı." is closed before the plan window that opens says the plan no longer adds up to
// 118,00 (177,00 - 59,00); no box comes up over another.
TEST_P(HizliSatisSilmeTest, ThePlanWordFollowsTheRemovalsClosedMessage) {
    const QString no = satisKaydet({"869003", "869004"}, false, HizliSatisTuru,
                                   [this] { h()->OpTkst->setChecked(true); });
    planiKaydet();
    ASSERT_DOUBLE_EQ(planTutari(no), 177);
    KutuluMesajlar kutulu(mesajlar);
    kalemiSil(1);
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar,
              (QStringList{BelgeMesaji::SilmeTamam,
                           TaksitMesaji::planToplamiFarkli(QStringLiteral("118,00"),
                                                           QStringLiteral("177,00"))}))
        << mesajlar.mesajlar.join(" | ").toStdString();
    ASSERT_NE(plan(), nullptr);
    EXPECT_EQ(plan()->TxtTplm->text(), QStringLiteral("177,00")) << "the stored plan shown";
}

// The only line of a stored sale: "Sil" is the sale's delete, asked as the delete button asks.
// "Hayır" to it changes nothing; "Evet" voids the sale whole and empties the window.
TEST_P(HizliSatisSilmeTest, TheOnlyLineGoesWithTheSaleAfterTheDeleteQuestion) {
    const QString no = satisKaydet({"869003"}, true);
    const QStringList kayitli = hepsi(no);
    ASSERT_EQ(defter(no), "27:621>153 60 | 25:120>600 100 | 26:120>391 18 | 19:100>120 118");

    cevaplar[HizliSatisMesaji::SilmeSorusu] = false;
    kalemiSil(0);
    EXPECT_EQ(sorular, (QStringList{KalemSorusu, HizliSatisMesaji::SilmeSorusu}));
    EXPECT_EQ(hepsi(no), kayitli);
    EXPECT_EQ(h()->model().kalemSayisi(), 1);
    EXPECT_EQ(h()->TxtFtrNo->text(), no);
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("118,00"));

    cevaplar[HizliSatisMesaji::SilmeSorusu] = true;
    kalemiSil(0);
    EXPECT_EQ(sorular, (QStringList{KalemSorusu, HizliSatisMesaji::SilmeSorusu}));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::SilmeTamam});
    EXPECT_EQ(defter(no), "");
    EXPECT_DOUBLE_EQ(stokta(QStringLiteral("0003")), 20);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_EQ(h()->model().kalemSayisi(), 0);
    EXPECT_TRUE(h()->TxtFtrNo->text().isEmpty());
    EXPECT_TRUE(h()->TxtOdKyt->text().isEmpty());
}

// The line clicked fills the entry; once "Sil" has taken it out of the sale, stored or only
// typed, the entry is empty (the barcode box excepted), so an "Ekle" that follows asks for a
// stock instead of selling the removed line again.
TEST_P(HizliSatisSilmeTest, ARemovedLineLeavesTheEntryEmpty) {
    for (const bool kayitli : {true, false}) {
        SCOPED_TRACE(kayitli);
        if (kayitli) {
            satisKaydet({"869003", "869004"}, true);
        } else {
            ASSERT_NE(belgeAc(QStringLiteral("HIZLISATIS")), nullptr);
            basligiYaz(HizliSatisTuru);
            h()->OpKdv->setChecked(true);
            okut({"869003", "869004"});
        }
        satiriSec(1);
        ASSERT_EQ(h()->TxtStkKd->text(), QStringLiteral("K4"));
        kalemiSil(1);
        ASSERT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::SilmeTamam});
        EXPECT_EQ(h()->model().kalemSayisi(), 1);
        for (const QLineEdit* kutu : {h()->TxtStkKd, h()->TxtSid, h()->TxtMktr1, h()->TxtKdv,
                                      h()->TxtTtr, h()->TxtRow, h()->TxtLot}) {
            EXPECT_TRUE(kutu->text().isEmpty())
                << kutu->objectName().toStdString() << " " << kutu->text().toStdString();
        }
        EXPECT_TRUE(h()->CmbStk->currentText().isEmpty());
        EXPECT_TRUE(h()->CmbBrmFyt->currentText().isEmpty());
        EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("118,00"));

        mesajlar.mesajlar.clear();
        tikla(h()->StyleButon3);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Stok Seçimini Yapınız"});
        EXPECT_EQ(h()->model().kalemSayisi(), 1);
        EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("118,00"));
        pencereyiKapat(b);
        olaylar();
    }
}

// A and B open one sale; B changes it and saves. A's line removal, A's delete of the sale (the
// only line's removal is that delete) and A's save are refused in the version's words, and
// nothing of B's sale changes; opened again, A's window removes the line.
TEST_P(HizliSatisSilmeTest, AStaleRemovalOrDeleteIsRefusedAndWritesNothing) {
    struct Durum {
        const char* ad;
        std::function<void(HizliBelge&)> bDegistirir;
    };
    const Durum durumlar[] = {
        {"B adds a line",
         [](HizliBelge& y) {
             y.model.kalemEkle(kalem({"0004", "1", "Adet", "59", "59"}));
         }},
        {"B sells two of the first line",
         [](HizliBelge& y) {
             EvrakKalemi k = y.model.kalem(0);
             k.miktar = ondalik("2");
             k.tutar = ondalik("236");
             y.model.kalemDegistir(0, k, false);
         }},
        {"B removes the second line", [](HizliBelge& y) { y.model.kalemSil(1); }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = satisKaydet({"869003", "869004"}, true);
        baskaKullanici([&](const QSqlDatabase& db) {
            HizliBelge y = yukle(db, no);
            d.bDegistirir(y);
            ASSERT_EQ(hizliBelgeKaydet(db, y, QStringLiteral("002")), std::nullopt);
        });
        const QStringList bninki = hepsi(no);

        kalemiSil(1);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
        EXPECT_EQ(h()->model().kalemSayisi(), 2) << "the line stays on screen";
        EXPECT_EQ(hepsi(no), bninki);

        sorular.clear();
        mesajlar.mesajlar.clear();
        tikla(h()->Sil_);
        EXPECT_EQ(sorular, QStringList{HizliSatisMesaji::SilmeSorusu});
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
        EXPECT_EQ(h()->TxtFtrNo->text(), no);
        EXPECT_EQ(hepsi(no), bninki);
        mesajlar.mesajlar.clear();
        tikla(h()->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
        EXPECT_EQ(hepsi(no), bninki);
        pencereyiKapat(b);
        olaylar();

        ac(no);
        const int satir = h()->model().kalemSayisi();
        kalemiSil(0);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::SilmeTamam});
        EXPECT_EQ(h()->model().kalemSayisi(), satir == 1 ? 0 : satir - 1);
        EXPECT_NE(hepsi(no), bninki);
        if (satir > 1) {
            // The window's own removal left it the stored version: its next save goes through.
            const std::string kalan = defter(no);
            tikla(h()->KAYDET);
            EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
            EXPECT_EQ(defter(no), kalan);
        }
        pencereyiKapat(b);
        olaylar();
    }
}

// Two banks named "Ziraat", 102.02.001 and 102.02.002, made in the ledger window; an Ampul and a
// Kablo sold (118,00 + 59,00 = 177,00) and paid by card on the second, picked in the card panel
// by the arrow keys. Opened again by its number, the POS box stands on that bank's own item, so
// the card collection stays on 102.02.002 through the panel's "Kaydet" with nothing changed and
// through a save after the Kablo line is taken back and scanned again.
TEST_P(HizliSatisSilmeTest, ACardSaleKeepsItsBankWhenAnotherBankHasItsName) {
    for (const char* kod : {"001", "002"}) {
        DigerHesap banka{{}, "102", "02", kod, "Ziraat", "CARİ", {}};
        ASSERT_EQ(digerHesapKaydet(sirket(), banka), std::nullopt);
    }
    // The live card collections of the number: the bank charged and the amount.
    const auto kartTahsilati = [this](const QString& no) {
        return hesapTutarlari(
            sirket(),
            QStringLiteral("SELECT k.B_Hs, k.B_Gr, k.B_MID, c.Tutar_Ytl FROM Kayit k JOIN Cari_H c "
                           "ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.islem_Kod = 37 "
                           "AND k.Sil = 0"),
            {no});
    };
    // The list is "Pos Ziraat", "Pos Halk", "Ziraat", "Ziraat".
    const QString no = satisKaydet({"869003", "869004"}, false, HizliSatisTuru, [this] {
        h()->OpKK->setChecked(true);
        tikla(h()->KAYDET);
        ASSERT_TRUE(h()->Frames2->isVisible());
        ASSERT_EQ(h()->CmbPos->currentIndex(), 0);
        h()->CmbPos->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(h()->CmbPos, Qt::Key_Down);
        }
        // Sent back with "Çıkış": the panel's "Kaydet" is the save that follows.
        tikla(h()->StyleButon6);
    });
    ASSERT_FALSE(no.isEmpty());
    ASSERT_EQ(kartTahsilati(no), "102.02.002 177");
    pencereyiKapat(b);
    olaylar();

    ac(no);
    EXPECT_TRUE(h()->OpKK->isChecked());
    EXPECT_EQ(h()->CmbPos->currentIndex(), 3);
    kaydet();
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(kartTahsilati(no), "102.02.002 177");

    kalemiSil(1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BelgeMesaji::SilmeTamam});
    // The collection comes down to the new total, 177,00 - 59,00, in the same bank.
    EXPECT_EQ(kartTahsilati(no), "102.02.002 118");
    EXPECT_EQ(h()->CmbPos->currentIndex(), 3);
    okut({"869004"});
    EXPECT_EQ(h()->TxtGnTplm->text(), QStringLiteral("177,00"));
    kaydet("177");
    EXPECT_EQ(sonMesaj(), BelgeMesaji::KayitTamam);
    EXPECT_EQ(kartTahsilati(no), "102.02.002 177");
}

ONM_MOTORLAR(HizliSatisSilmeTest);

}  // namespace
}  // namespace onm::test
