#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QtTest/QTest>

#include "admin/ParametreIslemleri.h"
#include "core/HataRaporu.h"
#include "core/Kaydedici.h"
#include "core/Surum.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/BirimliKart.h"
#include "stock/StokKartIslemleri.h"
#include "stocktools/AraclarPencereOrtami.h"
#include "stocktools/DEPOAKTARIMI.h"
#include "stocktools/HaneYazma.h"

namespace onm::test {
namespace {

class AktarimPenceresi : public AraclarPenceresi {
  protected:
    // Opens the transfer as the stock statement's button does.
    DEPOAKTARIMI* ac() {
        FORMAC(QStringLiteral("DEPOAKTARIMI"), QStringLiteral("DEPOAKTARIMI"), AcmaCesidi::UcDugme);
        isle();
        return qobject_cast<DEPOAKTARIMI*>(acikPencere(QStringLiteral("DEPOAKTARIMI")));
    }
    // The entry row typed as a user does; Tab leaves the stock box, which reads the card.
    void satirGir(DEPOAKTARIMI* p, const QString& stok, const QString& depo1, const QString& depo2,
                  const QString& miktar, const char* birim) {
        kutuyaYaz(p->CmbStk, stok);
        QTest::keyClick(p->CmbStk, Qt::Key_Tab);
        isle();
        kutuyaYaz(p->CmbDp1, depo1);
        kutuyaYaz(p->CmbDp2, depo2);
        kutuyaYaz(p->TxtMktr, miktar);
        p->CmbBrm->setFocus();
        QTest::keyClicks(p->CmbBrm, QLatin1String(birim));
        tikla(p->StyleButon3);
    }
    // The transfer opened by its number, as the stock movement statement does.
    void numarayiAc(DEPOAKTARIMI* p, const QString& no) {
        denetimMetniYaz(p, "TxtIslmNo", no);
        denetimOdakla(p, "TxtIslmNo");
        TUSGONDER();
        isle();
    }
    int canli() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")); }
};

// A line in the second unit and one by barcode, saved twice without doubling, emptied, loaded
// back by number, one line corrected in place and one deleted.
TEST_P(AktarimPenceresi, GirKaydetYukleDuzeltSil) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GRID1->rowCount(), 1);
    EXPECT_TRUE(p->TxtIslmNo->isReadOnly());
    satirGir(p, "Lam", "01", "02", "24", "K");
    EXPECT_EQ(p->CmbDp2->currentText(), "02   Şube");
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(p->GRID1, 0, 2), "Lamba");
    EXPECT_EQ(hucre(p->GRID1, 0, 3), "01   Genel");
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "24");
    EXPECT_EQ(hucre(p->GRID1, 0, 6), "Koli");
    EXPECT_TRUE(p->CmbStk->currentText().isEmpty());
    // A scan with the rest of the line in place adds it at once, in the card's first unit.
    kutuyaYaz(p->TxtBrcd, "869");
    enter(p->TxtBrcd);
    ASSERT_EQ(p->GRID1->rowCount(), 3);
    EXPECT_EQ(hucre(p->GRID1, 1, 2), "Lamba");
    EXPECT_EQ(hucre(p->GRID1, 1, 6), "Adet");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();

    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(p->TxtIslmNo->text(), "ST1");
    EXPECT_FALSE(hucre(p->GRID1, 0, 0).isEmpty());
    EXPECT_FALSE(hucre(p->GRID1, 1, 7).isEmpty());
    tikla(p->KAYDET);
    EXPECT_EQ(canli(), 4);
    EXPECT_DOUBLE_EQ(tekDeger(db, "SELECT SUM(Cikan1) FROM Stok_H").toDouble(), 2 + 24);

    tikla(p->YENI);
    EXPECT_TRUE(p->TxtIslmNo->text().isEmpty());
    EXPECT_TRUE(hucre(p->GRID1, 0, 2).isEmpty());
    numarayiAc(p, "ST1");
    ASSERT_EQ(p->GRID1->rowCount(), 3);  // the two lines and an empty row
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "24,00");
    EXPECT_EQ(hucre(p->GRID1, 0, 6), "Koli");
    EXPECT_EQ(hucre(p->GRID1, 1, 5), "24,00");
    EXPECT_EQ(hucre(p->GRID1, 1, 4), "02   Şube");

    // The second line taken back, its quantity changed and put back in its place.
    hucreyeTikla(p->GRID1, 1, 2);
    EXPECT_EQ(p->TxtRow->text(), "2");
    EXPECT_EQ(p->TxtMktr->text(), "24,00");
    kutuyaYaz(p->TxtMktr, "10");
    tikla(p->StyleButon3);
    EXPECT_TRUE(p->TxtRow->text().isEmpty());
    EXPECT_EQ(hucre(p->GRID1, 1, 5), "10");
    EXPECT_EQ(p->GRID1->rowCount(), 3);
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(canli(), 4);
    EXPECT_DOUBLE_EQ(tekDeger(db,
                              "SELECT SUM(s.Giren1) FROM Stok_H s JOIN Kayit k ON "
                              "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0")
                         .toDouble(),
                     2 + 10);

    // A line added to the loaded transfer joins it under its number.
    satirGir(p, "Kab", "02", "01", "3", "A");
    EXPECT_EQ(hucre(p->GRID1, 2, 2), "Kablo");
    tikla(p->KAYDET);
    EXPECT_EQ(p->TxtIslmNo->text(), "ST1");
    EXPECT_EQ(canli(), 6);

    // The first line deleted after its question; the window starts afresh.
    hucreyeTikla(p->GRID1, 0, 2);
    mesajlar.mesajlar.clear();
    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList{"Seçilen İşlem Silinecektir. Devam Edilsin mi?"});
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Silme İşlemi Tamamlandı."});
    EXPECT_EQ(canli(), 4);
    EXPECT_TRUE(p->TxtIslmNo->text().isEmpty());
    // A click of "Sil" on an empty row does nothing.
    hucreyeTikla(p->GRID1, 0, 2);
    tikla(p->Sil_);
    EXPECT_EQ(sorular.size(), 1);
}

// A transfer reopened by its number under fewer quantity decimals shows its 0,125 whole; saved
// again, with a line added and the first taken back and put back unchanged, it keeps 0,125.
// The server drops the connection in the middle of the transfer's save: the window says that
// nothing was saved and keeps its lines; the next save stores them under the first number.
TEST_P(AktarimPenceresi, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Lam", "01", "02", "24", "K");
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    const auto satir = [&] {
        QStringList s;
        for (int c = 0; c < p->GRID1->columnCount(); ++c) {
            s << hucre(p->GRID1, 0, c);
        }
        return s;
    };
    const QStringList yazilan = satir();
    mesajlar.mesajlar.clear();
    db = kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] { tikla(p->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(p->TxtIslmNo->text().isEmpty());
    EXPECT_EQ(satir(), yazilan);
    EXPECT_EQ(canli(), 0);

    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(p->TxtIslmNo->text(), "ST1");
    // Out of one warehouse, into the other: 24 Koli are 2 Adet.
    EXPECT_EQ(canli(), 2);
    EXPECT_DOUBLE_EQ(tekDeger(db, "SELECT SUM(Cikan1) FROM Stok_H").toDouble(), 2);
}

TEST_P(AktarimPenceresi, YuklenenMiktarKorunur) {
    // 0,125 stored while quantities had three decimals, shown under two.
    hak("002", SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(6, 3);  // MIKTARKSR
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Kab", "01", "02", "0,125", "A");
    tikla(p->KAYDET);
    ASSERT_EQ(p->TxtIslmNo->text(), "ST1");
    const auto kablo = [this] {
        return tekDeger(db,
                        "SELECT SUM(s.Cikan1) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                        "s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu = '0002'")
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(kablo(), 0.125);

    sirketHanesiYaz(6, 2);
    tikla(p->YENI);
    numarayiAc(p, "ST1");
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "0,125");
    satirGir(p, "Lam", "01", "02", "1", "A");
    hucreyeTikla(p->GRID1, 0, 2);
    EXPECT_EQ(p->TxtMktr->text(), "0,125");
    tikla(p->StyleButon3);
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_DOUBLE_EQ(kablo(), 0.125);
    EXPECT_EQ(canli(), 4);
}

// A line of 30 Koli saved with two quantity decimals moves 2,5 Adet; with none, reopened, taken
// back and put back unchanged, it keeps its 2,5 (its first unit to no decimals would be 3).
TEST_P(AktarimPenceresi, YuklenenIkinciBirimKorunur) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Lam", "01", "02", "30", "K");
    tikla(p->KAYDET);
    ASSERT_EQ(p->TxtIslmNo->text(), "ST1");
    const auto lamba = [this] {
        return tekDeger(db,
                        "SELECT SUM(s.Cikan1) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                        "s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu = '0001'")
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(lamba(), 2.5);

    hak("002", SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(6, 0);  // MIKTARKSR
    tikla(p->YENI);
    numarayiAc(p, "ST1");
    hucreyeTikla(p->GRID1, 0, 2);
    EXPECT_EQ(p->TxtMktr->text(), "30");
    tikla(p->StyleButon3);
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_DOUBLE_EQ(lamba(), 2.5);
    EXPECT_EQ(canli(), 2);
}

// A box holds 24 pieces, a KG 1000 GR: goods typed in the second unit leave 01 and arrive in 02
// as the quotient in the first, whatever the quantity decimals; a line added while quantities
// had two decimals is saved at none so. 6 pieces are a quarter box, 6 / 24 = 0,25; taken back
// and made 18, three quarters, 0,75; 125 GR of cheese are 0,125 KG, as 0,125 KG typed would be.
TEST_P(AktarimPenceresi, IkinciBirimdeGirilenMalBolumuyleTasinir) {
    const QString vida = birimliKart("VD", "Vida", "Koli", "Adet", "24");
    const QString peynir = birimliKart("PY", "Peynir", "KG", "GR", "1000");
    const auto depoda = [this](const QString& sid, const char* depo) {
        return tekDeger(db,
                        "SELECT SUM(s.Giren1 - s.Cikan1) FROM Stok_H s JOIN Kayit k ON "
                        "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND s.Stok_Kodu = ? AND "
                        "s.Depo_Kodu = ?",
                        {sid, QLatin1String(depo)})
            .toDouble();
    };
    const auto ikinciBirimde = [this](const QString& sid, const char* sutun) {
        return tekDeger(db,
                        QStringLiteral("SELECT SUM(s.%1) FROM Stok_H s JOIN Kayit k ON "
                                       "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                       "s.Stok_Kodu = ?")
                            .arg(QLatin1String(sutun)),
                        {sid})
            .toDouble();
    };
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Vid", "01", "02", "6", "A");
    ASSERT_EQ(hucre(p->GRID1, 0, 2), "Vida");
    ASSERT_EQ(hucre(p->GRID1, 0, 6), "Adet");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();

    hak("002", SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(6, 0);  // MIKTARKSR
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(p->TxtIslmNo->text(), "ST1");
    EXPECT_DOUBLE_EQ(depoda(vida, "01"), -0.25);
    EXPECT_DOUBLE_EQ(depoda(vida, "02"), 0.25);

    // Taken back and made 18 pieces; a line of cheese by the gram beside it.
    hucreyeTikla(p->GRID1, 0, 2);
    kutuyaYaz(p->TxtMktr, "18");
    mesajlar.mesajlar.clear();
    tikla(p->StyleButon3);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "18");
    // Its second unit taken with the arrow key: the box's search still holds the "A" typed.
    kutuyaYaz(p->CmbStk, "Pey");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    kutuyaYaz(p->TxtMktr, "125");
    p->CmbBrm->setFocus();
    QTest::keyClick(p->CmbBrm, Qt::Key_Down);
    ASSERT_EQ(p->CmbBrm->currentText(), "GR");
    tikla(p->StyleButon3);
    ASSERT_EQ(hucre(p->GRID1, 1, 2), "Peynir");
    ASSERT_EQ(hucre(p->GRID1, 1, 6), "GR");
    ASSERT_EQ(hucre(p->GRID1, 1, 5), "125");
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(canli(), 4);
    EXPECT_DOUBLE_EQ(depoda(vida, "01"), -0.75);
    EXPECT_DOUBLE_EQ(depoda(vida, "02"), 0.75);
    EXPECT_DOUBLE_EQ(ikinciBirimde(vida, "Cikan2"), 18);
    EXPECT_DOUBLE_EQ(depoda(peynir, "01"), -0.125);
    EXPECT_DOUBLE_EQ(depoda(peynir, "02"), 0.125);
    EXPECT_DOUBLE_EQ(ikinciBirimde(peynir, "Giren2"), 125);
}

// A card kept as KOLİ of 12 AD., at the two quantity decimals a company starts with: one piece
// moves between the warehouses as an invoice line sells it, 1 AD. and 1 / 12 = 0,08333.. KOLİ,
// 0,083333333333 to twelve decimals, out of 01 and into 02.
TEST_P(AktarimPenceresi, BirAdetKolisindenAktarilir) {
    StokKarti bardak;
    bardak.STOKKODTEXT = QStringLiteral("BR");
    bardak.STOKADTEXT = QStringLiteral("Bardak");
    bardak.BIRIM1COMBO = QStringLiteral("KOLİ");
    bardak.BIRIM2COMBO = QStringLiteral("AD.");
    bardak.CARPAN = QStringLiteral("12");
    bardak.KDVCOMBO = QStringLiteral("18");
    ASSERT_TRUE(stokKartiKaydet(bardak, KartCesidi::StokKarti).kaydedildi);
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Bar", "01", "02", "1", "A");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_EQ(hucre(p->GRID1, 0, 2), "Bardak");
    ASSERT_EQ(hucre(p->GRID1, 0, 6), "AD.");
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(p->TxtIslmNo->text(), "ST1");
    const auto depoda = [this](const char* depo) {
        return tekDeger(db,
                        "SELECT SUM(s.Giren1 - s.Cikan1) FROM Stok_H s JOIN Kayit k ON "
                        "k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND s.Depo_Kodu = ?",
                        {QLatin1String(depo)});
    };
    EXPECT_DOUBLE_EQ(depoda("01").toDouble(), -0.083333333333);
    EXPECT_DOUBLE_EQ(depoda("02").toDouble(), 0.083333333333);
    EXPECT_DOUBLE_EQ(tekDeger(db, "SELECT SUM(Giren2) FROM Stok_H").toDouble(), 1);
    EXPECT_DOUBLE_EQ(tekDeger(db, "SELECT SUM(Cikan2) FROM Stok_H").toDouble(), 1);
}

// A reopened line whose card is replaced moves the quantity shown (0,125, whole under two
// quantity decimals) of the new card; the old card's stored 0,125 stays with nothing.
TEST_P(AktarimPenceresi, KartiDegisenSatirGorunenMiktariTasir) {
    // 0,125 stored while quantities had three decimals, shown under two.
    hak("002", SirketBilgileriAnahtari, 1, 1);
    sirketHanesiYaz(6, 3);  // MIKTARKSR
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Kab", "01", "02", "0,125", "A");
    tikla(p->KAYDET);
    ASSERT_EQ(p->TxtIslmNo->text(), "ST1");
    const auto cikan = [this](const char* sid) {
        return tekDeger(db, QStringLiteral("SELECT COALESCE(SUM(s.Cikan1), 0) FROM Stok_H s JOIN "
                                           "Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                           "s.Stok_Kodu = '%1'")
                                .arg(QLatin1String(sid)))
            .toDouble();
    };

    sirketHanesiYaz(6, 2);
    tikla(p->YENI);
    numarayiAc(p, "ST1");
    hucreyeTikla(p->GRID1, 0, 2);
    ASSERT_EQ(p->TxtMktr->text(), "0,125");
    kutuyaYaz(p->CmbStk, "Lam");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    p->CmbBrm->setFocus();
    QTest::keyClicks(p->CmbBrm, QLatin1String("A"));
    ASSERT_EQ(p->TxtMktr->text(), "0,125");
    tikla(p->StyleButon3);
    ASSERT_EQ(hucre(p->GRID1, 0, 2), "Lamba");
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_DOUBLE_EQ(cikan("0001"), 0.125);
    EXPECT_DOUBLE_EQ(cikan("0002"), 0);
    EXPECT_EQ(canli(), 2);
}

// A transfer of 6 AD. of Bardak (a KUTU of 12 AD.: 6 / 12 = 0,5 KUTU) and 2 AD. of Tabak, whose
// opening stock carries lot 7, typed into the lot box for the second line. Reopened, its first
// line taken back and its stock name or lot box left by Enter, Tab or a click on "Ekle" with
// nothing typed, then added and saved: every stored figure stays, and the lot of the earlier
// line names no card over it.
class AktarimKutulari : public AktarimPenceresi {
  protected:
    void SetUp() override {
        AktarimPenceresi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        bardak = birimliKart("BR", "Bardak", "KUTU", "AD.", "12");
        StokKarti tabak;
        tabak.STOKKODTEXT = QStringLiteral("TB");
        tabak.STOKADTEXT = QStringLiteral("Tabak");
        tabak.BIRIM1COMBO = QStringLiteral("AD.");
        tabak.KDVCOMBO = QStringLiteral("18");
        tabak.BAKIYETEXT = QStringLiteral("10");
        tabak.TxtLotNo = QStringLiteral("7");
        ASSERT_TRUE(stokKartiKaydet(tabak, KartCesidi::StokKarti).kaydedildi);
        this->tabak = tabak.SIDTEXT;
    }
    // The first line of the transfer ST1 taken back from the reopened window.
    void geriAl(DEPOAKTARIMI* p) {
        tikla(p->YENI);
        numarayiAc(p, "ST1");
        hucreyeTikla(p->GRID1, 0, 2);
        ASSERT_EQ(p->TxtRow->text(), "1");
    }
    // The live transfer rows in Kayit_No order: card, warehouse, out and in, in both units.
    QStringList kayitlar() const {
        Sorgu s(db, QStringLiteral("SELECT s.Stok_Kodu, s.Depo_Kodu, s.Cikan1, s.Cikan2, s.Giren1, "
                                   "s.Giren2, s.Birim2 FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                   "s.Kayit_No WHERE k.Sil = 0 AND k.Evrak_Kodu = 24 ORDER BY "
                                   "k.Kayit_No"));
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r{s.deger(0).toString().trimmed(), s.deger(1).toString().trimmed()};
            for (int c = 2; c < 6; ++c) {
                r << QString::number(s.deger(c).toDouble());
            }
            r << s.deger(6).toString().trimmed();
            l << r.join(' ').trimmed();
        }
        return l;
    }
    QStringList beklenen(const QString& ilkKart, const char* cikan1, const char* cikan2,
                         const char* birim2) const {
        const QString c1 = QLatin1String(cikan1), c2 = QLatin1String(cikan2);
        const QString b2 = QLatin1String(birim2);
        return {ilkKart + " 01 " + c1 + " " + c2 + " 0 0 " + b2,
                ilkKart + " 02 0 0 " + c1 + " " + c2 + " " + b2, tabak + " 01 2 0 0 0",
                tabak + " 02 0 0 2 0"};
    }

    QString bardak, tabak;
};

TEST_P(AktarimKutulari, BirakilanKutuSatiriDegistirmez) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Bar", "01", "02", "6", "A");
    ASSERT_EQ(hucre(p->GRID1, 0, 6), "AD.");
    kutuyaYaz(p->TxtLot, "7");
    QTest::keyClick(p->TxtLot, Qt::Key_Tab);
    isle();
    ASSERT_EQ(p->CmbStk->currentText(), "Tabak");
    kutuyaYaz(p->TxtMktr, "2");
    tikla(p->StyleButon3);
    ASSERT_EQ(hucre(p->GRID1, 1, 2), "Tabak");
    EXPECT_TRUE(p->TxtLot->text().isEmpty());
    tikla(p->KAYDET);
    ASSERT_EQ(p->TxtIslmNo->text(), "ST1");
    const QStringList saklanan = beklenen(bardak, "0.5", "6", "AD.");
    ASSERT_EQ(kayitlar(), saklanan);

    enum Tus { Enter, Tab, Tiklama };
    const struct {
        const char* kutu;
        Tus tus;
    } durumlar[] = {{"CmbStk", Enter}, {"CmbStk", Tab}, {"CmbStk", Tiklama},
                    {"TxtLot", Enter}, {"TxtLot", Tab}, {"TxtLot", Tiklama}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.kutu) + " " + std::to_string(d.tus));
        auto* kutu = p->findChild<QWidget*>(QLatin1String(d.kutu));
        ASSERT_NE(kutu, nullptr);
        geriAl(p);
        auto* combo = qobject_cast<QComboBox*>(kutu);
        QTest::mouseClick(combo != nullptr ? combo->lineEdit() : kutu, Qt::LeftButton);
        isle();
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak == kutu || kutu->isAncestorOf(odak));
        if (d.tus != Tiklama) {
            QTest::keyClick(odak, d.tus == Enter ? Qt::Key_Return : Qt::Key_Tab);
            isle();
        }
        mesajlar.mesajlar.clear();
        tikla(p->StyleButon3);
        EXPECT_EQ(hucre(p->GRID1, 0, 2), "Bardak");
        EXPECT_EQ(hucre(p->GRID1, 0, 5), "6,00");
        EXPECT_EQ(hucre(p->GRID1, 0, 6), "AD.");
        tikla(p->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
        EXPECT_EQ(kayitlar(), saklanan);
    }

    // A name changed is looked up: Tabak's line made Bardak takes its first unit, 2 KUTU.
    tikla(p->YENI);
    numarayiAc(p, "ST1");
    hucreyeTikla(p->GRID1, 1, 2);
    kutuyaYaz(p->CmbStk, "Bar");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    EXPECT_EQ(p->CmbBrm->currentText(), "KUTU");
    tikla(p->StyleButon3);
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(kayitlar().mid(2), (QStringList{bardak + " 01 2 0 0 0", bardak + " 02 0 0 2 0"}));

    // A lot typed is looked up: lot 7 names Tabak over the first line, in its first unit.
    geriAl(p);
    kutuyaYaz(p->TxtLot, "7");
    QTest::keyClick(p->TxtLot, Qt::Key_Tab);
    isle();
    EXPECT_EQ(p->CmbStk->currentText(), "Tabak");
    tikla(p->StyleButon3);
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Tamamlandı."});
    EXPECT_EQ(kayitlar().mid(0, 2), (QStringList{tabak + " 01 6 0 0 0", tabak + " 02 0 0 6 0"}));
}

ONM_MOTORLAR(AktarimKutulari);

// A transfer reopened while another user changes it: the window's save over it is refused and
// keeps what the user typed; opened again, its own saves go through; deleted elsewhere, the save
// is refused and brings nothing back.
TEST_P(AktarimPenceresi, BaskaKullanicininAktarimiUzerineKaydetmez) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    satirGir(p, "Lam", "01", "02", "2", "A");
    satirGir(p, "Kab", "01", "02", "5", "A");
    tikla(p->KAYDET);
    ASSERT_EQ(p->TxtIslmNo->text(), "ST1");
    const auto subede = [this](const char* sid) {
        return tekDeger(db, QStringLiteral("SELECT COALESCE(SUM(s.Giren1), 0) FROM Stok_H s JOIN "
                                           "Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                           "s.Depo_Kodu = '02' AND s.Stok_Kodu = '%1'")
                                .arg(QLatin1String(sid)))
            .toDouble();
    };
    const auto miktariDegistir = [&](int satir, const QString& miktar) {
        hucreyeTikla(p->GRID1, satir, 2);
        kutuyaYaz(p->TxtMktr, miktar);
        tikla(p->StyleButon3);
    };
    tikla(p->YENI);
    numarayiAc(p, "ST1");
    ASSERT_EQ(p->GRID1->rowCount(), 3);

    baskaKullanici([](const QSqlDatabase& ikinci) {
        std::optional<DepoAktarimi> b = depoAktarimiYukle(ikinci, "ST1");
        ASSERT_TRUE(b);
        b->satirlar[0].miktar = "4";
        ASSERT_EQ(depoAktarimiKaydet(ikinci, *b), std::nullopt);
    });
    miktariDegistir(1, "7");
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
    EXPECT_EQ(hucre(p->GRID1, 1, 5), "7");
    EXPECT_EQ(subede("0001"), 4);
    EXPECT_EQ(subede("0002"), 5);

    // Opened again: changed and saved twice from the window.
    numarayiAc(p, "ST1");
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "4,00");
    miktariDegistir(1, "7");
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    miktariDegistir(1, "8");
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{"Kayıt Tamamlandı.", "Kayıt Tamamlandı."}));
    EXPECT_EQ(subede("0002"), 8);

    // Another user deletes the first line.
    baskaKullanici([](const QSqlDatabase& ikinci) {
        std::optional<DepoAktarimi> b = depoAktarimiYukle(ikinci, "ST1");
        ASSERT_TRUE(b);
        ASSERT_EQ(aktarimSatiriniSil(ikinci, *b, b->satirlar[0]), std::nullopt);
    });
    miktariDegistir(1, "9");
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Belge});
    EXPECT_EQ(subede("0001"), 0);
    EXPECT_EQ(subede("0002"), 8);
    EXPECT_EQ(canli(), 2);
}

// The entry row's checks, in their order, each keeping the grid as it was.
TEST_P(AktarimPenceresi, EkleDenetimleri) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    tikla(p->StyleButon3);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Stok Tanımını Seçiniz.");
    // A name no card has is refused when the box is left, and emptied.
    mesajlar.mesajlar.clear();
    kutuyaYaz(p->CmbStk, "Yok");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Hatalı Stok Tanımı."});
    EXPECT_TRUE(p->CmbStk->currentText().isEmpty());
    // An unknown lot names no card.
    mesajlar.mesajlar.clear();
    kutuyaYaz(p->TxtLot, "77");
    QTest::keyClick(p->TxtLot, Qt::Key_Tab);
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Hatalı Lot No."});
    mesajlar.mesajlar.clear();
    satirGir(p, "Lam", "01", "01", "2", "A");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Çıkış ve Giriş Depoları Aynı Olamaz."});
    mesajlar.mesajlar.clear();
    satirGir(p, "Lam", "01", "07", "2", "A");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Giriş Depo Tanımını Kontrol Ediniz."});
    mesajlar.mesajlar.clear();
    satirGir(p, "Lam", "01", "02", "0", "A");
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Sıfırdan Büyük Bir Miktar Giriniz."});
    EXPECT_EQ(p->GRID1->rowCount(), 1);
    EXPECT_TRUE(hucre(p->GRID1, 0, 2).isEmpty());
}

// A lot typed on two cards' opening stock (lot 7 on Lamba first, then on Kablo): a lot typed
// after the line's card is looked up on that card; without a card, or when the card has no such
// lot, the lot's first card is named.
TEST_P(AktarimPenceresi, LotSatirinKartindaAranir) {
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        KayitTamponu& t = kayitTamponu();
        Kaydedici kaydedici(db, t);
        for (const auto& [sid, lot] :
             {std::pair{"0001", 7.0}, std::pair{"0001", 8.0}, std::pair{"0002", 7.0}}) {
            StokAcilisi a;
            a.tarih = QStringLiteral("01.01.%1").arg(yil);
            a.hesap = {153, QStringLiteral("01"), QLatin1String(sid)};
            a.depo = QStringLiteral("01");
            a.lot = lot;
            a.miktar = 5;
            a.alisFiyati = 10;
            a.birim1 = QStringLiteral("Adet");
            stokAcilisiYaz(kaydedici, t, a);
        }
        islem.onayla();
    }
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    const auto lotYaz = [&](const QString& stok, const QString& lot) {
        kutuyaYaz(p->CmbStk, stok);
        QTest::keyClick(p->CmbStk, Qt::Key_Tab);
        isle();
        kutuyaYaz(p->TxtLot, lot);
        QTest::keyClick(p->TxtLot, Qt::Key_Tab);
        isle();
        return p->CmbStk->currentText();
    };
    EXPECT_EQ(lotYaz("Kab", "7"), "Kablo");
    EXPECT_EQ(lotYaz("Lam", "7"), "Lamba");
    EXPECT_EQ(lotYaz("", "7"), "Lamba");
    EXPECT_EQ(lotYaz("Kab", "8"), "Lamba");
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    // The card the lot named is the line's: it goes into the grid as Kablo.
    lotYaz("Kab", "7");
    kutuyaYaz(p->CmbDp1, "01");
    kutuyaYaz(p->CmbDp2, "02");
    kutuyaYaz(p->TxtMktr, "2");
    tikla(p->StyleButon3);
    tikla(p->KAYDET);
    EXPECT_EQ(
        tekDeger(db, "SELECT COUNT(*) FROM Stok_H WHERE Stok_Kodu = '0002' AND Cikan1 = 2").toInt(),
        1);
}

// Read-only rights: the lines may be entered, but nothing saved, deleted or started afresh.
// A barcode typed over the card of the line and left by a click names the line's card as Enter
// does: "Ekle" then adds Lamba (barcode 869), not Kablo, the card picked before; a barcode no
// card has, left by a click on another box, empties the card with the message Enter gives.
TEST_P(AktarimPenceresi, BarkodTiklayarakBirakilincaKartiBulur) {
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    kutuyaYaz(p->CmbStk, "Kab");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    ASSERT_EQ(p->CmbStk->currentText(), "Kablo");
    kutuyaYaz(p->CmbDp1, "01");
    kutuyaYaz(p->CmbDp2, "02");
    kutuyaYaz(p->TxtMktr, "3");
    kutuyaYaz(p->TxtBrcd, "869");
    tikla(p->StyleButon3);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_EQ(p->GRID1->rowCount(), 2);
    EXPECT_EQ(hucre(p->GRID1, 0, 2), "Lamba");
    EXPECT_EQ(hucre(p->GRID1, 0, 5), "3");
    EXPECT_EQ(hucre(p->GRID1, 0, 6), "Adet");

    kutuyaYaz(p->CmbStk, "Kab");
    QTest::keyClick(p->CmbStk, Qt::Key_Tab);
    isle();
    ASSERT_EQ(p->CmbStk->currentText(), "Kablo");
    kutuyaYaz(p->TxtBrcd, "999");
    tikla(p->TxtMktr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{AktarimMesaji::HataliStok});
    EXPECT_TRUE(p->CmbStk->currentText().isEmpty());
    EXPECT_TRUE(p->TxtMktr->hasFocus());
}

TEST_P(AktarimPenceresi, SaltOkunur) {
    hak("002", "DEPOAKTARIMI", 1, 0);
    DEPOAKTARIMI* p = ac();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    EXPECT_FALSE(p->YENI->isEnabled());
    p->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Bu modüle Giriş Yetkiniz Yoktur."});
    EXPECT_EQ(canli(), 0);
}

ONM_MOTORLAR(AktarimPenceresi);

}  // namespace
}  // namespace onm::test
