// "Silinen Kayıtlar" beside an instalment plan that changed after the row was deleted: a
// collection or a down payment whose place the plan saved again fills is refused in words, one
// with nothing in its place comes back, and a company made before the restore links, brought up
// by the upgrade, refuses a collection replaced before it as one replaced after.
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
// and comes back. Deniz owes 1.500,00 - 500,00 - 400,00 = 600,00.
TEST_P(PlanGeriAlma, TahsilatYenidenKaydedilenPlaninTaksidininYanindaGeriAlinmaz) {
    const QString ikinci = tahsilEt(1, QStringLiteral("400,00"));
    ASSERT_FALSE(ikinci.isEmpty());
    tahsilatiSil(ilk);
    tahsilatiSil(ikinci);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(alacak(), 0);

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

    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->borcKutulari[0]->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(e->alacakKutulari[0]->text(), QStringLiteral("900,00"));
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), QStringLiteral("600,00"));
}

// S201 for Deniz, 3 x 400,00 = 1.200,00: a plan of 300,00 down and three of 300,00, then saved
// again without a down payment (three of 400,00). The first down payment is refused: the plan's
// instalments carry the whole amount. Once the plan's instalments are deleted in the plan
// window nothing stands in its place, and it comes back: the cash holds 400,00 (S200's first
// collection) + 300,00.
TEST_P(PlanGeriAlma, PesinatPesinatsizKaydedilenPlaninYanindaGeriAlinmaz) {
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
    ASSERT_EQ(sonMesaj(), QStringLiteral("Kayıt İşlemi Tamamlandı"));
    planiKaydet(QStringLiteral("300"));
    ASSERT_FALSE(HasFatalFailure());
    const QString pesinat = taksidiOdeyen("S201", 0);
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
    QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>("StyleButon2"), Qt::LeftButton);
    isle();
    auto* k = qobject_cast<KASAISLEM*>(acikPencere(QStringLiteral("KASAISLEM")));
    ASSERT_NE(k, nullptr);
    yaz(k->TxtEvrNo, QString());
    enter(k->TxtEvrNo);
    yaz(k->CmbIslm, QStringLiteral("Nakit Tahsilat"));
    enter(k->CmbIslm);
    yaz(k->CmbBrcHsp, QStringLiteral("Kasa YTL"));
    enter(k->CmbBrcHsp);
    yaz(k->CmbAlcHsp, QStringLiteral("Deniz"));
    enter(k->CmbAlcHsp);
    test::gunYaz(k->DtVade, QStringLiteral("20042026"));
    yaz(k->TxtYtl, QStringLiteral("400"));
    QTest::keyClick(k->TxtYtl, Qt::Key_Tab);
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    ASSERT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı")});
    const QString makbuz = k->KytNo->text();
    ASSERT_FALSE(makbuz.isEmpty());
    EXPECT_EQ(
        tekDeger(db, "SELECT c.Vade FROM Cari_H c WHERE c.Kayit_No = ?", {makbuz.toLongLong()})
            .toDate(),
        QDate(2026, 4, 20));
    tikla(k->Sil_);
    ASSERT_EQ(sil(makbuz), 1);
    pencereyiKapat(k);
    isle();

    tahsilatiSil(ilk);
    const QString yeni = tahsilEt(0, QStringLiteral("400,00"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(yeni.isEmpty());

    // Back to the build before the links, then opened by this one.
    constexpr int BaglarAdimi = 181;  // data/schema/sirket/0181_geri_alma_baglari.sql
    calistir(db, QStringLiteral("DROP TABLE Tahsilat_Bagi"));
    calistir(db, QStringLiteral("DROP TABLE Sefer_Fatura_Bagi"));
    calistir(db, QStringLiteral("DELETE FROM Sema_Surum WHERE Adim = ?"), {BaglarAdimi});
    const auto adimUygulanmis = [&] {
        return tekDeger(db, QStringLiteral("SELECT Adim FROM Sema_Surum WHERE Adim = ?"),
                        {BaglarAdimi})
            .isValid();
    };
    ASSERT_FALSE(adimUygulanmis());
    db = QSqlDatabase();
    Baglanti::kapat(oturum().SirketBaglanti);
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    EXPECT_TRUE(adimUygulanmis());
    EXPECT_EQ(ilkSutun(db, QStringLiteral("SELECT Tahsilat_Kayit_No FROM Tahsilat_Bagi")),
              QStringList{yeni});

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

ONM_MOTORLAR(PlanGeriAlma);

}  // namespace
}  // namespace onm
