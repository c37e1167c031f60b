// The account a document window hands on to its plan, as the user reaches it: a supplier's
// document, "Yeni", a customer's code typed into the code box.
#include <QPlainTextEdit>
#include <thread>
#include "agenda/NOTLAR.h"
#include "cash/KASAISLEM.h"
#include "cash/KasaIslemleri.h"
#include "cheques/CEKISLEMLERI.h"
#include "cheques/CekBordrosu.h"
#include "core/EvrakServisleri.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GIDERFATURASI.h"
#include "documents/journal/GunlukGiris.h"
#include "instalments/PlanHesabiOrtami.h"
#include "instalments/TaksitTahsilati.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/GunlukIslem.h"
#include "ortak/AyniAnda.h"
#include "statement/EkstreIzgarasi.h"
#include "stocktools/SilinenKayitlar.h"

namespace onm {
namespace {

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

// S200 as TaksitliSatis makes it, and the group 02 "Bayiler" beside 01, and a note of Deniz's.
// The card then loaded in its window, group 02 picked and saved, "Değişiklikler Önceki
// İşlemlere Uygulansın mı?" answered as `onceki` says.
class KartGrubu : public TaksitliSatis {
  protected:
    void SetUp() override {
        TaksitliSatis::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const TanimSonucu grup = kodluKaydet(db, KodluTur::CariGrubu,
                                             {{}, {}, QStringLiteral("Bayiler"), "120   Alıcılar"});
        ASSERT_TRUE(grup.tamam()) << grup.mesaj.toStdString();
        ASSERT_EQ(grup.kod, QStringLiteral("02"));
        // A note of Deniz's, saved as the notes window saves it.
        hak("002", NotlarAnahtari, 1, 1);
        CariNot n{0,
                  QDate(2026, 4, 1),
                  QStringLiteral("Perşembe arayın"),
                  {120, QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("Deniz")},
                  {}};
        ASSERT_EQ(notKaydet(db, n), std::nullopt);
    }

    // Deniz's card in its window, group 02 picked, "Kaydet".
    void grubuDegistir() {
        const Acilis a =
            FORMAC(QStringLiteral("CARIKART"), QStringLiteral("CARIKART"), AcmaCesidi::UcDugme);
        ASSERT_TRUE(a);
        auto* k = qobject_cast<CARIKART*>(a.pencere.data());
        ASSERT_NE(k, nullptr);
        yaz(k->MID2TEXT, QStringLiteral("0001"));
        enter(k->MID2TEXT);
        ASSERT_EQ(k->UNVANTEXT->text(), QStringLiteral("Deniz"));
        ASSERT_EQ(k->GRUPCOMBO->currentText(), QStringLiteral("01   Genel"));
        yaz(k->GRUPCOMBO, QStringLiteral("02   Bayiler"));
        sorular.clear();
        mesajlar.mesajlar.clear();
        tikla(k->KAYDET);
        EXPECT_EQ(sorular, QStringList{OncekiIslemlerSorusu});
        EXPECT_EQ(mesajlar.mesajlar, onceki ? (QStringList{CariKayitTamam, CariIslemTamam})
                                            : QStringList{CariKayitTamam});
        EXPECT_EQ(tekDeger(db, "SELECT Grupkod FROM Hesaplar WHERE MID1 = '0001'").toString(),
                  QStringLiteral("02"));
        pencereyiKapat(k);
        isle();
    }
};

// "Evet": the plan and the note go to group 02 with the postings, in the same save. The
// statement lists the three instalments (the first paid) and collects the second, the due-items
// window shows the third, the invoice reloads with its plan ticked, and a new plan over the paid
// one is refused as on a card never moved.
TEST_P(KartGrubu, EvetPlaniVeNotuPostalarlaTasir) {
    onceki = true;
    grubuDegistir();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "02", "0001"}}));
    EXPECT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "02", "0001", "400", "1"},
                                                     {"2", "120", "02", "0001", "400", "0"},
                                                     {"3", "120", "02", "0001", "400", "0"}}));
    EXPECT_EQ(satirlar("SELECT Grup_Kodu, MID FROM Notlar WHERE Sil = 0"),
              (QVector<QStringList>{{"02", "0001"}}));

    // The statement's instalments, the first paid; the second collected from there.
    TAKSITTAHSILAT* h = ekstredenTahsilatAc(1);
    ASSERT_NE(h, nullptr);
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(taksitSatirlari(e->GRID2),
              (QVector<QStringList>{{"S200", "1", "15.04.2026", "400,00", "400,00"},
                                    {"S200", "2", "15.05.2026", "400,00", ""},
                                    {"S200", "3", "15.06.2026", "400,00", ""}}));
    EXPECT_EQ(h->TxtAck->text(), QStringLiteral("S200 No'lu Faturanın 2.Taksit Ödemesi"));
    // The note is the card's under its new group too.
    tikla(e->sekmeDugmeleri[4]);
    ASSERT_EQ(e->GRID5->rowCount(), 1);
    EXPECT_EQ(satir(e->GRID5, 0).mid(1), (QStringList{"01.04.2026", "Perşembe arayın"}));
    tikla(h->KAYDET);
    EXPECT_EQ(satirlar("SELECT t.Taksit_Sayisi, k.A_Hs, k.A_Gr, k.A_MID FROM Taksit_H t JOIN "
                       "Kayit k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 WHERE t.Sil = 0 "
                       "ORDER BY t.Taksit_Sayisi"),
              (QVector<QStringList>{{"1", "120", "02", "0001"}, {"2", "120", "02", "0001"}}));
    pencereyiKapat(h);
    pencereyiKapat(e);
    isle();

    // The due-items window around the third instalment's day.
    saat = QDateTime(QDate(2026, 6, 14), QTime(9, 0));
    HATIRLATMAAC();
    isle();
    auto* d = qobject_cast<HATIRLATMA*>(acikPencere(QStringLiteral("HATIRLATMA")));
    ASSERT_NE(d, nullptr);
    tikla(d->StyleButon1);
    ASSERT_EQ(d->GRID2->rowCount(), 1);
    EXPECT_EQ(satir(d->GRID2, 0).mid(0, 6), (QStringList{"15.06.2026", "S200", "Taksitli Satış",
                                                         "Deniz Ticaret A.Ş.", "400,00", "YTL"}));
    pencereyiKapat(d);
    isle();

    // The invoice reloads with its plan; a new plan over the paid instalments is refused.
    EXPECT_EQ(faturayiAc(), (QStringList{"Deniz", "120", "02", "0001", "1.200,00", "tik"}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Kayıt İşlemi Tamamlandı"));
    auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    ASSERT_NE(t, nullptr);
    isle();
    EXPECT_EQ(t->GRID1->rowCount(), 3);
    yaz(t->CmbTkst, QStringLiteral("2"));
    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    EXPECT_EQ(sonMesaj(), TaksitMesaji::OdemeYapilmis);
    EXPECT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "02", "0001", "400", "1"},
                                                     {"2", "120", "02", "0001", "400", "1"},
                                                     {"3", "120", "02", "0001", "400", "0"}}));
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0").toInt(), 3);
}

// "Hayır": the postings, the plan and the note stay under 01. The older invoice loads by its
// account's id, with its plan ticked and the group its postings hold, and saved unchanged it
// writes its postings and keeps its plan there.
TEST_P(KartGrubu, HayirEskiFaturaYuklenirVeAyniKaydedilir) {
    onceki = false;
    grubuDegistir();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "01", "0001"}}));
    const QVector<QStringList> plan = {{"1", "120", "01", "0001", "400", "1"},
                                       {"2", "120", "01", "0001", "400", "0"},
                                       {"3", "120", "01", "0001", "400", "0"}};
    EXPECT_EQ(planSatirlari(), plan);
    const auto planKimlikleri = [this] {
        return ilkSutun(db, QStringLiteral("SELECT ID FROM Taksit_H WHERE Sil = 0 ORDER BY ID"));
    };
    const QStringList kimlikler = planKimlikleri();

    EXPECT_EQ(faturayiAc(), (QStringList{"Deniz", "120", "01", "0001", "1.200,00", "tik"}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
    // Its page finds the card that moved.
    EXPECT_TRUE(baskiHucreleri(db, f->baskiGirdisi(), FaturaBaskiKurallari).has_value());
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Kayıt İşlemi Tamamlandı"));
    auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    ASSERT_NE(t, nullptr);
    isle();
    EXPECT_EQ(t->GRID1->rowCount(), 3);
    EXPECT_EQ(denetimMetni(t, "TxtGrp"), QStringLiteral("01"));
    tikla(t->CIK);
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "01", "0001"}}));
    EXPECT_EQ(planSatirlari(), plan);
    EXPECT_EQ(planKimlikleri(), kimlikler);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0").toInt(), 3);
    EXPECT_EQ(satirlar("SELECT Grup_Kodu, MID FROM Notlar WHERE Sil = 0"),
              (QVector<QStringList>{{"01", "0001"}}));
}

// "Hayır" with S200's first two instalments collected (800,00 of 1.200,00), then the invoice
// loaded. Enter in its account code box with nothing typed only moves on: saved, the invoice,
// its plan and its collections stay under 01. Deniz's code typed again takes the card as it
// stands, in 02: saved, the invoice goes there with its plan, paid rows and all, and the two
// collections that paid them. The collections load by their numbers, and Deniz's statement shows
// 1.200,00 owed, 800,00 paid, 400,00 left: the third instalment.
TEST_P(KartGrubu, HayirEskiFaturaninHesabiYenidenOkununcaOdenmisPlaniKalir) {
    TAKSITTAHSILAT* h = ekstredenTahsilatAc(1);
    ASSERT_NE(h, nullptr);
    tikla(h->KAYDET);
    pencereyiKapat(h);
    pencereyiKapat(acikPencere(QStringLiteral("CARIEKSTRE")));
    isle();
    const QStringList tahsilatlar =
        ilkSutun(db, QStringLiteral("SELECT Kayit_No FROM Taksit_H WHERE Sil = 0 AND Kayit_No "
                                    "<> 0 ORDER BY Taksit_Sayisi"));
    ASSERT_EQ(tahsilatlar.size(), 2);
    onceki = false;
    grubuDegistir();
    ASSERT_FALSE(HasFailure());
    const auto planKimlikleri = [this] {
        return ilkSutun(db, QStringLiteral("SELECT ID FROM Taksit_H ORDER BY ID"));
    };
    const QStringList kimlikler = planKimlikleri();
    // The card's side of the collections that pay S200's live instalments.
    const auto tahsilatHesaplari = [this] {
        return satirlar(
            "SELECT k.A_Hs, k.A_Gr, k.A_MID FROM Taksit_H t JOIN Kayit k ON k.Kayit_No = "
            "t.Kayit_No AND k.Sil = 0 WHERE t.Sil = 0 ORDER BY t.Taksit_Sayisi");
    };
    // The plan window the save opens, showing the three instalments under the group given.
    const auto planPenceresi = [this](const char* grup) {
        EXPECT_EQ(mesajlar.mesajlar.value(0), QStringLiteral("Kayıt İşlemi Tamamlandı"));
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        isle();
        EXPECT_EQ(t->GRID1->rowCount(), 3);
        EXPECT_EQ(denetimMetni(t, "TxtGrp"), QLatin1String(grup));
        tikla(t->CIK);
    };
    const auto odenmis = [](const char* grup) {
        const QString g = QLatin1String(grup);
        return QVector<QStringList>{{"1", "120", g, "0001", "400", "1"},
                                    {"2", "120", g, "0001", "400", "1"},
                                    {"3", "120", g, "0001", "400", "0"}};
    };

    EXPECT_EQ(faturayiAc(), (QStringList{"Deniz", "120", "01", "0001", "1.200,00", "tik"}));
    f->TxtHsp->setFocus(Qt::OtherFocusReason);
    enter(f->TxtHsp);
    EXPECT_FALSE(f->TxtHsp->hasFocus()) << "Enter moves on";
    EXPECT_EQ(f->TxtGrp->text(), QStringLiteral("01"));
    tikla(f->KAYDET);
    planPenceresi("01");
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "01", "0001"}}));
    EXPECT_EQ(planSatirlari(), odenmis("01"));
    EXPECT_EQ(tahsilatHesaplari(),
              (QVector<QStringList>{{"120", "01", "0001"}, {"120", "01", "0001"}}));
    EXPECT_EQ(planKimlikleri(), kimlikler);

    EXPECT_EQ(faturayiAc(), (QStringList{"Deniz", "120", "01", "0001", "1.200,00", "tik"}));
    yaz(f->TxtHsp, QStringLiteral("0001"));
    enter(f->TxtHsp);
    EXPECT_EQ(f->TxtGrp->text(), QStringLiteral("02"));
    tikla(f->KAYDET);
    planPenceresi("02");
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "02", "0001"}}));
    EXPECT_EQ(planSatirlari(), odenmis("02"));
    EXPECT_EQ(tahsilatHesaplari(),
              (QVector<QStringList>{{"120", "02", "0001"}, {"120", "02", "0001"}}));
    EXPECT_EQ(planKimlikleri(), kimlikler);

    // Each collection typed by its number into the collection window.
    h = ekstredenTahsilatAc(2);
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        mesajlar.mesajlar.clear();
        yaz(h->KytNo, tahsilatlar[i]);
        enter(h->KytNo);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
        EXPECT_EQ(h->KytNo->text(), tahsilatlar[i]);
        EXPECT_EQ(h->TxtAck->text(),
                  QStringLiteral("S200 No'lu Faturanın %1.Taksit Ödemesi").arg(i + 1));
        EXPECT_EQ(h->CmbAlcHsp->currentText(), QStringLiteral("Deniz Ticaret A.Ş."));
        EXPECT_EQ(h->TxtYtl->text(), QStringLiteral("400,00"));
    }
    auto* e = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(taksitSatirlari(e->GRID2),
              (QVector<QStringList>{{"S200", "1", "15.04.2026", "400,00", "400,00"},
                                    {"S200", "2", "15.05.2026", "400,00", "400,00"},
                                    {"S200", "3", "15.06.2026", "400,00", ""}}));
    EXPECT_EQ(e->borcKutulari[0]->text(), QStringLiteral("1.200,00"));
    EXPECT_EQ(e->alacakKutulari[0]->text(), QStringLiteral("800,00"));
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), QStringLiteral("400,00"));
}

// After "Hayır", one clerk saves S200 with Deniz's code typed again (its plan and the first
// instalment's collection go to 02) while another deletes that collection in the cash window.
// On the server, the invoice first, held where its lines move Deniz's balance under 01, which
// the delete moves too: the delete waits behind the invoice, not in a circle with it, and is
// refused in words as changed by another user; the invoice keeps its plan and the collection
// goes with it to 02. Never "deadlock detected".
TEST_P(KartGrubu, HesabiYenidenOkunanFaturaVeTahsilatinKasadanSilinmesiSirayaGirer) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    onceki = false;
    grubuDegistir();
    ASSERT_FALSE(HasFailure());
    const QString tahsilat = ilkSutun(db, QStringLiteral("SELECT Kayit_No FROM Taksit_H WHERE "
                                                         "Sil = 0 AND Kayit_No <> 0"))
                                 .value(0);
    ASSERT_FALSE(tahsilat.isEmpty());
    KasaFisi kasada;
    ASSERT_EQ(kasaYukle(db, tahsilat, kasada), std::nullopt);
    faturayiAc();
    yaz(f->TxtHsp, QStringLiteral("0001"));
    enter(f->TxtHsp);
    ASSERT_EQ(f->TxtGrp->text(), QStringLiteral("02"));
    f->basligiModeleYaz();
    const EvrakModeli fatura = f->model();

    const auto sonuc = test::sirayla(
        QStringLiteral("SELECT Grupkod FROM Cari_Bakiye WHERE Grupkod = '01' AND MID1 = '0001' "
                       "ORDER BY Doviz FOR UPDATE"),
        {},
        [&](const QSqlDatabase& baska) {
            EvrakModeli m = fatura;
            return faturaKaydet(baska, m, QStringLiteral("002"));
        },
        [&](const QSqlDatabase& baska) { return kasaSil(baska, tahsilat, kasada.surum); });
    EXPECT_EQ(sonuc[0].ret, std::nullopt);
    EXPECT_EQ(sonuc[1].ret, std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "02", "0001"}}));
    EXPECT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "02", "0001", "400", "1"},
                                                     {"2", "120", "02", "0001", "400", "0"},
                                                     {"3", "120", "02", "0001", "400", "0"}}));
    EXPECT_EQ(satirlar("SELECT A_Gr, A_MID, Sil FROM Kayit WHERE Kayit_No = " + tahsilat),
              (QVector<QStringList>{{"02", "0001", "0"}}));
}

// Windows that read Deniz under 01 before his card moved to 02 with "Evet", each saved after
// the move: the plan window the saved S300 (3 × 100,00) opened, with three instalments of
// 100,00; the invoice window with S301 (2 × 250,00) typed; the cash window with a collection
// of 500,00 from Deniz typed. Each lands under 02, where his statement shows it.
TEST_P(KartGrubu, TasimadanOnceAcilanPencereYeniGrubaYazar) {
    onceki = true;
    tikla(f->YENI);
    yaz(f->CmbHspAd, QStringLiteral("Deniz"));
    enter(f->CmbHspAd);
    yaz(f->TxtFtr, QStringLiteral("S300"));
    yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
    enter(f->Cmbİslm);
    satirGir(f, QStringLiteral("3"), QStringLiteral("100"));
    if (!f->OpTkst->isChecked()) {
        tikla(f->OpTkst);
    }
    tikla(f->KAYDET);
    ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
    auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    ASSERT_NE(t, nullptr);
    isle();
    ASSERT_EQ(denetimMetni(t, "TxtGrp"), QStringLiteral("01"));
    yaz(t->CmbTkst, QStringLiteral("3"));
    t->DtBas->setDate(QDate(2026, 5, 1));
    tikla(t->StyleButon3);

    tikla(f->YENI);
    yaz(f->CmbHspAd, QStringLiteral("Deniz"));
    enter(f->CmbHspAd);
    ASSERT_EQ(f->TxtGrp->text(), QStringLiteral("01"));
    yaz(f->TxtFtr, QStringLiteral("S301"));
    yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
    enter(f->Cmbİslm);
    satirGir(f, QStringLiteral("2"), QStringLiteral("250"));
    if (f->OpTkst->isChecked()) {
        tikla(f->OpTkst);
    }

    tikla(ana->UstFrame->findChild<StyleButon*>(QStringLiteral("StyleButon2")));
    auto* k = qobject_cast<KASAISLEM*>(acikPencere(QStringLiteral("KASAISLEM")));
    ASSERT_NE(k, nullptr);
    yaz(k->TxtEvrNo, QString());
    enter(k->TxtEvrNo);
    QTest::keyClicks(k->CmbIslm, "nakit t");
    ASSERT_EQ(k->CmbIslm->currentText(), QStringLiteral("Nakit Tahsilat"));
    enter(k->CmbIslm);
    QTest::keyClicks(k->CmbBrcHsp, "kasa y");
    enter(k->CmbBrcHsp);
    QTest::keyClicks(k->CmbAlcHsp, "den");
    enter(k->CmbAlcHsp);
    ASSERT_EQ(k->CmbAlcHsp->currentText(), QStringLiteral("Deniz"));
    enter(k->TxtAck);
    enter(k->CmbPrBrm);
    test::tusla(k->TxtYtl, QStringLiteral("500"));
    QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
    isle();

    grubuDegistir();
    ASSERT_FALSE(HasFailure());

    mesajlar.mesajlar.clear();
    pencereyiOneGetir(t);
    tikla(t->KAYDET);
    EXPECT_EQ(sonMesaj(), TaksitMesaji::KayitTamam);
    pencereyiOneGetir(f);
    tikla(f->KAYDET);
    EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
    EXPECT_EQ(f->TxtGrp->text(), QStringLiteral("02")) << "the window shows where it saved";
    pencereyiOneGetir(k);
    tikla(k->KAYDET);
    EXPECT_EQ(sonMesaj(), KasaMesaji::KayitTamam);
    const QString kasaNo = k->TxtEvrNo->text();
    ASSERT_FALSE(kasaNo.isEmpty());

    EXPECT_EQ(satirlar("SELECT DISTINCT Evrak_No, B_Gr FROM Kayit WHERE Evrak_No IN ('S300', "
                       "'S301') AND Sil = 0 AND B_Hs IN (120, 320) ORDER BY Evrak_No"),
              (QVector<QStringList>{{"S300", "02"}, {"S301", "02"}}));
    EXPECT_EQ(
        satirlar("SELECT Taksit_Sayisi, Grup_Kodu, MID1, CAST(Tutar AS INTEGER) FROM "
                 "Taksit_H WHERE Sil = 0 AND Evrak_No = 'S300' ORDER BY Taksit_Sayisi"),
        (QVector<QStringList>{
            {"1", "02", "0001", "100"}, {"2", "02", "0001", "100"}, {"3", "02", "0001", "100"}}));
    EXPECT_EQ(satirlar("SELECT A_Hs, A_Gr, A_MID, CAST(Tutar_Ytl AS INTEGER) FROM Kayit k JOIN "
                       "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = " +
                       k->KytNo->text()),
              (QVector<QStringList>{{"120", "02", "0001", "500"}}));

    // Deniz's statement lists the three records and the plan's instalments beside S200's.
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QStringList belgeler;
    for (int r = 0; r < e->GRID1->model()->rowCount(); ++r) {
        belgeler << e->GRID1->model()->index(r, 3).data().toString();
    }
    for (const QString& no : {QStringLiteral("S300"), QStringLiteral("S301"), kasaNo}) {
        EXPECT_TRUE(belgeler.contains(no))
            << no.toStdString() << ": " << belgeler.join(", ").toStdString();
    }
    tikla(e->sekmeDugmeleri[3]);
    QStringList taksitler;
    for (int r = 0; r < e->GRID2->rowCount(); ++r) {
        taksitler << satir(e->GRID2, r).value(1);
    }
    // By due date: S200's on the 15th from April, S300's on the 1st from May.
    EXPECT_EQ(taksitler, (QStringList{"S200", "S300", "S200", "S300", "S200", "S300"}));
}

// Deniz's card saved into 02 by another clerk, "Evet" not yet answered; and a write of his
// records that the move rewrites: S200 loaded in the invoice window and saved unchanged, or the
// restore in "Silinen Kayıtlar" of his first collection, deleted. Each meets the move on the
// server, in both orders, behind a third connection that holds the plans' lock: neither is
// aborted, the second waits and then saves, or is refused in words where the move changed what
// its window read, and everything of Deniz ends under 02.
TEST_P(KartGrubu, TasimaVeKayitSirayaGirer) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    hak("002", SilinenKayitlarAnahtari, 1, 1);
    const QString tahsilat =
        tekDeger(db, "SELECT Kayit_No FROM Taksit_H WHERE Sil = 0 AND Kayit_No <> 0").toString();
    ASSERT_FALSE(tahsilat.isEmpty());
    const QString kullanici = oturum().AktifKullanici;
    // The card in its window's form, saved into `grup`; with `tasi` its records moved there too.
    const auto grubaKaydet = [](const QString& grup, bool tasi) {
        CariKartFormu k;
        EXPECT_EQ(cariKartYukle(QStringLiteral("0001"), k), CariYuklemeDurumu::Yuklendi);
        k.grup = grup;
        const CariKayitSonucu s = cariKartKaydet(k);
        EXPECT_EQ(s.durum, CariKayitDurumu::Kaydedildi);
        EXPECT_TRUE(!tasi || oncekiKayitlariTasi(s.mid1, 120, cariGrupKodu(grup), k.surum));
        return k;
    };
    const auto tahsilatCanli = [&] {
        return tekDeger(db, "SELECT Sil FROM Kayit WHERE Kayit_No = ?", {tahsilat.toLongLong()})
                   .toInt() == 0;
    };

    struct Durum {
        const char* ad;
        bool geriAlma;    // the restore, else the invoice's save
        bool tasimaOnce;  // the move reaches the held lock first
        std::optional<QString> reddi;
    };
    const Durum durumlar[] = {
        {"fatura, taşıma önce", false, true, SurumMesaji::Belge},
        {"fatura önce", false, false, std::nullopt},
        {"geri alma, taşıma önce", true, true, SilinenMesaji::Degisti},
        {"geri alma önce", true, false, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // As each case begins: Deniz and his records under 01, his first collection deleted,
        // S200 loaded in the invoice window, then his card saved into 02.
        if (tekDeger(db, "SELECT Grupkod FROM Hesaplar WHERE MID1 = '0001'").toString() !=
            QStringLiteral("01")) {
            grubaKaydet(CariVarsayilanGrup, true);
        }
        if (tahsilatCanli()) {
            TaksitTahsilatFisi tf;
            ASSERT_EQ(taksitTahsilatYukle(db, tahsilat, tf), std::nullopt);
            ASSERT_EQ(taksitTahsilatSil(db, tahsilat, tf.taksitId, tf.kasa.surum), std::nullopt);
        }
        ASSERT_EQ(faturayiAc(), (QStringList{"Deniz", "120", "01", "0001", "1.200,00", "tik"}));
        f->basligiModeleYaz();
        const EvrakModeli fatura = f->model();
        CariKartFormu kart = grubaKaydet(QStringLiteral("02   Bayiler"), false);
        ASSERT_FALSE(HasFailure());
        mesajlar.mesajlar.clear();

        const test::AyniAndaIs tasima = [&](const QSqlDatabase&) -> std::optional<QString> {
            QString surum = kart.surum;
            if (!oncekiKayitlariTasi(kart.DUZENLE, 120, QStringLiteral("02"), surum)) {
                return QStringLiteral("taşınmadı");
            }
            return std::nullopt;
        };
        const test::AyniAndaIs yazan = [&](const QSqlDatabase& b) -> std::optional<QString> {
            if (d.geriAlma) {
                QString surum = surumOku(b, silinenKaydiKaynagi(tahsilat.toLongLong()));
                return silinmeIsaretiYaz(b, tahsilat, false, surum);
            }
            EvrakModeli m = fatura;
            return faturaKaydet(b, m, kullanici);
        };
        const auto sonuc =
            test::sirayla([](const QSqlDatabase& b) { planKilidiniAl(b); },
                          d.tasimaOnce ? tasima : yazan, d.tasimaOnce ? yazan : tasima);
        EXPECT_EQ(sonuc[d.tasimaOnce ? 0 : 1].ret, std::nullopt);
        EXPECT_EQ(sonuc[d.tasimaOnce ? 1 : 0].ret, d.reddi);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
        EXPECT_EQ(faturaHesaplari(), (QVector<QStringList>{{"120", "02", "0001"}}));
        EXPECT_EQ(satirlar("SELECT DISTINCT Grup_Kodu FROM Taksit_H WHERE Sil = 0"),
                  (QVector<QStringList>{{"02"}}));
        EXPECT_EQ(satirlar("SELECT A_Gr FROM Kayit WHERE Kayit_No = " + tahsilat),
                  (QVector<QStringList>{{"02"}}));
        EXPECT_EQ(tahsilatCanli(), d.geriAlma && !d.reddi);
    }
}

// A cheque batch window that read Deniz under 01, a cheque of 700,00 taken from him typed,
// saved after his card moved to 02 with "Evet": the batch stands under 02, where his statement
// lists it, and saved again it stays there.
TEST_P(KartGrubu, TasimadanOnceAcilanCekBordrosuYeniGrubaYazar) {
    hak("002", "CEKISLEMLERI", 1, 1);
    const Acilis a =
        FORMAC(QStringLiteral("CEKISLEMLERI"), QStringLiteral("CEKISLEMLERI"), AcmaCesidi::UcDugme);
    ASSERT_TRUE(a);
    auto* b = qobject_cast<CEKISLEMLERI*>(a.pencere.data());
    ASSERT_NE(b, nullptr);
    yaz(b->CmbIslm, QStringLiteral("33"));
    yaz(b->CmbBrcHsp, QStringLiteral("Port"));
    yaz(b->CmbAlcHsp, QStringLiteral("Den"));
    test::gunYaz(b->DtVade, QStringLiteral("30062026"));
    yaz(b->TxtCekNo, QStringLiteral("6001"));
    enter(b->TxtCekNo);
    yaz(b->TxtHspNo, QStringLiteral("H1"));
    enter(b->TxtHspNo);
    yaz(b->CmbBnk, QStringLiteral("Ziraat"));
    enter(b->CmbBnk);
    yaz(b->TxtSb, QStringLiteral("Merkez"));
    enter(b->TxtSb);
    enter(b->CmbPrBrm);
    yaz(b->TxtTtr, QStringLiteral("700"));
    enter(b->TxtTtr);

    grubuDegistir();
    ASSERT_FALSE(HasFailure());

    const auto kaydet = [&] {
        pencereyiOneGetir(b);
        mesajlar.mesajlar.clear();
        tikla(b->KAYDET);
        EXPECT_EQ(sonMesaj(), CekMesaji::KayitTamam);
    };
    kaydet();
    const QString no = b->BrdNo->text();
    ASSERT_FALSE(no.isEmpty());
    const QString sorgu = QStringLiteral(
                              "SELECT A_Hs, A_Gr, A_MID, CAST(Tutar_Ytl AS INTEGER) FROM Kayit k "
                              "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND "
                              "k.Evrak_Kodu = 15 AND k.Evrak_No = '%1'")
                              .arg(no);
    const QVector<QStringList> beklenen{{"120", "02", "0001", "700"}};
    EXPECT_EQ(satirlar(sorgu), beklenen);
    kaydet();
    EXPECT_EQ(satirlar(sorgu), beklenen);

    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QStringList belgeler;
    for (int r = 0; r < e->GRID1->model()->rowCount(); ++r) {
        belgeler << e->GRID1->model()->index(r, 3).data().toString();
    }
    EXPECT_TRUE(belgeler.contains(no)) << belgeler.join(", ").toStdString();
}

// Another clerk, on a connection of his own, saves Deniz's card into 02 and answers "Evet".
void baskaKullaniciGrubuDegistirir() {
    std::thread t([] {
        CariKartFormu k;
        EXPECT_EQ(cariKartYukle(QStringLiteral("0001"), k), CariYuklemeDurumu::Yuklendi);
        k.grup = QStringLiteral("02   Bayiler");
        const CariKayitSonucu s = cariKartKaydet(k);
        EXPECT_EQ(s.durum, CariKayitDurumu::Kaydedildi);
        EXPECT_TRUE(oncekiKayitlariTasi(s.mid1, 120, QStringLiteral("02"), k.surum));
        Baglanti::buIplikteKapat();
    });
    t.join();
}

// Windows that read Deniz under 01, each with a record of his typed, saved after another clerk
// moved his card to 02 with "Evet": a quick sale on account (2 × 100,00), a journal posting of
// 500,00 from him to the cash, a journal grid row collecting 300,00 from him, an expense line
// of 150,00 owed to him and a note. Each lands under 02, on his statement: 1.200,00 (S200)
// - 400,00 (its first instalment) + 200,00 - 500,00 - 300,00 - 150,00 = 50,00 owed.
TEST_P(KartGrubu, BaskaKullaniciTasiyincaDefterVeSatisPencereleriYeniGrubaYazar) {
    for (const char* anahtar : {"DIGERHESAPISLEMLERI", "BILGIGIRIS", "GIDERFATURASI", "NOTLAR"}) {
        hak("002", QString::fromLatin1(anahtar), 1, 1);
    }
    mesajlar.mesajlar.clear();
    const auto ac = [](const char* ad) {
        const Acilis a =
            FORMAC(QString::fromLatin1(ad), QString::fromLatin1(ad), AcmaCesidi::UcDugme);
        EXPECT_TRUE(a) << ad;
        isle();
        return a.pencere.data();
    };

    EvrakPenceresi* h = ustDugme("StyleButon5", "HIZLISATIS");
    ASSERT_NE(h, nullptr);
    yaz(h->CmbHspAd, QStringLiteral("Deniz"));
    enter(h->CmbHspAd);
    ASSERT_EQ(h->TxtGrp->text(), QStringLiteral("01"));
    auto* pesin = h->findChild<QCheckBox*>(QStringLiteral("OpPsn"));
    ASSERT_NE(pesin, nullptr);
    if (pesin->isChecked()) {
        tikla(pesin);
    }
    satirGir(h, QStringLiteral("2"), QStringLiteral("100"));
    ASSERT_EQ(h->TxtGnTplm->text(), QStringLiteral("200,00"));

    auto* g = qobject_cast<DIGERHESAPISLEMLERI*>(ac("DIGERHESAPISLEMLERI"));
    ASSERT_NE(g, nullptr);
    yaz(g->CmbBrc, QStringLiteral("100   Kasa Y"));
    yaz(g->CmbAlc, QStringLiteral("Deniz"));
    ASSERT_EQ(g->CmbAlc->currentText(), QStringLiteral("Deniz"));
    yaz(g->TxtYtl, QStringLiteral("500"));
    g->TxtAck->setFocus();
    isle();

    auto* b = qobject_cast<BILGIGIRIS*>(ac("BILGIGIRIS"));
    ASSERT_NE(b, nullptr);
    b->CmbDnm->setEditText(QStringLiteral("06  -  Haziran"));
    tikla(b->BtnAra);
    const QRect ilk = b->GRID1->visualRect(b->GRID1->model()->index(0, GunlukSutun::SNo));
    QTest::mouseClick(b->GRID1->viewport(), Qt::LeftButton, {}, ilk.center());
    isle();
    ASSERT_TRUE(b->Text2->isVisible());
    yaz(b->Text2, QStringLiteral("15"));
    for (const char* hucre :
         {"", "G1", "9", "100.01.001", "120.01.0001", "Tahsilat", "300", "", "", "", ""}) {
        if (*hucre != '\0') {
            yaz(b->Text2, QString::fromUtf8(hucre));
        }
        enter(b->Text2);
    }

    auto* e = qobject_cast<GIDERFATURASI*>(ac("GIDERFATURASI"));
    ASSERT_NE(e, nullptr);
    yaz(e->CmbBrc, QStringLiteral("Plasiyer Komisyon Gideri"));
    yaz(e->CmbAlc, QStringLiteral("Deniz"));
    yaz(e->TxtEvrNo, QStringLiteral("GF1"));
    yaz(e->TxtYtl, QStringLiteral("150"));
    e->TxtAck->setFocus();
    isle();
    tikla(e->StyleButon3);  // "Ekle"
    ASSERT_EQ(e->GRID1->item(0, 3) != nullptr ? e->GRID1->item(0, 3)->text() : QString(),
              QStringLiteral("GF1"));

    auto* n = qobject_cast<NOTLAR*>(ac("NOTLAR"));
    ASSERT_NE(n, nullptr);
    yaz(n->CmbHspAd, QStringLiteral("Deniz"));
    n->TxtNot->setFocus();
    QTest::keyClicks(n->TxtNot, QStringLiteral("Cuma gelecek"));
    isle();
    ASSERT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();

    baskaKullaniciGrubuDegistirir();
    ASSERT_FALSE(HasFailure());

    const auto kaydet = [&](QWidget* pencere, QWidget* dugme, const QString& tamam) {
        pencereyiOneGetir(pencere);
        mesajlar.mesajlar.clear();
        tikla(dugme);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{tamam}) << pencere->objectName().toStdString();
    };
    kaydet(h, h->KAYDET, QStringLiteral("Kayıt İşlemi Tamamlandı"));
    const QString satis = h->TxtFtr->text();
    kaydet(g, g->KAYDET, GunlukMesaji::KayitTamam);
    const QString fis = g->TxtEvrNo->text();
    pencereyiOneGetir(b);
    mesajlar.mesajlar.clear();
    tikla(b->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
    EXPECT_EQ(b->GRID1->item(0, GunlukSutun::Alacak)->text(), QStringLiteral("120.02.0001"))
        << "the row shows where it was written";
    kaydet(e, e->KAYDET, GunlukMesaji::KayitTamam);
    kaydet(n, n->KAYDET, NotKaydedildi);

    // Deniz's side of each record, by document: the group it stands under and its amount.
    EXPECT_EQ(
        satirlar("SELECT k.Evrak_No, CASE WHEN k.B_Hs IN (120, 320) AND k.B_MID = '0001' "
                 "THEN k.B_Gr ELSE k.A_Gr END, CAST(SUM(c.Tutar_Ytl) AS INTEGER) FROM "
                 "Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND "
                 "((k.B_Hs IN (120, 320) AND k.B_MID = '0001') OR (k.A_Hs IN (120, 320) "
                 "AND k.A_MID = '0001')) AND k.Evrak_No IN ('" +
                 satis + "', '" + fis + "', 'G1', 'GF1') GROUP BY 1, 2 ORDER BY 1"),
        (QVector<QStringList>{
            {"G1", "02", "300"}, {"GF1", "02", "150"}, {fis, "02", "500"}, {satis, "02", "200"}}));
    EXPECT_EQ(satirlar("SELECT Grup_Kodu FROM Notlar WHERE Sil = 0 AND Not_ = 'Cuma gelecek'"),
              (QVector<QStringList>{{"02"}}));
    EXPECT_EQ(
        satirlar("SELECT CAST(SUM(CASE WHEN k.B_Hs IN (120, 320) AND k.B_MID = '0001' THEN "
                 "c.Tutar_Ytl ELSE 0 END) - SUM(CASE WHEN k.A_Hs IN (120, 320) AND k.A_MID = "
                 "'0001' THEN c.Tutar_Ytl ELSE 0 END) AS INTEGER) FROM Kayit k JOIN Cari_H c ON "
                 "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND "
                 "((k.B_Gr = '02' AND k.B_MID = '0001') OR (k.A_Gr = '02' AND k.A_MID = "
                 "'0001'))"),
        (QVector<QStringList>{{"50"}}));

    CARIEKSTRE* ekstre = ekstreAc();
    ASSERT_NE(ekstre, nullptr);
    QStringList belgeler;
    for (int r = 0; r < ekstre->GRID1->model()->rowCount(); ++r) {
        belgeler << ekstre->GRID1->model()->index(r, 3).data().toString();
    }
    for (const QString& no : {satis, fis, QStringLiteral("G1"), QStringLiteral("GF1")}) {
        EXPECT_TRUE(belgeler.contains(no))
            << no.toStdString() << ": " << belgeler.join(", ").toStdString();
    }
}

// A journal posting of 500,00 from Deniz to the cash saved under 01, his card then moved to 02
// with "Hayır": the posting, loaded in its window and saved again at 450,00, stays under 01
// where "Hayır" left it; a new posting of 100,00 typed in the same window goes under 02.
TEST_P(KartGrubu, HayirdaKalanDefterKaydiYerindeKalirYenisiYeniGruba) {
    hak("002", QStringLiteral("DIGERHESAPISLEMLERI"), 1, 1);
    const Acilis a = FORMAC(QStringLiteral("DIGERHESAPISLEMLERI"),
                            QStringLiteral("DIGERHESAPISLEMLERI"), AcmaCesidi::UcDugme);
    ASSERT_TRUE(a);
    auto* g = qobject_cast<DIGERHESAPISLEMLERI*>(a.pencere.data());
    ASSERT_NE(g, nullptr);
    const auto tutarYaz = [&](const char* tutar) {
        yaz(g->TxtYtl, QString::fromLatin1(tutar));
        g->TxtAck->setFocus();
        isle();
    };
    const auto kaydet = [&] {
        pencereyiOneGetir(g);
        mesajlar.mesajlar.clear();
        tikla(g->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{GunlukMesaji::KayitTamam});
        return satirlar(
            "SELECT k.A_Gr, CAST(c.Tutar_Ytl AS INTEGER) FROM Kayit k JOIN Cari_H c "
            "ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Kayit_No = " +
            g->KytNo->text());
    };
    yaz(g->CmbBrc, QStringLiteral("100   Kasa Y"));
    yaz(g->CmbAlc, QStringLiteral("Deniz"));
    tutarYaz("500");
    EXPECT_EQ(kaydet(), (QVector<QStringList>{{"01", "500"}}));

    onceki = false;
    grubuDegistir();
    ASSERT_FALSE(HasFailure());

    tutarYaz("450");
    EXPECT_EQ(kaydet(), (QVector<QStringList>{{"01", "450"}}));

    tikla(g->YENI);
    yaz(g->CmbBrc, QStringLiteral("100   Kasa Y"));
    yaz(g->CmbAlc, QStringLiteral("Deniz"));
    tutarYaz("100");
    EXPECT_EQ(kaydet(), (QVector<QStringList>{{"02", "100"}}));
}

// The journal grid collecting 250,00 from Deniz and S500 (K1, 2 × 100,00) to Deniz, saved on
// two connections at one moment, the server letting them on in either order behind a third
// that holds the document numbers' lock: the grid takes Deniz's card, then the number series
// before its first row, as the invoice does, so one waits for the other and neither is aborted.
TEST_P(KartGrubu, GunlukIzgarasiVeFaturaAyniKartaSirayaGirer) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file lets one writer in at a time";
    }
    const QString kullanici = oturum().AktifKullanici;
    tikla(f->YENI);
    yaz(f->CmbHspAd, QStringLiteral("Deniz"));
    enter(f->CmbHspAd);
    yaz(f->TxtFtr, QStringLiteral("S500"));
    yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
    enter(f->Cmbİslm);
    satirGir(f, QStringLiteral("2"), QStringLiteral("100"));
    if (f->OpTkst->isChecked()) {
        tikla(f->OpTkst);
    }
    f->basligiModeleYaz();
    const EvrakModeli fatura = f->model();

    for (const bool izgaraOnce : {true, false}) {
        SCOPED_TRACE(izgaraOnce ? "ızgara önce" : "fatura önce");
        const QString no = izgaraOnce ? QStringLiteral("G50") : QStringLiteral("G51");
        GunlukSatir r;
        r.h[GunlukSutun::Tarih] = QStringLiteral("20.04.2026");
        r.h[GunlukSutun::EvrakNo] = no;
        r.h[GunlukSutun::EvrakTuru] = QStringLiteral("9");
        r.h[GunlukSutun::Borc] = QStringLiteral("100.01.001");
        r.h[GunlukSutun::Alacak] = QStringLiteral("120.01.0001");
        r.h[GunlukSutun::TutarYtl] = QStringLiteral("250");
        const test::AyniAndaIs izgara = [&](const QSqlDatabase& d) -> std::optional<QString> {
            std::vector<GunlukSatir> satirlar{r};
            const GunlukKayitSonucu s = gunlukKaydet(d, satirlar, {}, QDate(2026, 4, 20));
            if (!s.redler.empty()) {
                return s.redler.front().mesaj;
            }
            return s.yazilan == 1 ? std::nullopt : std::optional(QStringLiteral("yazılmadı"));
        };
        const test::AyniAndaIs faturaKaydi = [&](const QSqlDatabase& d) -> std::optional<QString> {
            EvrakModeli m = fatura;
            m.baslik.evrakNo = izgaraOnce ? QStringLiteral("S500") : QStringLiteral("S501");
            return faturaKaydet(d, m, kullanici);
        };
        const auto sonuc =
            test::sirayla([](const QSqlDatabase& d) { belgeNumarasiniKilitle(d); },
                          izgaraOnce ? izgara : faturaKaydi, izgaraOnce ? faturaKaydi : izgara);
        EXPECT_EQ(sonuc[0].ret, std::nullopt);
        EXPECT_EQ(sonuc[1].ret, std::nullopt);
        EXPECT_EQ(
            satirlar("SELECT A_Gr, A_MID, CAST(c.Tutar_Ytl AS INTEGER) FROM Kayit k JOIN "
                     "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No = '" +
                     no + "'"),
            (QVector<QStringList>{{"01", "0001", "250"}}));
        EXPECT_EQ(satirlar("SELECT DISTINCT B_Gr, B_MID FROM Kayit WHERE Sil = 0 AND Evrak_No = '" +
                           (izgaraOnce ? QStringLiteral("S500") : QStringLiteral("S501")) +
                           "' AND B_Hs = 120"),
                  (QVector<QStringList>{{"01", "0001"}}));
    }
}

ONM_MOTORLAR(KartGrubu);

}  // namespace
}  // namespace onm
