#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include "accounts/CARIKART.h"
#include "accounts/CKARTLIST.h"
#include "accounts/CariOrtami.h"
#include "admin/YonetimKancalari.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "definitions/KodluTanimlar.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "transfer/disveri/DisVeriAlma.h"

namespace onm {
namespace {

void olaylar() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Types text key by key, Turkish letters too.
void tuslar(QWidget* hedef, const QString& metin) {
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(hedef, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(hedef, &birakma);
    }
}

// A document window as the card window and the picker see it: an account-title combo and the
// account's key boxes.
class BelgeYerine : public QWidget {
  public:
    explicit BelgeYerine(const QString& ad) {
        setObjectName(ad);
        CmbHspAd = new QComboBox(this);
        CmbHspAd->setObjectName(QStringLiteral("CmbHspAd"));
        CmbHspAd->setEditable(true);
        CmbHspAd->setGeometry(0, 0, 200, 24);
        for (const char* kutu : {"TxtAhs", "TxtGrp", "TxtHsp"}) {
            auto* k = new QLineEdit(this);
            k->setObjectName(QLatin1String(kutu));
        }
        auto* unvanlar = new QComboBox(this);
        unvanlar->setObjectName(QStringLiteral("CmbCrHsAd"));
        resize(400, 200);
    }
    QComboBox* CmbHspAd;
};

// How a walk through the card moves from box to box.
enum class Gezinti { Enter, Tab, Tik };

class CariPencereTesti : public test::CariTesti {
  protected:
    void SetUp() override {
        CariTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        twipCozunurluguSabitle(96);
        oturum().TemaNo = QStringLiteral("1");
        eskiKancalar_ = yonetimKancalari();
        yonetimKancalari().soruSor = [this](const QString& metin, const QString&) {
            sorular << metin;
            return soruCevabi;
        };
        yonetimKancalari().yardimGoster = [this](int baglam) { yardim = baglam; };
        alan = std::make_unique<QMdiArea>();
        alan->resize(1280, 900);
        twipYerlestir(&sol, 0, 0, 1245, 10370);
        twipYerlestir(&ust, 0, 0, 15160, 1515);
        anaPencereyiTanit(alan.get(), &sol, &ust);
        pencereKaydet<CARIKART>(QStringLiteral("CARIKART"));
        pencereKaydet<CKARTLIST>(QStringLiteral("CKARTLIST"));
        for (const char* ad : {"FATURA", "CARIHESAPEKSTRESI"}) {
            const QString isim = QLatin1String(ad);
            pencereKaydet(
                isim, PencereTanimi{
                          [isim] { return detay::yeniCocukPencere(new BelgeYerine(isim)); }, {}});
        }
        alan->show();
        alan->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(alan.get()));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            yonetimKancalari() = eskiKancalar_;
            for (const char* ad : {"CARIKART", "CKARTLIST", "FATURA", "CARIHESAPEKSTRESI"}) {
                pencereKaydiniKaldir(QLatin1String(ad));
            }
            anaPencereyiTanit(nullptr, nullptr, nullptr);
            alan.reset();
            olaylar();
            twipCozunurluguSabitle(0);
        }
        CariTesti::TearDown();
    }

    // The card window as the menu opens it for a user with these rights.
    CARIKART* kartAc(int cevap = YetkiTam) {
        auto* p = qobject_cast<CARIKART*>(pencereYukle(QStringLiteral("CARIKART")));
        EXPECT_NE(p, nullptr);
        if (p != nullptr) {
            yetkiIsaretle(p, cevap);
            pencereyiOneGetir(p);
        }
        olaylar();
        return p;
    }
    BelgeYerine* belgeAc(const QString& ad = QStringLiteral("FATURA")) {
        auto* p = static_cast<BelgeYerine*>(pencereYukle(ad));
        pencereyiOneGetir(p);
        olaylar();
        return p;
    }
    // Types into a box as the user does, bringing its tab page forward first.
    static void yaz(QLineEdit* kutu, const QString& metin) {
        if (auto* sekmeler = kutu->window()->findChild<QTabWidget*>()) {
            for (int i = 0; i < sekmeler->count(); ++i) {
                if (sekmeler->widget(i)->isAncestorOf(kutu)) {
                    sekmeler->setCurrentIndex(i);
                }
            }
        }
        kutu->setFocus();
        kutu->selectAll();
        tuslar(kutu, metin);
    }
    static void tikla(QWidget* dugme) {
        QTest::mouseClick(dugme, Qt::LeftButton);
        olaylar();
    }
    // Fills a new card by keys: titles, the first account type, a YTL debit.
    void kartDoldur(CARIKART* p, const QString& unvan, const QString& borc = QString()) {
        yaz(p->UNVANTEXT, unvan);
        yaz(p->TAMUNVANTEXT, unvan + QStringLiteral(" A.Ş."));
        p->CARITURCOMBO->setFocus();
        QTest::keyClick(p->CARITURCOMBO, Qt::Key_Down);
        if (!borc.isEmpty()) {
            yaz(p->YTLBORC, borc);
        }
        p->MID2TEXT->setFocus();
        olaylar();
    }
    // Walks the card as a user does, typing nothing: the header, then each tab page brought forward
    // by a click on its tab; the first box of each stretch is clicked, the rest reached by Tab
    // (Enter pressed in each box first) or by a click. The account type is opened and the type it
    // shows picked again. Then "Kaydet".
    static void kartiGez(CARIKART* p, Gezinti g) {
        struct Parca {
            int sayfa;  // -1: the header
            QList<QWidget*> kutular;
        };
        const Parca parcalar[] = {
            {-1,
             {p->MID2TEXT, p->UNVANTEXT, p->TAMUNVANTEXT, p->VDTEXT, p->VNTEXT, p->CARITURCOMBO,
              p->GRUPCOMBO, p->PARACOMBO}},
            {0,
             {p->ADRTEXT, p->ILCOMBO, p->ILCETEXT, p->EMAILTEXT, p->WEBTEXT, p->TEL1TEXT,
              p->TEL2TEXT, p->FAXTEXT, p->GSMTEXT}},
            {0, {p->CmbUlke}},
            {1, {p->YTLBORC, p->YTLALACAK, p->DVZ1BORC, p->DVZ1ALACAK, p->DVZ2BORC, p->DVZ2ALACAK}},
            {3, {p->ISKTEXT1, p->ISKTEXT2, p->ISKTEXT3}},
        };
        for (const Parca& parca : parcalar) {
            if (parca.sayfa >= 0) {
                QTabBar* cubuk = p->TabKontrol1->tabBar();
                QTest::mouseClick(cubuk, Qt::LeftButton, {}, cubuk->tabRect(parca.sayfa).center());
                olaylar();
            }
            for (qsizetype i = 0; i < parca.kutular.size(); ++i) {
                QWidget* kutu = parca.kutular[i];
                if (i > 0 && g != Gezinti::Tik) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                } else {
                    auto* liste = qobject_cast<QComboBox*>(kutu);
                    QWidget* hedef =
                        liste != nullptr && liste->isEditable() ? liste->lineEdit() : kutu;
                    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->rect().center());
                }
                olaylar();
                QWidget* odak = QApplication::focusWidget();
                if (kutu == p->CARITURCOMBO) {
                    if (!p->CARITURCOMBO->view()->isVisible()) {
                        QTest::keyClick(p->CARITURCOMBO, Qt::Key_F4);
                    }
                    QTest::keyClick(p->CARITURCOMBO->view(), Qt::Key_Return);
                    olaylar();
                    // The offscreen platform gives the focus back to no one when the list
                    // closes; a real display gives it back to the combo.
                    QApplication::setActiveWindow(p->window());
                    p->CARITURCOMBO->setFocus(Qt::PopupFocusReason);
                    olaylar();
                    odak = QApplication::focusWidget();
                }
                ASSERT_TRUE(odak == kutu || kutu->isAncestorOf(odak))
                    << kutu->objectName().toStdString() << " "
                    << (odak != nullptr ? odak->objectName().toStdString() : "-");
                if (g == Gezinti::Enter) {
                    QTest::keyClick(odak, Qt::Key_Return);
                    olaylar();
                }
            }
        }
        tikla(p->KAYDET);
    }
    QString mid1(const QString& kod) const {
        return deger(QStringLiteral("SELECT MID1 FROM Hesaplar WHERE MID2 = ? AND Sil = 0"), {kod})
            .toString();
    }

    QStringList sorular;
    bool soruCevabi = true;
    int yardim = 0;
    QWidget sol;
    QWidget ust;
    std::unique_ptr<QMdiArea> alan;

  private:
    YonetimKancalari eskiKancalar_;
};

TEST_P(CariPencereTesti, AcilistaListelerVeVarsayilanlarHazir) {
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CARITURCOMBO->count(), 2);
    EXPECT_EQ(p->CARITURCOMBO->itemText(0), QStringLiteral("120   Alıcılar"));
    EXPECT_EQ(p->CARITURCOMBO->currentIndex(), -1);
    EXPECT_EQ(p->GRUPCOMBO->count(), 0);
    EXPECT_EQ(p->PARACOMBO->currentText(), QStringLiteral("YTL"));
    EXPECT_EQ(p->TxtUlke->text(), TurkiyeUlkeKodu);
    EXPECT_EQ(p->CmbUlke->currentText(), TurkiyeUlkeAdi);
    EXPECT_EQ(p->CmbUlke->count(), 0);
    EXPECT_EQ(p->ILCOMBO->count(), 81);
    EXPECT_EQ(p->TabKontrol1->tabText(1), QStringLiteral("Bakiye Bilgileri"));
    EXPECT_EQ(p->Frames1->Stil(), 1);
    EXPECT_EQ(p->MID2TEXT->maxLength(), 10);
    EXPECT_FLOAT_EQ(twipOku(pencereKutusu(p), Kenar::Sol), 1245 + 30);
    EXPECT_FLOAT_EQ(twipOku(pencereKutusu(p), Kenar::Ust), 1515 + 30);

    // The group list follows the type chosen.
    p->CARITURCOMBO->setFocus();
    QTest::keyClick(p->CARITURCOMBO, Qt::Key_Down);
    EXPECT_EQ(p->GRUPCOMBO->currentText(), CariVarsayilanGrup);
    tikla(p->StyleButon2);
    EXPECT_EQ(yardim, 1114);
}

TEST_P(CariPencereTesti, YeniKartTuslarlaKaydedilirYuklenirVeSilinir) {
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    kartDoldur(p, QStringLiteral("Işık Gıda"), QStringLiteral("1234,5"));
    EXPECT_EQ(p->YTLBORC->text(), QStringLiteral("1.234,50"));
    yaz(p->DVZ1ALACAK, QStringLiteral("10"));
    yaz(p->ISKTEXT1, QStringLiteral("5"));
    p->MID2TEXT->setFocus();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariKayitTamam});
    EXPECT_EQ(p->MID2TEXT->text(), QStringLiteral("0001"));
    EXPECT_EQ(p->YTLALACAK->text(), QStringLiteral("0"));
    EXPECT_TRUE(p->DUZENLE->text().isEmpty());
    EXPECT_EQ(acilislar(QStringLiteral("0001")),
              (QStringList{"0|2024-01-01|120/01/0001|500/01/001|0|K0|YTL|1234.5|0|0|-|-|-",
                           "0|2024-01-01|500/01/001|120/01/0001|0|K1|USD|0|10|0|-|-|-"}));

    // "Yeni", then the card back by its code.
    tikla(p->YENI);
    EXPECT_TRUE(p->UNVANTEXT->text().isEmpty());
    EXPECT_TRUE(p->MID2TEXT->text().isEmpty());
    EXPECT_TRUE(p->UNVANTEXT->hasFocus());
    EXPECT_EQ(p->ISKTEXT1->text(), QStringLiteral("5,00"));  // discounts stay
    yaz(p->MID2TEXT, QStringLiteral("0001"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    EXPECT_EQ(p->DUZENLE->text(), QStringLiteral("0001"));
    EXPECT_EQ(p->UNVANTEXT->text(), QStringLiteral("Işık Gıda"));
    EXPECT_EQ(p->CARITURCOMBO->currentText(), QStringLiteral("120   Alıcılar"));
    EXPECT_EQ(p->YTLBORC->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(p->DVZ1ALACAK->text(), QStringLiteral("10,00"));
    EXPECT_EQ(p->ISKTEXT1->text(), QStringLiteral("5"));
    EXPECT_FALSE(p->CKD1->text().isEmpty());
    EXPECT_TRUE(p->CKD3->text().isEmpty());
    EXPECT_EQ(p->ILCOMBO->currentText(), QString());

    // Delete: the question, then the card and its openings voided, a new card in the window.
    mesajlar.mesajlar.clear();
    tikla(p->Sil_);
    olaylar();
    EXPECT_EQ(sorular, QStringList{CariSilmeSorusu});
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariSilmeTamam});
    EXPECT_TRUE(p->DUZENLE->text().isEmpty());
    EXPECT_TRUE(p->UNVANTEXT->text().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Hesaplar WHERE MID1 = '0001'")).toInt(), 1);
}

// A code loaded with Enter that no card has leaves a new card under that code, even after
// another card was shown: it saves as new, the card shown before unchanged.
TEST_P(CariPencereTesti, BulunamayanKodYeniKartOlarakKaydedilir) {
    CariKartFormu f = kart(QStringLiteral("Var"), QStringLiteral("VAR"));
    const QString var = kaydet(f);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    yaz(p->MID2TEXT, QStringLiteral("VAR"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    ASSERT_EQ(p->DUZENLE->text(), var);
    yaz(p->MID2TEXT, QStringLiteral("YOK1"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    EXPECT_TRUE(p->DUZENLE->text().isEmpty()) << "a new card";
    EXPECT_EQ(p->MID2TEXT->text(), QStringLiteral("YOK1"));
    kartDoldur(p, QStringLiteral("Yeni Müşteri"));
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariKayitTamam});
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID2 = 'YOK1' AND Sil = 0"))
                  .toString(),
              QStringLiteral("Yeni Müşteri"));
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = ?"), {var}).toString(),
              QStringLiteral("Var"));
}

TEST_P(CariPencereTesti, SilmeReddiVeHayirCevabiHicbirSeyYazmaz) {
    CariKartFormu f = kart(QStringLiteral("Borçlu"), QStringLiteral("B1"));
    const QString m = kaydet(f);
    faturaKaydi(m);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    tikla(p->Sil_);
    EXPECT_TRUE(sorular.isEmpty());  // nothing loaded, nothing asked
    yaz(p->MID2TEXT, QStringLiteral("B1"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    soruCevabi = false;
    tikla(p->Sil_);
    soruCevabi = true;
    tikla(p->Sil_);
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_EQ(mesajlar.mesajlar.last(), CariKayitlarVar);
    EXPECT_EQ(p->DUZENLE->text(), m);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE Sil = 1")).toInt(), 0);
}

// B changes the card A's window holds: A's delete is refused and voids nothing; loaded again,
// it deletes.
TEST_P(CariPencereTesti, AnotherUsersChangeIsNeverDeletedOver) {
    CariKartFormu f = kart(QStringLiteral("İki Kullanıcı"), QStringLiteral("IKI"));
    f.borc[0] = QStringLiteral("100");
    const QString m = kaydet(f);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    const auto yukle = [&] {
        yaz(p->MID2TEXT, QStringLiteral("IKI"));
        QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
        ASSERT_EQ(p->DUZENLE->text(), m);
    };
    const auto canli = [&] {
        return deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE MID1 = ? AND Sil = 0"),
                     {m})
            .toInt();
    };
    yukle();
    test::baskaKullanici([&](const QSqlDatabase&) {
        CariKartFormu b;
        ASSERT_EQ(cariKartYukle(QStringLiteral("IKI"), b), CariYuklemeDurumu::Yuklendi);
        b.Tel1 = QStringLiteral("0312 000 00 00");
        ASSERT_EQ(cariKartKaydet(b).durum, CariKayitDurumu::Kaydedildi);
    });

    const auto canliKayitlar = [&] {
        return deger(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")).toInt();
    };
    const int bninAcilislari = canliKayitlar();
    mesajlar.mesajlar.clear();
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
    EXPECT_EQ(canli(), 1);
    EXPECT_EQ(canliKayitlar(), bninAcilislari) << "the openings stay";
    EXPECT_EQ(p->DUZENLE->text(), m) << "the window keeps its card";

    yukle();
    mesajlar.mesajlar.clear();
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariSilmeTamam});
    EXPECT_EQ(canli(), 0);
    EXPECT_EQ(canliKayitlar(), 0);
}

TEST_P(CariPencereTesti, GrupDegisikligiSorulurVeOncekiKayitlarTasinir) {
    yurut(
        QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('02', "
                       "'Bayiler', 120, 0)"));
    CariKartFormu f = kart(QStringLiteral("Gezgin"), QStringLiteral("G1"));
    const QString m = kaydet(f);
    faturaKaydi(m);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    yaz(p->MID2TEXT, QStringLiteral("G1"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    EXPECT_EQ(p->GRUPCOMBO->count(), 1);
    p->GRUPCOMBO->setFocus();
    p->GRUPCOMBO->lineEdit()->selectAll();
    tuslar(p->GRUPCOMBO->lineEdit(), QStringLiteral("02   Bayiler"));
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(sorular, QStringList{OncekiIslemlerSorusu});
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{CariKayitTamam, CariIslemTamam}));
    EXPECT_EQ(hareketler(m)[0], QStringLiteral("0|120/02/0001|600/01/S1|1"));
}

// The box that a refusal shows waits for the user, and no save waits for the box: A types a new
// card under code E1 while B saves one under E1, and A's "Kaydet" is refused with "Bu Koda Ait
// Zaten bir Kayıt Bulunmakta"; while A's box stands, B saves the card F1 on a connection of
// his own, and it is stored before A closes the box.
TEST_P(CariPencereTesti, ReddinKutusuBaskasininKaydiniBekletmez) {
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    kartDoldur(p, QStringLiteral("Ece"));
    yaz(p->MID2TEXT, QStringLiteral("E1"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Tab);
    olaylar();
    test::baskaKullanici([&](const QSqlDatabase&) {
        CariKartFormu b = kart(QStringLiteral("Ela"), QStringLiteral("E1"));
        ASSERT_EQ(cariKartKaydet(b).durum, CariKayitDurumu::Kaydedildi);
    });

    // B's save of F1 runs while the box is shown: on the server, until it is stored or waits
    // for a lock; on SQLite, to its end.
    struct KutudaKayit final : Bildirici {
        void mesaj(const QString& metin) override {
            kutular << metin;
            if (metin != KodaAitKayitVar || b.joinable()) {
                return;
            }
            const VeritabaniAdresi adres = oturum().SirketBaglanti;
            b = std::thread([this] {
                CariKartFormu f = kart(QStringLiteral("Fuat"), QStringLiteral("F1"));
                bDurumu = cariKartKaydet(f).durum;
                Baglanti::buIplikteKapat();
                bitti = true;
            });
            if (adres.sunucuMu()) {
                test::sunucudaBekleyenler(adres, 1, [this] { return bitti.load(); });
            } else {
                b.join();
            }
            kutudaBitti = bitti.load();
        }
        QStringList kutular;
        std::thread b;
        std::atomic<bool> bitti = false;
        bool kutudaBitti = false;
        CariKayitDurumu bDurumu = CariKayitDurumu::Hata;
    } kutu;
    bildiriciAyarla(&kutu);
    tikla(p->KAYDET);
    bildiriciAyarla(&mesajlar);
    if (kutu.b.joinable()) {
        kutu.b.join();  // a save that waited for the box goes on once it is closed
    }
    EXPECT_EQ(kutu.kutular, QStringList{KodaAitKayitVar});
    EXPECT_TRUE(kutu.kutudaBitti) << "B's save waited for A's box";
    EXPECT_EQ(kutu.bDurumu, CariKayitDurumu::Kaydedildi);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE MID2 IN ('E1', 'F1') "
                                   "AND Sil = 0"))
                  .toInt(),
              2);
}

// Documents find an account by its title: a card whose short title another live card has is
// saved only after a yes; the card itself saved again asks nothing.
TEST_P(CariPencereTesti, AyniUnvanliKartSorularakKaydedilir) {
    CariKartFormu f = kart(QStringLiteral("Deniz"), QStringLiteral("D1"));
    kaydet(f);
    const QString sayi = QStringLiteral(
        "SELECT COUNT(*) FROM Hesaplar WHERE Sil = 0 AND UNVAN IN ('Deniz', "
        "'deniz')");
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    kartDoldur(p, QStringLiteral("deniz"));
    soruCevabi = false;
    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(sorular, QStringList{AyniUnvanSorusu});
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(deger(sayi).toInt(), 1);
    soruCevabi = true;
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariKayitTamam});
    EXPECT_EQ(deger(sayi).toInt(), 2);

    tikla(p->YENI);
    yaz(p->MID2TEXT, QStringLiteral("D1"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    yonetimKancalari().soruSor = [this](const QString& metin, const QString&) {
        sorular << metin;
        return true;
    };
    sorular.clear();
    yaz(p->UNVANTEXT, QStringLiteral("Deniz Deniz"));
    tikla(p->KAYDET);
    EXPECT_TRUE(sorular.isEmpty());
}

TEST_P(CariPencereTesti, KutularCikistaDenetlenir) {
    yurut(QStringLiteral("UPDATE PARATANIM SET DVZ2TUTARKURUS = 0"));
    CariKartFormu f = kart(QStringLiteral("Var"), QStringLiteral("VAR"));
    kaydet(f);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    yaz(p->YTLALACAK, QStringLiteral("on lira"));
    yaz(p->DVZ2BORC, QStringLiteral("0"));
    yaz(p->MID2TEXT, QStringLiteral("VAR"));
    p->UNVANTEXT->setFocus();
    olaylar();
    EXPECT_TRUE(p->YTLALACAK->text().isEmpty());
    EXPECT_TRUE(p->DVZ2BORC->text().isEmpty());
    EXPECT_TRUE(p->MID2TEXT->text().isEmpty());
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{SayisalDegerGiriniz, KodlaMusteriVar}));

    // Country and province turn their names into codes.
    mesajlar.mesajlar.clear();
    p->TabKontrol1->setCurrentIndex(0);
    p->CmbUlke->setFocus();
    olaylar();
    EXPECT_EQ(p->CmbUlke->count(), 1);
    p->CmbUlke->setEditText(QStringLiteral("Narnia"));
    p->ILCOMBO->setFocus();
    olaylar();
    EXPECT_TRUE(p->CmbUlke->currentText().isEmpty());
    EXPECT_EQ(p->TxtUlke->text(), TurkiyeUlkeKodu);
    p->ILCOMBO->setEditText(QStringLiteral("Atlantis"));
    p->CmbUlke->setFocus();
    olaylar();
    EXPECT_TRUE(p->TxtIl->text().isEmpty());
    EXPECT_EQ(p->ILCOMBO->currentText(), QStringLiteral("Atlantis"));
    p->CmbUlke->setEditText(TurkiyeUlkeAdi);
    p->ILCOMBO->setFocus();
    olaylar();
    EXPECT_EQ(p->ILCOMBO->currentText(), QString());
    p->ILCOMBO->setEditText(QStringLiteral("Ankara"));
    p->ILCETEXT->setFocus();
    olaylar();
    EXPECT_EQ(p->TxtIl->text(), QStringLiteral("06"));
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{UlkeGecerliDegil, CariSehirBulunamadi}));
}

// A card loaded after a card in Ankara, in a group of its own, without a province, with a discount
// finer than the 2 decimals the company keeps (as an import of accounts stores it): walked with
// nothing typed and saved, by Enter, Tab or clicks, it keeps every stored value.
TEST_P(CariPencereTesti, YazmadanGezilenKartHicbirSeyiDegistirmez) {
    const TanimSonucu grup =
        kodluKaydet(db, KodluTur::CariGrubu,
                    {{}, {}, QStringLiteral("Bayiler"), QStringLiteral("120   Alıcılar"), {}});
    ASSERT_TRUE(grup.tamam()) << grup.mesaj.toStdString();
    ASSERT_EQ(grup.kod, QStringLiteral("02"));
    CariKartFormu a = kart(QStringLiteral("Ankaralı"), QStringLiteral("A1"));
    a.Sehir = QStringLiteral("06");
    kaydet(a);
    CariKartFormu b = kart(QStringLiteral("İlsiz"), QStringLiteral("B1"));
    b.grup = QStringLiteral("02   Bayiler");
    b.isk = {QStringLiteral("7,125"), QStringLiteral("2,5"), QString()};
    b.borc[0] = QStringLiteral("100");
    const QString m = kaydet(b);
    // The card's row: its account, group, province, country and currency, then its discounts.
    const auto satir = [&] {
        Sorgu s(db,
                QStringLiteral("SELECT Ana_Hs, Grupkod, Sehir, Ulke, Para_Birim, isk1, isk2, isk3 "
                               "FROM Hesaplar WHERE MID1 = ?"),
                {m});
        s.calistir();
        QStringList alanlar;
        while (s.sonraki()) {
            for (int i = 0; i < 8; ++i) {
                alanlar << (i < 5 ? s.deger(i).toString() : QString::number(s.deger(i).toDouble()));
            }
        }
        return alanlar.join(QLatin1Char('|'));
    };
    const QStringList acilis = acilislar(m);
    ASSERT_EQ(acilis.size(), 1);
    ASSERT_TRUE(acilis[0].contains(QStringLiteral("|YTL|100|")));

    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    for (const Gezinti g : {Gezinti::Enter, Gezinti::Tab, Gezinti::Tik}) {
        SCOPED_TRACE(static_cast<int>(g));
        for (const char* kod : {"A1", "B1"}) {
            yaz(p->MID2TEXT, QString::fromLatin1(kod));
            QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
        }
        ASSERT_EQ(p->DUZENLE->text(), m);
        EXPECT_EQ(p->ILCOMBO->currentText(), QString()) << "not Ankara of the card before";
        EXPECT_EQ(p->ISKTEXT1->text(), QStringLiteral("7,125"));
        mesajlar.mesajlar.clear();
        kartiGez(p, g);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(mesajlar.mesajlar.contains(CariKayitTamam));
        EXPECT_TRUE(sorular.isEmpty());
        EXPECT_EQ(satir().toStdString(), "120|02||0052|YTL|7.125|2.5|0");
        // The YTL opening as it was, up to its amounts; a loaded card's save adds its empty USD
        // and EURO ones.
        const QStringList simdi = acilislar(m);
        ASSERT_EQ(simdi.size(), 3);
        EXPECT_EQ(simdi[0].section(QLatin1Char('|'), 0, 9).toStdString(),
                  acilis[0].section(QLatin1Char('|'), 0, 9).toStdString());
        EXPECT_TRUE(simdi[1].contains(QStringLiteral("|USD|0|0|0|"))) << simdi[1].toStdString();
        EXPECT_TRUE(simdi[2].contains(QStringLiteral("|EURO|0|0|0|"))) << simdi[2].toStdString();
    }

    // What is typed does what it always did: the discount takes the 2 decimals kept now, the
    // province its code, and another type starts over at the general group.
    yaz(p->ISKTEXT1, QStringLiteral("7,126"));
    yaz(p->ISKTEXT2, QStringLiteral("4"));
    EXPECT_EQ(p->ISKTEXT1->text(), QStringLiteral("7,13"));
    p->ILCOMBO->setFocus();
    p->ILCOMBO->lineEdit()->selectAll();
    tuslar(p->ILCOMBO->lineEdit(), QStringLiteral("Ankara"));
    tikla(p->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.contains(CariKayitTamam));
    EXPECT_EQ(satir().toStdString(), "120|02|06|0052|YTL|7.13|4|0");
    p->CARITURCOMBO->setFocus();
    QTest::keyClick(p->CARITURCOMBO, Qt::Key_Down);
    EXPECT_EQ(p->GRUPCOMBO->currentText(), CariVarsayilanGrup);
}

// A card brought in by the import with a group code that names no group ("07") loaded after
// a card of group 02: it shows no group, never the one of the card before, and walked and saved
// unchanged it is refused for its missing group and stays in its own, "07".
TEST_P(CariPencereTesti, GrupsuzKartOncekiKartinGrubunuAlmaz) {
    const TanimSonucu grup =
        kodluKaydet(db, KodluTur::CariGrubu,
                    {{}, {}, QStringLiteral("Bayiler"), QStringLiteral("120   Alıcılar"), {}});
    ASSERT_TRUE(grup.tamam()) << grup.mesaj.toStdString();
    ASSERT_EQ(grup.kod, QStringLiteral("02"));
    CariKartFormu bayi = kart(QStringLiteral("Bayi"), QStringLiteral("B1"));
    bayi.grup = QStringLiteral("02   Bayiler");
    kaydet(bayi);
    QStringList satir(kolonSayisi(VeriTuru::Hesap));
    satir[0] = QStringLiteral("50");
    satir[1] = QStringLiteral("0050");
    satir[2] = QStringLiteral("I50");
    satir[3] = QStringLiteral("İthal");
    satir[4] = QStringLiteral("İthal Ltd.");
    satir[7] = QStringLiteral("Ankara");
    satir[14] = QStringLiteral("120");
    satir[18] = QStringLiteral("07");
    satir[22] = QStringLiteral("YTL");
    satir[24] = QStringLiteral("Türkiye");
    const DisVeriSonucu sonuc = disVeriKaydet(VeriTuru::Hesap, {satir});
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    const auto grupKodu = [this] {
        return deger(QStringLiteral("SELECT Grupkod FROM Hesaplar WHERE MID1 = '0050' AND Sil = 0"))
            .toString()
            .trimmed();
    };
    ASSERT_EQ(grupKodu(), QStringLiteral("07"));

    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    for (const Gezinti g : {Gezinti::Enter, Gezinti::Tab, Gezinti::Tik}) {
        SCOPED_TRACE(static_cast<int>(g));
        for (const char* kod : {"B1", "I50"}) {
            yaz(p->MID2TEXT, QString::fromLatin1(kod));
            QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
            if (QLatin1String(kod) == QLatin1String("B1")) {
                ASSERT_EQ(p->GRUPCOMBO->currentText(), QStringLiteral("02   Bayiler"));
            }
        }
        ASSERT_EQ(p->DUZENLE->text(), QStringLiteral("0050"));
        EXPECT_EQ(p->GRUPCOMBO->currentText(), QString());
        mesajlar.mesajlar.clear();
        kartiGez(p, g);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(mesajlar.mesajlar, QStringList{CariGrubuGerekli});
        EXPECT_EQ(grupKodu(), QStringLiteral("07"));
    }
}

TEST_P(CariPencereTesti, PerakendeHesapYuklenmez) {
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    yaz(p->MID2TEXT, PerakendeKartKodu);
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{PerakendeDuzenlenemez});
    EXPECT_TRUE(p->DUZENLE->text().isEmpty());
    EXPECT_TRUE(p->UNVANTEXT->text().isEmpty());
}

TEST_P(CariPencereTesti, HizliKartYeniKartAcarVeBelgeyeGeriVerir) {
    CariKartFormu f = kart(QStringLiteral("Eski"), QStringLiteral("ESKI"));
    f.borc[0] = QStringLiteral("10");
    kaydet(f);
    BelgeYerine* fatura = belgeAc();
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    yaz(p->MID2TEXT, QStringLiteral("ESKI"));
    QTest::keyClick(p->MID2TEXT, Qt::Key_Return);
    ASSERT_FALSE(p->DUZENLE->text().isEmpty());

    // The invoice window's protocol: the typed title, then its caller code.
    denetimMetniYaz(p, "UNVANTEXT", QStringLiteral("Yepyeni Ticaret"));
    denetimMetniYaz(p, "TxtFrm", CagiranForm::Fatura());
    EXPECT_TRUE(p->DUZENLE->text().isEmpty());
    EXPECT_TRUE(p->CKD1->text().isEmpty());
    EXPECT_TRUE(p->YTLBORC->text().isEmpty());
    EXPECT_TRUE(p->MID2TEXT->text().isEmpty());
    EXPECT_EQ(p->UNVANTEXT->text(), QStringLiteral("Yepyeni Ticaret"));
    yaz(p->TAMUNVANTEXT, QStringLiteral("Yepyeni Ticaret Ltd."));
    p->CARITURCOMBO->setFocus();
    QTest::keyClick(p->CARITURCOMBO, Qt::Key_Down);
    QPointer<CARIKART> kart = p;
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariKayitTamam});
    EXPECT_TRUE(kart.isNull());
    EXPECT_EQ(fatura->CmbHspAd->currentText(), QStringLiteral("Yepyeni Ticaret"));
    EXPECT_TRUE(fatura->CmbHspAd->hasFocus());
    // The new card goes back by its key as well: titles may repeat.
    const QString yeniMid =
        deger(QStringLiteral("SELECT MID1 FROM Hesaplar WHERE UNVAN = 'Yepyeni Ticaret' AND "
                             "Sil = 0"))
            .toString();
    EXPECT_FALSE(yeniMid.isEmpty());
    EXPECT_EQ(fatura->findChild<QLineEdit*>(QStringLiteral("TxtHsp"))->text(), yeniMid);
    EXPECT_EQ(
        fatura->findChild<QLineEdit*>(QStringLiteral("TxtGrp"))->text(),
        deger(QStringLiteral("SELECT Grupkod FROM Hesaplar WHERE MID1 = ?"), {yeniMid}).toString());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE Sil = 0")).toInt(), 3);
    // The card loaded before kept its opening.
    EXPECT_EQ(acilislar(QStringLiteral("0001")).size(), 1);
}

TEST_P(CariPencereTesti, SaltOkurKartAcamazVeYazamaz) {
    kullaniciOl(1, 0);
    CARIKART* p = kartAc(YetkiOkuma);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_FALSE(p->YENI->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    EXPECT_TRUE(p->StyleButon1->isEnabled());
    pencereyiKapat(p);
    olaylar();

    // A quick card from a document window: refused, nothing to save with.
    QMetaObject::invokeMethod(pencereYukle(QStringLiteral("CARIKART")), "HIZLIKART",
                              Q_ARG(QString, QStringLiteral("Yeni")),
                              Q_ARG(QString, CagiranForm::Fatura()));
    auto* q = qobject_cast<CARIKART*>(acikPencere(QStringLiteral("CARIKART")));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YeniCariKartYetkisiYok});
    EXPECT_FALSE(q->KAYDET->isEnabled());
    EXPECT_EQ(q->UNVANTEXT->text(), QStringLiteral("Yeni"));
}

TEST_P(CariPencereTesti, KapanirkenEkstreUnvanlariYenilenir) {
    CariKartFormu f = kart(QStringLiteral("Listede"), QStringLiteral("L1"));
    kaydet(f);
    BelgeYerine* ekstre = belgeAc(QStringLiteral("CARIHESAPEKSTRESI"));
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    tikla(p->CIK);
    auto* unvanlar = ekstre->findChild<QComboBox*>(QStringLiteral("CmbCrHsAd"));
    QStringList ogeler;
    for (int i = 0; i < unvanlar->count(); ++i) {
        ogeler << unvanlar->itemText(i);
    }
    ogeler.sort();
    EXPECT_EQ(ogeler, (QStringList{"Listede", "Perakende Satışlar"}));
    EXPECT_EQ(acikPencere(QStringLiteral("CARIKART")), nullptr);
}

TEST_P(CariPencereTesti, ListeYazdikcaDaraltirVeKartaVerir) {
    for (const char* u : {"Işık Gıda", "İğdır Ticaret", "Şahin Yapı"}) {
        CariKartFormu f = kart(QString::fromUtf8(u));
        kaydet(f);
    }
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    tikla(p->StyleButon1);
    auto* liste = qobject_cast<CKARTLIST*>(acikPencere(QStringLiteral("CKARTLIST")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->GRID1->rowCount(), 4);
    EXPECT_EQ(liste->GRID1->horizontalHeaderItem(0)->text(), QStringLiteral("Cari Kod"));
    liste->GRID1->setFocus();
    tuslar(liste->GRID1, QStringLiteral("İĞx"));
    EXPECT_EQ(liste->ARATEXT->text(), QStringLiteral("İĞx"));
    EXPECT_EQ(liste->GRID1->rowCount(), 1);
    EXPECT_TRUE(liste->GRID1->item(0, 0)->text().isEmpty());
    QTest::keyClick(liste->GRID1, Qt::Key_Backspace);
    EXPECT_EQ(liste->GRID1->rowCount(), 1);
    EXPECT_EQ(liste->GRID1->item(0, 1)->text(), QStringLiteral("İğdır Ticaret"));
    QTest::keyClick(liste->GRID1, Qt::Key_Escape);
    EXPECT_EQ(liste->ARATEXT->text(), QStringLiteral("İĞ"));
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    olaylar();
    EXPECT_EQ(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
    EXPECT_EQ(p->MID2TEXT->text(), QStringLiteral("0002"));
    EXPECT_EQ(p->DUZENLE->text(), QStringLiteral("0002"));
    EXPECT_EQ(p->UNVANTEXT->text(), QStringLiteral("İğdır Ticaret"));
}

TEST_P(CariPencereTesti, ListeSecimiAcanPencereyeGider) {
    CariKartFormu f = kart(QStringLiteral("Şahin"));
    kaydet(f);
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    BelgeYerine* fatura = belgeAc();
    auto* liste = pencereYukle(QStringLiteral("CKARTLIST"));
    ASSERT_NE(liste, nullptr);
    QMetaObject::invokeMethod(liste, "cagiranAyarla", Q_ARG(QWidget*, fatura));
    pencereyiOneGetir(liste);
    olaylar();
    auto* l = qobject_cast<CKARTLIST*>(liste);
    // The retail account is listed first; a click on it still goes to a document window.
    l->GRID1->setCurrentCell(1, 0);
    l->GRID1->setFocus();
    QTest::keyClick(l->GRID1, Qt::Key_Return);
    olaylar();
    EXPECT_EQ(fatura->CmbHspAd->currentText(), QStringLiteral("Şahin"));
    EXPECT_EQ(fatura->findChild<QLineEdit*>(QStringLiteral("TxtHsp"))->text(),
              QStringLiteral("0001"));
    EXPECT_EQ(fatura->findChild<QLineEdit*>(QStringLiteral("TxtAhs"))->text(),
              QStringLiteral("120"));
    EXPECT_TRUE(p->MID2TEXT->text().isEmpty());

    // Opened by the card window, a click on the retail account is refused.
    p->StyleButon1->click();
    olaylar();
    l = qobject_cast<CKARTLIST*>(acikPencere(QStringLiteral("CKARTLIST")));
    ASSERT_NE(l, nullptr);
    const QRect hucre = l->GRID1->visualRect(l->GRID1->model()->index(0, 0));
    QTest::mouseClick(l->GRID1->viewport(), Qt::LeftButton, {}, hucre.center());
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar.last(), KayitBulunamadi);
    EXPECT_NE(acikPencere(QStringLiteral("CKARTLIST")), nullptr);
}

// A long list is read a page at a time: the first page at once, the rest as the user scrolls
// down to it; a keystroke reads the narrowed list's first page again.
TEST_P(CariPencereTesti, UzunListeSayfaSayfaOkunur) {
    {
        Islem islem(db);
        for (int i = 1; i <= 300; ++i) {
            const QString kod = QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
            yurut(QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, Ana_Hs, "
                                 "Grupkod, Sil) VALUES (?, ?, ?, ?, 120, '01', 0)"),
                  {i + 100, kod, kod, QStringLiteral("IŞIK %1").arg(i)});
        }
        islem.onayla();
    }
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    tikla(p->StyleButon1);
    auto* liste = qobject_cast<CKARTLIST*>(acikPencere(QStringLiteral("CKARTLIST")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->GRID1->rowCount(), 256);
    liste->GRID1->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(liste->GRID1, Qt::Key_End, Qt::ControlModifier);
        olaylar();
    }
    ASSERT_EQ(liste->GRID1->rowCount(), 301) << "the retail account and the 300";
    EXPECT_EQ(liste->GRID1->item(300, 1)->text(), QStringLiteral("IŞIK 300"));
    EXPECT_EQ(liste->GRID1->item(255, 0)->text(), QStringLiteral("Z255"));
    tuslar(liste->GRID1, QStringLiteral("ışık 29"));
    ASSERT_EQ(liste->GRID1->rowCount(), 11);
    EXPECT_EQ(liste->GRID1->item(0, 1)->text(), QStringLiteral("IŞIK 29"));
    EXPECT_EQ(liste->GRID1->item(10, 0)->text(), QStringLiteral("Z299"));
}

// The server drops the connection in the middle of the card's save: the window says that
// nothing was saved and keeps the card as typed; the next save stores it with its opening.
TEST_P(CariPencereTesti, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    CARIKART* p = kartAc();
    ASSERT_NE(p, nullptr);
    kartDoldur(p, QStringLiteral("Işık Gıda"), QStringLiteral("1234,5"));
    p->MID2TEXT->setFocus();
    const QString kartlar =
        QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE UNVAN = 'Işık Gıda'");
    const QString acilislar = QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0");
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Hesaplar"), [&] { tikla(p->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->UNVANTEXT->text(), QStringLiteral("Işık Gıda"));
    EXPECT_EQ(p->YTLBORC->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(p->MID2TEXT->text().isEmpty());
    EXPECT_EQ(deger(kartlar).toInt(), 0);
    EXPECT_EQ(deger(acilislar).toInt(), 0);

    mesajlar.mesajlar.clear();
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{CariKayitTamam});
    EXPECT_EQ(p->MID2TEXT->text(), QStringLiteral("0001"));
    EXPECT_EQ(deger(kartlar).toInt(), 1);
    EXPECT_EQ(deger(acilislar).toInt(), 1);
}

ONM_MOTORLAR(CariPencereTesti);

}  // namespace
}  // namespace onm
