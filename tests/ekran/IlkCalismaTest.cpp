#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "admin/KULLANICILAR.h"
#include "admin/KullaniciIslemleri.h"
#include "admin/ParametreIslemleri.h"
#include "admin/PencereParcalari.h"
#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "admin/YonetimKancalari.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ekran/EkranOrtami.h"
#include "ekran/XSunucusu.h"
#include "login/GIRIS.h"
#include "login/GirisKancalari.h"
#include "login/YeniSifre.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"

namespace onm {
namespace {

const QString AdminSifresi = QStringLiteral("Yonetici.2025");
const QString AyseSifresi = QStringLiteral("Ayse.456");

// Runs `is` on the modal dialog of type T once it is up (it is, after the handler that opens
// it has started its own event loop).
template <typename T>
void modalBekle(std::function<void(T*)> is) {
    auto* zamanlayici = new QTimer(qApp);
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici, is] {
        if (auto* pencere = qobject_cast<T*>(QApplication::activeModalWidget())) {
            zamanlayici->deleteLater();
            zamanlayici->stop();
            is(pencere);
        }
    });
    zamanlayici->start();
}

// Types into a box as the user does after clicking it: the old text replaced.
void yaz(QLineEdit* kutu, const QString& metin) {
    ASSERT_NE(kutu, nullptr);
    QTest::mouseClick(kutu, Qt::LeftButton);
    QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
    test::tuslar(kutu, metin);
}

// Chooses an item of a drop-down list with the arrow keys.
void sec(QComboBox* liste, const QString& oge) {
    ASSERT_NE(liste, nullptr);
    const int hedef = liste->findText(oge);
    ASSERT_GE(hedef, 0) << oge.toStdString();
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Home);
    while (liste->currentIndex() < hedef) {
        QTest::keyClick(liste, Qt::Key_Down);
    }
    ASSERT_EQ(liste->currentText(), oge);
}

QAction* menu(const ANAFORM& ana, const char* ad) {
    return ana.findChild<QAction*>(QString::fromLatin1(ad));
}

class IlkCalisma : public test::EkranTesti {
  protected:
    void SetUp() override {
        EkranTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The real question for the first password: the test types into it.
        girisKancalari().yeniSifreIste = &YeniSifre::iste;
        sirketKodu = QStringLiteral("ILK");
        if (mod() == DepolamaSunucu) {
            sirketKodu = benzersizAd(QStringLiteral("ilk"));
            sunucudaSilinecek(sirketKodu);
            yonetimKancalari().sunucuSablonu = benzersizAd(QStringLiteral("sb"));
            sunucudaSilinecek(yonetimKancalari().sunucuSablonu);
        }
    }

    void TearDown() override {
        yonetimKancalari().sunucuSablonu = SirketSablonu;
        EkranTesti::TearDown();
    }

    // The start window as the user finds it: active, centred over the main window.
    GIRIS* girisPenceresi() {
        GIRIS* giris = GIRIS::acik();
        EXPECT_NE(giris, nullptr);
        if (giris == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(giris));
        const QPoint fark =
            giris->frameGeometry().center() - ANAFORM::ornek().frameGeometry().center();
        EXPECT_LE(fark.manhattanLength(), 2) << fark.x() << "," << fark.y();
        return giris;
    }

    // The start window in front of the main window, as the X server stacks them: owned by the
    // main window and modal to it (what keeps it in front under any window manager), above it,
    // and in front again after something hands the main window the focus (a message box
    // closing does).
    void girisOnde(const char* adim) {
        SCOPED_TRACE(adim);
        GIRIS* giris = GIRIS::acik();
        ASSERT_NE(giris, nullptr);
        ANAFORM& ana = ANAFORM::ornek();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(giris));
        EXPECT_EQ(test::sahipPencere(giris), ana.winId());
        EXPECT_EQ(giris->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(test::ustteMi(giris, &ana));
        ana.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == giris && test::ustteMi(giris, &ana); },
            5000));
    }

    // The login by keys alone: name, Enter, password, Enter, the company with the arrow keys,
    // Enter.
    void klavyeyleGir(const QString& kullanici, const QString& sifre, const QString& sirket) {
        GIRIS* giris = girisPenceresi();
        ASSERT_NE(giris, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), giris->Text1);
        test::tuslar(giris->Text1, kullanici);
        QTest::keyClick(giris->Text1, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), giris->Text2);
        test::tuslar(giris->Text2, sifre);
        QTest::keyClick(giris->Text2, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), giris->Combo1);
        if (!sirket.isEmpty()) {
            sec(giris->Combo1, sirket);
        }
        QTest::keyClick(giris->Combo1, Qt::Key_Return);
        isle();
    }

    QVariant sirketDegeri(const QString& sql) {
        return tekDeger(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), sql);
    }

    QString sirketKodu;
};

TEST_P(IlkCalisma, IlkCalismaGercekPencerelerleYurur) {
    // 1. ADMIN has no password in a fresh folder: the first login asks for one.
    girisOnde("ilk açılış");
    modalBekle<YeniSifre>([](YeniSifre* soru) {
        test::tuslar(soru->TxtSifre, AdminSifresi);
        test::tuslar(soru->TxtTekrar, AdminSifresi);
        auto* dugmeler = soru->findChild<QDialogButtonBox*>();
        QTest::mouseClick(dugmeler->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    klavyeyleGir(QStringLiteral("ADMIN"), QString(), QString());
    ASSERT_EQ(GIRIS::acik(), nullptr) << mesajlar.mesajlar.join('|').toStdString();

    // 2. No company yet: the company window opens by itself, drawn.
    ANAFORM& ana = ANAFORM::ornek();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
    auto* sirketPenceresi = qobject_cast<SIRKETAC*>(acikPencere(QStringLiteral("SIRKETAC")));
    ASSERT_NE(sirketPenceresi, nullptr);
    ASSERT_TRUE(ekrandaOlmali(sirketPenceresi));
    yaz(sirketPenceresi->CODETEXT, sirketKodu);
    yaz(sirketPenceresi->ADTEXT, QStringLiteral("Deniz Ticaret Ltd. Şti."));
    yaz(sirketPenceresi->VDTEXT, QStringLiteral("Konak"));
    yaz(sirketPenceresi->VNTEXT, QStringLiteral("1234567890"));
    yaz(sirketPenceresi->DONEMCOMBO->lineEdit(), QStringLiteral("2025"));
    resimKaydet(QStringLiteral("sirket-penceresi"));
    tikla(sirketPenceresi->KAYDET);
    isle();
    EXPECT_TRUE(mesajlar.mesajlar.contains(SirketKaydedildi))
        << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(acikPencere(QStringLiteral("SIRKETAC")), nullptr);
    mesajlar.mesajlar.clear();

    // 3. The start window comes back in front; the login into the new company.
    girisOnde("şirket açıldıktan sonra");
    klavyeyleGir(QStringLiteral("ADMIN"), AdminSifresi, sirketKodu);
    ASSERT_TRUE(ana.isEnabled()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(oturum().AktifSirket, sirketKodu);
    EXPECT_EQ(ana.panel(Panel_Donem), QStringLiteral("2025"));
    mesajlar.mesajlar.clear();
    tikla(ana.SolFrame->dugmeler.value(QStringLiteral("StyleButon5")));
    ASSERT_TRUE(ekrandaOlmali(acikPencere(QStringLiteral("RAPORLAR"))));
    resimKaydet(QStringLiteral("ana-pencere"));
    ana.cocuklariKapat(false);
    isle();

    // 4. Company information: three decimals for amounts and a VAT rate of 10.
    menu(ana, "SIRKETBILGILER")->trigger();
    auto* bilgiler = qobject_cast<SIRKETBILGILERI*>(acikPencere(QStringLiteral("SIRKETBILGILERI")));
    ASSERT_NE(bilgiler, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_TRUE(ekrandaOlmali(bilgiler));
    yaz(bilgiler->TUTARKRSTEXT, QStringLiteral("3"));
    yaz(bilgiler->KDVTEXT, QStringLiteral("10"));
    tikla(bilgiler->XPButon1);
    tikla(bilgiler->KAYDET);
    isle();
    EXPECT_TRUE(mesajlar.mesajlar.contains(ParametrelerKaydedildi))
        << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(sirketDegeri("SELECT TUTARKURUS FROM PARATANIM").toInt(), 3);
    EXPECT_EQ(sirketDegeri("SELECT COUNT(*) FROM KDVTANIM WHERE Oran = 10").toInt(), 1);
    ana.cocuklariKapat(false);
    isle();
    mesajlar.mesajlar.clear();

    // 5. A second user with a password, reading the current accounts only, in the company.
    menu(ana, "USERS")->trigger();
    auto* kullanicilar = qobject_cast<KULLANICILAR*>(acikPencere(QStringLiteral("KULLANICILAR")));
    ASSERT_NE(kullanicilar, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_TRUE(ekrandaOlmali(kullanicilar));
    tikla(kullanicilar->YENI);
    yaz(kullanicilar->Text2, QStringLiteral("ayse"));
    yaz(kullanicilar->Text7, QStringLiteral("Ayşe Yılmaz"));
    yaz(kullanicilar->Text3, AyseSifresi);
    yaz(kullanicilar->Text4, AyseSifresi);
    // Every right off (the column boxes tick all first), then reading one module.
    for (QCheckBox* sutun : {kullanicilar->Check2, kullanicilar->Check4}) {
        if (!sutun->isChecked()) {
            tikla(sutun);
        }
        tikla(sutun);
    }
    QTableWidget* haklar = kullanicilar->GRID2;
    const QList<QTableWidgetItem*> satir =
        haklar->findItems(QStringLiteral("CARIKART"), Qt::MatchExactly);
    ASSERT_EQ(satir.size(), 1);
    QTableWidgetItem* okuma = haklar->item(satir[0]->row(), 1);
    haklar->scrollToItem(okuma);
    QTest::mouseClick(haklar->viewport(), Qt::LeftButton, {},
                      haklar->visualItemRect(okuma).center());
    EXPECT_EQ(hucre(haklar, satir[0]->row(), 1), QStringLiteral("."));
    sec(kullanicilar->SIRKETCOMBO, sirketKodu);
    tikla(kullanicilar->StyleButon4);
    tikla(kullanicilar->KAYDET);
    isle();
    EXPECT_TRUE(mesajlar.mesajlar.contains(KullaniciKaydedildi))
        << mesajlar.mesajlar.join('|').toStdString();
    ASSERT_FALSE(kullanicilar->Text6->text().isEmpty());
    resimKaydet(QStringLiteral("kullanicilar-penceresi"));
    mesajlar.mesajlar.clear();

    // 6. Log-off, and the login of the new user.
    menu(ana, "OKpt")->trigger();
    isle();
    EXPECT_FALSE(ana.isEnabled());
    girisOnde("oturum kapatıldıktan sonra");
    klavyeyleGir(QStringLiteral("ayse"), AyseSifresi, sirketKodu);
    ASSERT_TRUE(ana.isEnabled()) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(ana.panel(Panel_Kullanici_Adi), QStringLiteral("ayse"));
    mesajlar.mesajlar.clear();

    // 7. What the user may not open is refused; what she may read opens read-only.
    for (const char* giris : {"SIRKETBILGILER", "USERS"}) {
        SCOPED_TRACE(giris);
        menu(ana, giris)->trigger();
        isle();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
        mesajlar.mesajlar.clear();
    }
    EXPECT_EQ(acikPencere(QStringLiteral("SIRKETBILGILERI")), nullptr);
    EXPECT_EQ(acikPencere(QStringLiteral("KULLANICILAR")), nullptr);
    menu(ana, "CARIKARTLAR")->trigger();
    QWidget* kartlar = acikPencere(QStringLiteral("CARIKART"));
    ASSERT_NE(kartlar, nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(pencereYetkisi(kartlar), YetkiOkuma);
    EXPECT_TRUE(ekrandaOlmali(kartlar));
}

// On the first start the company window closed without a company: the start window comes
// back in front, the main window waiting behind it, and the next login opens the company
// window again.
TEST_P(IlkCalisma, SirketPenceresiKapanincaGirisOndeGelir) {
    modalBekle<YeniSifre>([](YeniSifre* soru) {
        test::tuslar(soru->TxtSifre, AdminSifresi);
        test::tuslar(soru->TxtTekrar, AdminSifresi);
        auto* dugmeler = soru->findChild<QDialogButtonBox*>();
        QTest::mouseClick(dugmeler->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    klavyeyleGir(QStringLiteral("ADMIN"), QString(), QString());
    ASSERT_EQ(GIRIS::acik(), nullptr) << mesajlar.mesajlar.join('|').toStdString();
    ANAFORM& ana = ANAFORM::ornek();
    auto* sirketPenceresi = qobject_cast<SIRKETAC*>(acikPencere(QStringLiteral("SIRKETAC")));
    ASSERT_NE(sirketPenceresi, nullptr);
    ASSERT_TRUE(ekrandaOlmali(sirketPenceresi));
    tikla(sirketPenceresi->xxx);
    isle();
    EXPECT_EQ(acikPencere(QStringLiteral("SIRKETAC")), nullptr);
    EXPECT_FALSE(ana.isEnabled());
    girisOnde("şirket penceresi kapandıktan sonra");

    klavyeyleGir(QStringLiteral("ADMIN"), AdminSifresi, QString());
    ASSERT_EQ(GIRIS::acik(), nullptr) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_TRUE(ana.isEnabled());
    EXPECT_NE(acikPencere(QStringLiteral("SIRKETAC")), nullptr);
}

ONM_MOTORLAR(IlkCalisma);

}  // namespace
}  // namespace onm
