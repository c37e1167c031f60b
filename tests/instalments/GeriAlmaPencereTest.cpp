// "Silinen Kayıtlar" beside an instalment plan that changed after the row was deleted: a
// collection or a down payment whose place the plan saved again fills is refused in words, also
// after its document was renumbered, one with nothing in its place comes back (a collection
// paying the open instalment of its number in the plan saved again), a plain receipt that paid
// no instalment comes back, and a company made before the restore links, brought up by the
// upgrade, refuses a collection replaced before it as one replaced after.
#include "cash/KASAISLEM.h"
#include "cash/KasaParcalari.h"
#include "instalments/PlanHesabiOrtami.h"
#include "platform/db/Baglanti.h"
#include "shell/SOLFRAME.h"
#include "stocktools/SILINENKAYITLAR.h"
#include "stocktools/SilinenKayitlar.h"

namespace onm {
namespace {

// S200 as TaksitliSatis makes it (its first instalment collected), Ali with full rights on the
// deleted-records window, its question answered yes.
class PlanGeriAlma : public TaksitliSatis {
  protected:
    void SetUp() override {
        TaksitliSatis::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hak("002", "SILINENKAYITLAR", 1, 1);
        eskiKasa_ = kasaKancalari();
        kasaKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        ilk = taksidiOdeyen("S200", 1);
        ASSERT_FALSE(ilk.isEmpty());
        mesajlar.mesajlar.clear();
    }
    // Deniz's statement: its debit, credit and balance boxes.
    QStringList ekstreToplamlari() {
        CARIEKSTRE* e = ekstreAc();
        if (e == nullptr) {
            return {};
        }
        return {e->borcKutulari[0]->text(), e->alacakKutulari[0]->text(),
                e->bakiyeKutulari[2][0]->text()};
    }
    void TearDown() override {
        if (!IsSkipped()) {
            kasaKancalari() = eskiKasa_;
        }
        TaksitliSatis::TearDown();
    }

    // The posting the live instalment is tied to.
    QString taksidiOdeyen(const char* evrak, int taksit) const {
        return tekDeger(db,
                        QStringLiteral("SELECT Kayit_No FROM Taksit_H WHERE Sil = 0 AND "
                                       "Evrak_No = ? AND Taksit_Sayisi = ?"),
                        {QLatin1String(evrak), taksit})
            .toString();
    }
    QString evrakNo(const QString& kayitNo) const {
        return tekDeger(db, QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"),
                        {kayitNo.toLongLong()})
            .toString();
    }
    int sil(const QString& kayitNo) const {
        return tekDeger(db, QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?"),
                        {kayitNo.toLongLong()})
            .toInt();
    }
    // Over the live postings: what Deniz was credited and what the YTL cash took in.
    double toplam(const char* kosul) const {
        return tekDeger(db, QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit k "
                                           "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                           "k.Sil = 0 AND %1")
                                .arg(QLatin1String(kosul)))
            .toDouble();
    }
    double alacak() const { return toplam("k.A_Hs = 120 AND k.A_MID = '0001'"); }
    double kasa() const { return toplam("k.B_Hs = 100 AND k.B_MID = '001'"); }

    // The statement's collection window, closed again with the statement.
    void tahsilatPenceresiniKapat(TAKSITTAHSILAT* h) {
        pencereyiKapat(h);
        pencereyiKapat(acikPencere(QStringLiteral("CARIEKSTRE")));
        isle();
    }
    // The instalment in row `satir` of the statement collected as the window proposes; its
    // posting.
    QString tahsilEt(int satir, const QString& tutar) {
        TAKSITTAHSILAT* h = ekstredenTahsilatAc(satir);
        EXPECT_NE(h, nullptr);
        if (h == nullptr) {
            return {};
        }
        EXPECT_EQ(h->TxtYtl->text(), tutar);
        tikla(h->KAYDET);
        const QString no = h->KytNo->text();
        tahsilatPenceresiniKapat(h);
        return no;
    }
    // The collection typed by its number into the collection window (opened from the statement's
    // third instalment, open in every case here) and deleted there.
    void tahsilatiSil(const QString& no) {
        TAKSITTAHSILAT* h = ekstredenTahsilatAc(2);
        ASSERT_NE(h, nullptr);
        yaz(h->KytNo, no);
        enter(h->KytNo);
        ASSERT_EQ(h->KytNo->text(), no);
        mesajlar.mesajlar.clear();
        tikla(h->Sil_);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Silme İşlemi Tamamlandı.")});
        EXPECT_EQ(sil(no), 1);
        tahsilatPenceresiniKapat(h);
    }
    // The stored invoice loaded, "Kaydet", and the plan window it opens: `pesinat` typed as
    // the down payment, the rest spread over three instalments from 15.04.2026 by "Uygula",
    // "Kaydet".
    void planiYenidenKaydet(const char* evrak, const QString& pesinat) {
        tikla(f->YENI);
        yaz(f->TxtFtrNo, QLatin1String(evrak));
        enter(f->TxtFtrNo);
        ASSERT_TRUE(f->OpTkst->isChecked());
        mesajlar.mesajlar.clear();
        tikla(f->KAYDET);
        ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
        planiKaydet(pesinat);
    }
    // In the plan window the invoice's save opened.
    void planiKaydet(const QString& pesinat) {
        auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
        ASSERT_NE(t, nullptr);
        isle();
        yaz(t->TxtPsn, pesinat);
        QTest::keyClick(t->TxtPsn, Qt::Key_Tab);
        yaz(t->CmbTkst, QStringLiteral("3"));
        t->DtBas->setDate(QDate(2026, 4, 15));
        tikla(t->StyleButon3);
        tikla(t->KAYDET);
        ASSERT_EQ(sonMesaj(), TaksitMesaji::KayitTamam);
    }

    // S200 loaded, a line of 300,00 added (1.500,00), "Kaydet", and its plan saved again as
    // three of 500,00 from 15.04.2026 in the plan window that opens.
    void planiBuyut() {
        tikla(f->YENI);
        yaz(f->TxtFtrNo, QStringLiteral("S200"));
        enter(f->TxtFtrNo);
        satirGir(f, QStringLiteral("1"), QStringLiteral("300"));
        ASSERT_EQ(f->TxtGnTplm->text(), QStringLiteral("1.500,00"));
        mesajlar.mesajlar.clear();
        tikla(f->KAYDET);
        // The plan window opens on the stored plan and says it no longer adds up.
        ASSERT_EQ(mesajlar.mesajlar,
                  (QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı"),
                               TaksitMesaji::planToplamiFarkli(QStringLiteral("1.500,00"),
                                                               QStringLiteral("1.200,00"))}));
        planiKaydet(QStringLiteral("0"));
    }
    // The stored invoice `evrak` loaded, its number typed over to `yeni` and "Kaydet"; the
    // plan window the save opens closed as it stands.
    void numarala(const char* evrak, const char* yeni) {
        tikla(f->YENI);
        yaz(f->TxtFtrNo, QLatin1String(evrak));
        enter(f->TxtFtrNo);
        ASSERT_TRUE(f->OpTkst->isChecked());
        yaz(f->TxtFtr, QLatin1String(yeni));
        mesajlar.mesajlar.clear();
        tikla(f->KAYDET);
        ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
        if (QWidget* t = acikPencere(QStringLiteral("TAKSIT"))) {
            pencereyiKapat(t);
            isle();
        }
    }
    // The plan rows under `evrak`, voided ones too: number, amount, whether voided.
    QVector<QStringList> tumPlanSatirlari(const char* evrak) const {
        return satirlar(QStringLiteral("SELECT Taksit_Sayisi, CAST(Tutar AS INTEGER), Sil FROM "
                                       "Taksit_H WHERE Evrak_No = '%1' ORDER BY Sil, "
                                       "Taksit_Sayisi, ID")
                            .arg(QLatin1String(evrak)));
    }
    // S201 for Deniz, 3 x 400,00 = 1.200,00, typed in the invoice window, its plan 300,00 down
    // and three of 300,00; the down payment's posting.
    QString pesinatliFatura() {
        tikla(f->YENI);
        yaz(f->CmbHspAd, QStringLiteral("Deniz"));
        enter(f->CmbHspAd);
        yaz(f->TxtFtr, QStringLiteral("S201"));
        yaz(f->Cmbİslm, QStringLiteral("Satış Faturası"));
        enter(f->Cmbİslm);
        satirGir(f, QStringLiteral("3"), QStringLiteral("400"));
        if (!f->OpTkst->isChecked()) {
            tikla(f->OpTkst);
        }
        mesajlar.mesajlar.clear();
        tikla(f->KAYDET);
        EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
        planiKaydet(QStringLiteral("300"));
        return taksidiOdeyen("S201", 0);
    }
    // A plain cash receipt of 400,00 from Deniz typed in "Kasa İşlemleri" (Nakit Tahsilat),
    // due on `vade` (digits as typed), saved and deleted there; its posting.
    QString makbuzKesipSil(const QString& vade) {
        QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>("StyleButon2"), Qt::LeftButton);
        isle();
        auto* k = qobject_cast<KASAISLEM*>(acikPencere(QStringLiteral("KASAISLEM")));
        EXPECT_NE(k, nullptr);
        if (k == nullptr) {
            return {};
        }
        yaz(k->TxtEvrNo, QString());
        enter(k->TxtEvrNo);
        yaz(k->CmbIslm, QStringLiteral("Nakit Tahsilat"));
        enter(k->CmbIslm);
        yaz(k->CmbBrcHsp, QStringLiteral("Kasa YTL"));
        enter(k->CmbBrcHsp);
        yaz(k->CmbAlcHsp, QStringLiteral("Deniz"));
        enter(k->CmbAlcHsp);
        test::gunYaz(k->DtVade, vade);
        yaz(k->TxtYtl, QStringLiteral("400"));
        QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
        mesajlar.mesajlar.clear();
        tikla(k->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı")});
        const QString makbuz = k->KytNo->text();
        EXPECT_FALSE(makbuz.isEmpty());
        tikla(k->Sil_);
        EXPECT_EQ(sil(makbuz), 1);
        pencereyiKapat(k);
        isle();
        return makbuz;
    }

    // "Silinen Kayıtlar" opened from the tools panel, as the user opens it.
    SILINENKAYITLAR* silinenAc() {
        tikla(ana->SolFrame->findChild<StyleButon*>("StyleButon7"));
        QWidget* araclar = acikPencere(QStringLiteral("ARACLAR"));
        EXPECT_NE(araclar, nullptr);
        if (araclar == nullptr) {
            return nullptr;
        }
        tikla(araclar->findChild<StyleButon*>("StyleButon2"));
        return qobject_cast<SILINENKAYITLAR*>(acikPencere(QStringLiteral("SILINENKAYITLAR")));
    }
    // The mark of the posting's row clicked and the question answered yes; what the window
    // said, and the mark the row shows afterwards ("." deleted, "" live).
    std::pair<QStringList, QString> isaretle(SILINENKAYITLAR* p, const QString& kayitNo) {
        int satir = -1;
        for (int r = 0; r < p->GRID1->rowCount(); ++r) {
            const QTableWidgetItem* o = p->GRID1->item(r, SilinenSutun::KayitNo);
            if (o != nullptr && o->text() == kayitNo) {
                satir = r;
            }
        }
        EXPECT_GE(satir, 0) << "no row " << kayitNo.toStdString();
        if (satir < 0) {
            return {};
        }
        mesajlar.mesajlar.clear();
        sorular.clear();
        const QRect yer =
            p->GRID1->visualRect(p->GRID1->model()->index(satir, SilinenSutun::Isaret));
        QTest::mouseClick(p->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        EXPECT_EQ(sorular, QStringList{SilinenMesaji::GeriAlSorusu});
        const QTableWidgetItem* isaret = p->GRID1->item(satir, SilinenSutun::Isaret);
        return {mesajlar.mesajlar, isaret == nullptr ? QString() : isaret->text()};
    }

    // A refusal of a collection, as the window words it: the instalment that stands in its
    // place now and the collection tied to it.
    QStringList tahsilatReddi(const char* yer, const QString& odeyen, bool silinmis) const {
        const QString sonu = silinmis
                                 ? QStringLiteral(
                                       "başka bir tahsilata bağlandı (Kayıt No: %1, Evrak No: %2, "
                                       "silinmiş). Taksidi ödeyen tahsilat o kayıttır; gerekirse "
                                       "onu geri alınız.")
                                 : QStringLiteral(
                                       "başka bir tahsilatla ödenmiş (Kayıt No: %1, Evrak No: %2). "
                                       "Taksit iki kez tahsil edilemez; önce o tahsilatı siliniz.");
        return {QStringLiteral("Bu tahsilat geri alınamaz: ") + QString::fromUtf8(yer) +
                sonu.arg(odeyen, evrakNo(odeyen))};
    }

    QString ilk;  // the collection of S200's first instalment

  private:
    KasaKancalari eskiKasa_;
};

constexpr char IlkTaksit[] =
    "ödediği taksit (Evrak No: S200, 1. taksit, vade 15.04.2026) sonradan ";
constexpr char YeniPlandaIlkTaksit[] =
    "ödediği taksidin planı sonradan yeniden kaydedildi ve yerini alan taksit (Evrak No: S200, "
    "1. taksit, vade 15.04.2026) ";

// Both instalments paid so far undone in the collection window, S200 changed from 1.200,00 to
// 1.500,00 (a line of 300,00 added) and its plan saved again as three of 500,00, the new first
// instalment collected (500,00). The old first collection is refused beside it, live or undone
// in its turn; the old second one has nothing in its place (the new second instalment is open)
// and comes back, paying the new second instalment with its 400,00 as a collection typed then
// would. Deniz owes 1.500,00 - 500,00 - 400,00 = 600,00.
TEST_P(PlanGeriAlma, TahsilatYenidenKaydedilenPlaninTaksidininYanindaGeriAlinmaz) {
    const QString ikinci = tahsilEt(1, QStringLiteral("400,00"));
    ASSERT_FALSE(ikinci.isEmpty());
    tahsilatiSil(ilk);
    tahsilatiSil(ikinci);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(alacak(), 0);

    planiBuyut();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "01", "0001", "500", "0"},
                                                     {"2", "120", "01", "0001", "500", "0"},
                                                     {"3", "120", "01", "0001", "500", "0"}}));
    const QString yeni = tahsilEt(0, QStringLiteral("500,00"));
    ASSERT_FALSE(yeni.isEmpty());
    EXPECT_DOUBLE_EQ(alacak(), 500);

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, ilk),
              std::make_pair(tahsilatReddi(YeniPlandaIlkTaksit, yeni, false), QStringLiteral(".")));
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(alacak(), 500);
    EXPECT_DOUBLE_EQ(kasa(), 500);

    EXPECT_EQ(isaretle(p, ikinci), std::make_pair(QStringList{}, QString()));
    EXPECT_EQ(sil(ikinci), 0);
    EXPECT_EQ(taksidiOdeyen("S200", 2), ikinci);
    EXPECT_DOUBLE_EQ(alacak(), 900);
    EXPECT_DOUBLE_EQ(kasa(), 900);

    // The new first collection undone, the list searched again: the old one is still not the
    // one to restore.
    tahsilatiSil(yeni);
    ASSERT_FALSE(HasFatalFailure());
    tikla(p->BtnAra);
    EXPECT_EQ(isaretle(p, ilk),
              std::make_pair(tahsilatReddi(YeniPlandaIlkTaksit, yeni, true), QStringLiteral(".")));
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_EQ(isaretle(p, yeni), std::make_pair(QStringList{}, QString()));
    EXPECT_DOUBLE_EQ(alacak(), 900);
    EXPECT_DOUBLE_EQ(kasa(), 900);

    EXPECT_EQ(ekstreToplamlari(), (QStringList{"1.500,00", "900,00", "600,00"}));
}

// S201 for Deniz, 3 x 400,00 = 1.200,00: a plan of 300,00 down and three of 300,00, then saved
// again without a down payment (three of 400,00). The first down payment is refused: the plan's
// instalments carry the whole amount. Once the plan's instalments are deleted in the plan
// window nothing stands in its place, and it comes back: the cash holds 400,00 (S200's first
// collection) + 300,00.
TEST_P(PlanGeriAlma, PesinatPesinatsizKaydedilenPlaninYanindaGeriAlinmaz) {
    const QString pesinat = pesinatliFatura();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(pesinat.isEmpty());
    EXPECT_DOUBLE_EQ(kasa(), 700);

    planiYenidenKaydet("S201", QStringLiteral("0"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sil(pesinat), 1);
    EXPECT_EQ(ilkSutun(db, QStringLiteral("SELECT CAST(Tutar AS INTEGER) FROM Taksit_H WHERE "
                                          "Sil = 0 AND Evrak_No = 'S201' ORDER BY Taksit_Sayisi")),
              (QStringList{"400", "400", "400"}));
    EXPECT_DOUBLE_EQ(kasa(), 400);

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, pesinat),
              std::make_pair(
                  QStringList{QStringLiteral(
                      "Bu peşinat geri alınamaz: taksit planı (Evrak No: S201) sonradan "
                      "peşinatsız yeniden kaydedildi ve tutarın tamamı taksitlerine dağıtıldı. "
                      "Peşinat iki kez sayılamaz; peşinat gerekiyorsa planı peşinatla yeniden "
                      "kaydediniz.")},
                  QStringLiteral(".")));
    EXPECT_EQ(sil(pesinat), 1);
    EXPECT_DOUBLE_EQ(kasa(), 400);
    EXPECT_DOUBLE_EQ(alacak(), 400);

    // The plan's instalments deleted in the plan window the invoice opens.
    tikla(f->YENI);
    yaz(f->TxtFtrNo, QStringLiteral("S201"));
    enter(f->TxtFtrNo);
    tikla(f->KAYDET);
    auto* t = qobject_cast<TAKSIT*>(acikPencere(QStringLiteral("TAKSIT")));
    ASSERT_NE(t, nullptr);
    isle();
    ASSERT_EQ(t->GRID1->rowCount(), 3);
    tikla(t->Sil_);
    EXPECT_EQ(
        tekDeger(db, "SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0 AND Evrak_No = 'S201'").toInt(),
        0);
    pencereyiKapat(t);
    isle();

    EXPECT_EQ(isaretle(p, pesinat), std::make_pair(QStringList{}, QString()));
    EXPECT_EQ(sil(pesinat), 0);
    EXPECT_DOUBLE_EQ(kasa(), 700);
    EXPECT_DOUBLE_EQ(alacak(), 700);
}

// The company as the build before the restore links left it: S200's first collection undone
// and made again, and a plain cash receipt of 400,00 from Deniz (due on its own day, 20.04.2026)
// taken in between and deleted, then the link table and its step gone, and the company opened
// again, which runs the step. The upgrade ties the instalment to its current collection only;
// the undone one is still refused beside it, live or undone, and the receipt comes back.
TEST_P(PlanGeriAlma, BaglardanOnceDegistirilenTahsilatYukseltmedenSonraGeriAlinmaz) {
    const QString makbuz = makbuzKesipSil(QStringLiteral("20042026"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(makbuz.isEmpty());
    EXPECT_EQ(
        tekDeger(db, "SELECT c.Vade FROM Cari_H c WHERE c.Kayit_No = ?", {makbuz.toLongLong()})
            .toDate(),
        QDate(2026, 4, 20));

    tahsilatiSil(ilk);
    const QString yeni = tahsilEt(0, QStringLiteral("400,00"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(yeni.isEmpty());

    // Back to the build before the links and their marker, then opened by this one.
    constexpr int BaglarAdimi = 181;  // data/schema/sirket/0181_geri_alma_baglari.sql
    constexpr int OncesiAdimi = 189;  // data/schema/sirket/0189_tahsilat_bagi_oncesi.sql
    calistir(db, QStringLiteral("DROP TABLE Tahsilat_Bagi"));
    calistir(db, QStringLiteral("DROP TABLE Sefer_Fatura_Bagi"));
    calistir(db, QStringLiteral("DROP TABLE Tahsilat_Bagi_Oncesi"));
    calistir(db, QStringLiteral("DELETE FROM Sema_Surum WHERE Adim IN (?, ?)"),
             {BaglarAdimi, OncesiAdimi});
    const auto adimlarUygulanmis = [&] {
        return tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Sema_Surum WHERE Adim IN (?, ?)"),
                        {BaglarAdimi, OncesiAdimi})
            .toInt();
    };
    ASSERT_EQ(adimlarUygulanmis(), 0);
    const QString son = tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")).toString();
    db = QSqlDatabase();
    Baglanti::kapat(oturum().SirketBaglanti);
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    EXPECT_EQ(adimlarUygulanmis(), 2);
    EXPECT_EQ(ilkSutun(db, QStringLiteral("SELECT Tahsilat_Kayit_No FROM Tahsilat_Bagi")),
              QStringList{yeni});
    EXPECT_EQ(ilkSutun(db, QStringLiteral("SELECT Son_Kayit_No FROM Tahsilat_Bagi_Oncesi")),
              QStringList{son});

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, ilk),
              std::make_pair(tahsilatReddi(IlkTaksit, yeni, false), QStringLiteral(".")));
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_EQ(isaretle(p, makbuz), std::make_pair(QStringList{}, QString()));
    EXPECT_DOUBLE_EQ(alacak(), 800);
    EXPECT_DOUBLE_EQ(kasa(), 800);

    tahsilatiSil(yeni);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(isaretle(p, ilk),
              std::make_pair(tahsilatReddi(IlkTaksit, yeni, true), QStringLiteral(".")));
    EXPECT_EQ(sil(ilk), 1);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_DOUBLE_EQ(kasa(), 400);
}

// The first collection undone, S200 changed to 1.500,00 and its plan saved again as three of
// 500,00, the new first instalment collected (500,00); then S200 loaded, its number typed over
// to S202 and "Kaydet": its plan goes whole, the rows its second save voided too, and the old
// first collection is refused as before the renumber, naming S202's first instalment. Typed
// back to S200, the plan comes back whole and the refusal stands. Deniz owes 1.500,00 - 500,00.
TEST_P(PlanGeriAlma, NumarasiDegisenBelgeninEskiTahsilatiGeriAlinmaz) {
    tahsilatiSil(ilk);
    planiBuyut();
    ASSERT_FALSE(HasFatalFailure());
    const QString yeni = tahsilEt(0, QStringLiteral("500,00"));
    ASSERT_FALSE(yeni.isEmpty());

    const QVector<QStringList> plan{{"1", "500", "0"}, {"2", "500", "0"}, {"3", "500", "0"},
                                    {"1", "400", "1"}, {"2", "400", "1"}, {"3", "400", "1"}};
    ASSERT_EQ(tumPlanSatirlari("S200"), plan);
    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    for (const auto& [eski, numara] : {std::pair{"S200", "S202"}, std::pair{"S202", "S200"}}) {
        SCOPED_TRACE(numara);
        numarala(eski, numara);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(tumPlanSatirlari(eski), QVector<QStringList>{});
        EXPECT_EQ(tumPlanSatirlari(numara), plan);
        EXPECT_EQ(taksidiOdeyen(numara, 1), yeni);

        tikla(p->BtnAra);
        const QString yer = QStringLiteral(
                                "ödediği taksidin planı sonradan yeniden kaydedildi ve yerini alan "
                                "taksit (Evrak No: %1, 1. taksit, vade 15.04.2026) ")
                                .arg(QLatin1String(numara));
        EXPECT_EQ(isaretle(p, ilk),
                  std::make_pair(tahsilatReddi(yer.toUtf8().constData(), yeni, false),
                                 QStringLiteral(".")));
        EXPECT_EQ(sil(ilk), 1);
        EXPECT_DOUBLE_EQ(alacak(), 500);
        EXPECT_DOUBLE_EQ(kasa(), 500);
    }

    EXPECT_EQ(ekstreToplamlari(), (QStringList{"1.500,00", "500,00", "1.000,00"}));
}

// S201 with 300,00 down, its plan saved again without it, then S201 renumbered to S203: the
// plan's rows go whole, and the first down payment is refused naming S203. The cash holds
// S200's first collection alone.
TEST_P(PlanGeriAlma, NumarasiDegisenBelgeninEskiPesinatiGeriAlinmaz) {
    const QString pesinat = pesinatliFatura();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(pesinat.isEmpty());
    planiYenidenKaydet("S201", QStringLiteral("0"));
    ASSERT_FALSE(HasFatalFailure());
    numarala("S201", "S203");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tumPlanSatirlari("S201"), QVector<QStringList>{});
    EXPECT_EQ(tumPlanSatirlari("S203"), (QVector<QStringList>{{"1", "400", "0"},
                                                              {"2", "400", "0"},
                                                              {"3", "400", "0"},
                                                              {"0", "300", "1"},
                                                              {"1", "300", "1"},
                                                              {"2", "300", "1"},
                                                              {"3", "300", "1"}}));

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, pesinat),
              std::make_pair(
                  QStringList{QStringLiteral(
                      "Bu peşinat geri alınamaz: taksit planı (Evrak No: S203) sonradan "
                      "peşinatsız yeniden kaydedildi ve tutarın tamamı taksitlerine dağıtıldı. "
                      "Peşinat iki kez sayılamaz; peşinat gerekiyorsa planı peşinatla yeniden "
                      "kaydediniz.")},
                  QStringLiteral(".")));
    EXPECT_EQ(sil(pesinat), 1);
    EXPECT_DOUBLE_EQ(kasa(), 400);
    EXPECT_DOUBLE_EQ(alacak(), 400);
}

// The first collection undone, S200 loaded and saved with its plan saved again unchanged (its
// rows voided and written again: three of 400,00, open), and the collection window opened from
// the statement on the new first instalment. The collection restored in "Silinen Kayıtlar" pays
// that instalment, as one typed then would: the statement shows it paid 400,00 and opens the
// collection itself in the cash window, and the collection window opened before the restore
// saves nothing. Deniz owes 1.200,00 - 400,00.
TEST_P(PlanGeriAlma, YenidenKaydedilenPlandaGeriAlinanTahsilatTaksidiOder) {
    tahsilatiSil(ilk);
    planiYenidenKaydet("S200", QStringLiteral("0"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "01", "0001", "400", "0"},
                                                     {"2", "120", "01", "0001", "400", "0"},
                                                     {"3", "120", "01", "0001", "400", "0"}}));
    TAKSITTAHSILAT* h = ekstredenTahsilatAc(0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->TxtYtl->text(), QStringLiteral("400,00"));

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, ilk), std::make_pair(QStringList{}, QString()));
    EXPECT_EQ(sil(ilk), 0);
    EXPECT_EQ(planSatirlari(), (QVector<QStringList>{{"1", "120", "01", "0001", "400", "1"},
                                                     {"2", "120", "01", "0001", "400", "0"},
                                                     {"3", "120", "01", "0001", "400", "0"}}));
    EXPECT_EQ(taksidiOdeyen("S200", 1), ilk);

    mesajlar.mesajlar.clear();
    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{TaksitTahsilatMesaji::TaksitDegismis});
    tahsilatPenceresiniKapat(h);
    EXPECT_DOUBLE_EQ(alacak(), 400);
    EXPECT_DOUBLE_EQ(kasa(), 400);

    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    tikla(e->sekmeDugmeleri[3]);
    EXPECT_EQ(taksitSatirlari(e->GRID2).value(0),
              (QStringList{"S200", "1", "15.04.2026", "400,00", "400,00"}));
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), QStringLiteral("800,00"));
    pencereyiKapat(e);
    isle();
    // Its row double-clicked opens the collection that pays it, not a new one.
    EXPECT_EQ(ekstredenTahsilatAc(0), nullptr);
    auto* k = qobject_cast<KASAISLEM*>(acikPencere(QStringLiteral("KASAISLEM")));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->KytNo->text(), ilk);
}

// A plain cash receipt of 400,00 from Deniz in "Kasa İşlemleri", due on 15.05.2026, the day
// S200's second instalment of 400,00 falls due, deleted; then that instalment collected from the
// statement, a later posting. The receipt paid no instalment, and in a company made with the
// restore links it comes back: Deniz is credited 3 x 400,00.
TEST_P(PlanGeriAlma, TaksitGunundekiDuzMakbuzGeriAlinir) {
    const QString makbuz = makbuzKesipSil(QStringLiteral("15052026"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(makbuz.isEmpty());
    const QString ikinci = tahsilEt(1, QStringLiteral("400,00"));
    ASSERT_FALSE(ikinci.isEmpty());
    ASSERT_GT(ikinci.toLongLong(), makbuz.toLongLong());

    SILINENKAYITLAR* p = silinenAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(isaretle(p, makbuz), std::make_pair(QStringList{}, QString()));
    EXPECT_EQ(sil(makbuz), 0);
    EXPECT_EQ(taksidiOdeyen("S200", 2), ikinci);
    EXPECT_DOUBLE_EQ(alacak(), 1200);
    EXPECT_DOUBLE_EQ(kasa(), 1200);
}

ONM_MOTORLAR(PlanGeriAlma);

}  // namespace
}  // namespace onm
