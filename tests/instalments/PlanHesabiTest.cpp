// The account a document window hands on to its plan, as the user reaches it: a supplier's
// document, "Yeni", a customer's code typed into the code box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>

#include "accounts/CariKartIslemleri.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/HATIRLATMA.h"
#include "anaform/AnaformOrtami.h"
#include "core/HataRaporu.h"
#include "definitions/KodluTanimlar.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "instalments/TAKSIT.h"
#include "ortak/Klavye.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// Ali in a company of 2026 with the customer Deniz (120 01 0001) and the supplier Bora
// (320 01 0002), both made by the card's engine, and the stock card K1 by the stock card's.
class PlanHesabi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir("2026", {"FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS", "TAKSIT",
                                       "KASAISLEM", "HATIRLATMA", "CARIKART", "STOKKART"})) {
            return;
        }
        ana->UstFrame->TxtDvz1Kur->setText(QStringLiteral("30,0000"));
        ana->UstFrame->TxtDvz2Kur->setText(QStringLiteral("40,0000"));
        eskiEvrak_ = evrakKancalari();
        evrakKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        eskiSaat_ = ajandaSaati();
        ajandaSaati() = [this] { return saat; };
        ASSERT_EQ(cari("Deniz", "Deniz Ticaret A.Ş.", "120   Alıcılar"), "0001");
        ASSERT_EQ(cari("Bora", "Bora Gıda Ltd.", "320   Satıcılar"), "0002");
        StokKarti k;
        k.STOKKODTEXT = QStringLiteral("K1");
        k.STOKADTEXT = QStringLiteral("Kalem");
        k.BIRIM1COMBO = QStringLiteral("AD.");
        k.KDVCOMBO = QStringLiteral("0");
        const KartKaydi kart = stokKartiKaydet(k, KartCesidi::StokKarti);
        ASSERT_TRUE(kart.kaydedildi) << kart.mesaj.toStdString();
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            evrakKancalari() = eskiEvrak_;
            ajandaSaati() = eskiSaat_;
        }
        AnaformTesti::TearDown();
    }

    // A card saved by the card's engine; its id.
    QString cari(const char* unvan, const char* tam, const char* tur,
                 const QString& grup = CariVarsayilanGrup) {
        CariKartFormu f;
        f.UNVAN = QString::fromUtf8(unvan);
        f.TAMUNVAN = QString::fromUtf8(tam);
        f.cariTuru = QString::fromUtf8(tur);
        f.grup = grup;
        f.paraBirimi = QStringLiteral("YTL");
        f.Ulke = TurkiyeUlkeKodu;
        if (cariKartKaydet(f).durum != CariKayitDurumu::Kaydedildi) {
            return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1);
        }
        return tekDeger(db, "SELECT MID1 FROM Hesaplar WHERE UNVAN = ? AND Sil = 0", {f.UNVAN})
            .toString();
    }

    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    static void enter(QWidget* kutu) {
        QTest::keyClick(kutu, Qt::Key_Return);
        isle();
    }
    static void yaz(QWidget* kutu, const QString& metin) {
        test::kutuyaYaz(kutu, metin);
        isle();
    }
    // The document window of the top bar's button.
    EvrakPenceresi* ustDugme(const char* dugme, const char* pencere) {
        tikla(ana->UstFrame->findChild<StyleButon*>(QString::fromLatin1(dugme)));
        return qobject_cast<EvrakPenceresi*>(acikPencere(QString::fromLatin1(pencere)));
    }
    // A line of K1 through the entry boxes and "Ekle".
    static void satirGir(EvrakPenceresi* b, const QString& miktar, const QString& fiyat) {
        yaz(b->TxtStkKd, QStringLiteral("K1"));
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, miktar);
        enter(b->TxtMktr1);
        enter(b->CmbBrm);
        yaz(b->CmbBrmFyt, fiyat);
        enter(b->CmbBrmFyt);
        enter(b->CmbPr);
        enter(b->Cmbİsk);
        enter(b->Txtİsk);
        enter(b->TxtTtr);
    }
    QVector<QStringList> satirlar(const QString& sql) const {
        Sorgu s(db, sql);
        s.calistir();
        QVector<QStringList> l;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < s.ham().record().count(); ++i) {
                r << s.deger(i).toString().trimmed();
            }
            l << r;
        }
        return l;
    }
    static QStringList satir(const QTableWidget* g, int r) {
        QStringList s;
        for (int c = 0; c < g->columnCount(); ++c) {
            s << (g->item(r, c) != nullptr ? g->item(r, c)->text() : QString());
        }
        return s;
    }

    QStringList sorular;
    QDateTime saat;

  private:
    EvrakKancalari eskiEvrak_;
    std::function<QDateTime()> eskiSaat_;
};

// Twice: a purchase invoice for Bora, "Yeni", Deniz's code typed and Enter, a sales invoice of
// 1.000,00 on instalments. S100 without a down payment, two of 500,00 from 15.04.2026; S101 with
// 200,00 down, two of 400,00 from 16.04.2026. Each plan stands on Deniz's 120 as the window shows
// it, the down payment is taken from Deniz, and with the day at 14.04.2026 (due 11.04 to 17.04)
// the due list shows the first instalment of each.
TEST_P(PlanHesabi, YenidenSonraKoduYazilanMusterininPlaniKendiHesabinda) {
    EvrakPenceresi* f = ustDugme("StyleButon1", "FATURA");
    ASSERT_NE(f, nullptr);
    const auto sonMesaj = [this] { return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1); };
    const auto hesap = [](QWidget* w) {
        QStringList l;
        for (const char* ad : {"CmbHspAd", "TxtAhs", "TxtGrp", "TxtHsp"}) {
            l << denetimMetni(w, ad);
        }
        return l;
    };
    const auto alisVeTaksitliSatis = [&](const QString& alisNo, const QString& satisNo,
                                         const QString& pesinat, const QDate& bas) {
        tikla(f->YENI);
        yaz(f->CmbHspAd, QStringLiteral("Bora"));
        enter(f->CmbHspAd);
        ASSERT_EQ(hesap(f), (QStringList{"Bora", "320", "01", "0002"}));
        yaz(f->TxtFtr, alisNo);
        yaz(f->Cmbİslm, QStringLiteral("Alış Faturası"));
        enter(f->Cmbİslm);
        satirGir(f, QStringLiteral("10"), QStringLiteral("100"));
        tikla(f->KAYDET);
        ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));

        tikla(f->YENI);
        // Nothing of Bora's account is left behind the empty title.
        EXPECT_EQ(hesap(f), (QStringList{"", "", "", "0002"}));
        yaz(f->TxtHsp, QStringLiteral("0001"));
        enter(f->TxtHsp);
        EXPECT_EQ(hesap(f), (QStringList{"Deniz", "120", "01", "0001"}));
        // The company has no start numbers: the number is typed before the type.
        yaz(f->TxtFtr, satisNo);
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        satirGir(f, QStringLiteral("2"), QStringLiteral("500"));
        ASSERT_EQ(f->TxtGnTplm->text(), QStringLiteral("1.000,00"));
        if (!f->OpTkst->isChecked()) {
            tikla(f->OpTkst);
        }
        tikla(f->KAYDET);
        ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));

        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(hesap(t), (QStringList{"Deniz", "120", "01", "0001"}));
        yaz(t->TxtPsn, pesinat);
        QTest::keyClick(t->TxtPsn, Qt::Key_Tab);
        yaz(t->CmbTkst, QStringLiteral("2"));
        t->DtBas->setDate(bas);
        tikla(t->StyleButon3);
        tikla(t->KAYDET);
        EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı."));
        EXPECT_EQ(acikPencere(QStringLiteral("TAKSIT")), nullptr);
    };
    alisVeTaksitliSatis("A77", "S100", "0", QDate(2026, 4, 15));
    alisVeTaksitliSatis("A78", "S101", "200", QDate(2026, 4, 16));
    // Every row of both plans, the down payment's too, on Deniz's own account.
    EXPECT_EQ(satirlar("SELECT Evrak_No, Taksit_Sayisi, Ana_Hs, Grup_Kodu, MID1, "
                       "CAST(Tutar AS INTEGER) FROM Taksit_H WHERE Sil = 0 ORDER BY Evrak_No, "
                       "Taksit_Sayisi"),
              (QVector<QStringList>{{"S100", "1", "120", "01", "0001", "500"},
                                    {"S100", "2", "120", "01", "0001", "500"},
                                    {"S101", "0", "120", "01", "0001", "200"},
                                    {"S101", "1", "120", "01", "0001", "400"},
                                    {"S101", "2", "120", "01", "0001", "400"}}));
    // The down payment is a collection from Deniz's 120.
    EXPECT_EQ(satirlar("SELECT A_Hs, A_Gr, A_MID FROM Kayit WHERE islem_Kod = 19 AND Sil = 0"),
              (QVector<QStringList>{{"120", "01", "0001"}}));

    saat = QDateTime(QDate(2026, 4, 14), QTime(9, 0));
    HATIRLATMAAC();
    isle();
    auto* h = qobject_cast<HATIRLATMA*>(acikPencere(QStringLiteral("HATIRLATMA")));
    ASSERT_NE(h, nullptr);
    tikla(h->StyleButon1);
    ASSERT_EQ(h->GRID2->rowCount(), 2);
    EXPECT_EQ(satir(h->GRID2, 0).mid(0, 6), (QStringList{"15.04.2026", "S100", "Taksitli Satış",
                                                         "Deniz Ticaret A.Ş.", "500,00", "YTL"}));
    EXPECT_EQ(satir(h->GRID2, 1).mid(0, 6), (QStringList{"16.04.2026", "S101", "Taksitli Satış",
                                                         "Deniz Ticaret A.Ş.", "400,00", "YTL"}));
}

// Each document window that hands a plan on: Bora taken by title, then Deniz's code typed over
// it, Ece's of another group, a code no card has, and Bora's code again. The boxes always hold
// the card's own key, and nothing of the party before stays when no card has the code.
TEST_P(PlanHesabi, KodlaAlinanHesapKartinKendiAnahtariyla) {
    const TanimSonucu grup =
        kodluKaydet(db, KodluTur::CariGrubu, {{}, {}, QStringLiteral("Bayiler"), "120   Alıcılar"});
    ASSERT_TRUE(grup.tamam()) << grup.mesaj.toStdString();
    ASSERT_NE(grup.kod, QStringLiteral("01"));
    ASSERT_EQ(cari("Ece", "Ece Bayi Ltd.", "120   Alıcılar", grup.kod + "  Bayiler"), "0003");
    const struct {
        const char* dugme;
        const char* pencere;
    } pencereler[] = {{"StyleButon1", "FATURA"},
                      {"StyleButon4", "IRSALIYE"},
                      {"StyleButon3", "SIPARIS"},
                      {"StyleButon5", "HIZLISATIS"}};
    for (const auto& p : pencereler) {
        SCOPED_TRACE(p.pencere);
        EvrakPenceresi* b = ustDugme(p.dugme, p.pencere);
        ASSERT_NE(b, nullptr);
        const auto anahtar = [b] {
            return QStringList{b->CmbHspAd->currentText(), b->TxtAhs->text(), b->TxtGrp->text(),
                               b->TxtHsp->text()};
        };
        yaz(b->CmbHspAd, QStringLiteral("Bora"));
        enter(b->CmbHspAd);
        EXPECT_EQ(anahtar(), (QStringList{"Bora", "320", "01", "0002"}));
        yaz(b->TxtHsp, QStringLiteral("0001"));
        enter(b->TxtHsp);
        EXPECT_EQ(anahtar(), (QStringList{"Deniz", "120", "01", "0001"}));
        yaz(b->TxtHsp, QStringLiteral("0003"));
        enter(b->TxtHsp);
        EXPECT_EQ(anahtar(), (QStringList{"Ece", "120", grup.kod, "0003"}));
        mesajlar.mesajlar.clear();
        yaz(b->TxtHsp, QStringLiteral("0009"));
        enter(b->TxtHsp);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{"Hesap Bulunamadı"});
        EXPECT_EQ(anahtar().mid(1), (QStringList{"", "", ""}));
        yaz(b->TxtHsp, QStringLiteral("0002"));
        enter(b->TxtHsp);
        EXPECT_EQ(anahtar(), (QStringList{"Bora", "320", "01", "0002"}));
        pencereyiKapat(b);
        isle();
    }
}

ONM_MOTORLAR(PlanHesabi);

}  // namespace
}  // namespace onm
