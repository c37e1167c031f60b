/*
 * Presses each menu item, bar button and panel button listed in two tables and checks which window
 * opens, with what rights, what is said and whether a new record starts. A test walks its table,
 * writes the rights row of user 002, presses the entry through `bas`, inspects the window and the
 * collected messages, then calls `kapat`. Open windows and the message list are shared between the
 * rows, so a row that leaves either behind spoils the next one. Administrator windows have their
 * own table, because for them a rights row is not enough.
 */
#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/ARACLAR.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/RAPORLAR.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

// Tells `bas` where to look for the control: an action under the main window, a button in one of
// the two bars, or a button in a panel it loads first. A new value needs its own case there, since
// the switch has no default and would press nothing.
enum class Kaynak { Menu, Sol, Ust, Rapor, Arac };
// `Kayit` and `Kart` both expect one press of "YENI" under write rights. They differ when only
// reading is allowed: a `Kayit` window still opens, read-only, while a `Kart` entry opens nothing
// and gives a message of its own.
enum class Yeni { Hayir, Kayit, Kart };

// Every entry that opens a window: where it is, what it opens under which key, and whether
// write rights start a new record at once.
struct Giris {
    Kaynak kaynak;
    // Means something only together with `kaynak`: "StyleButon1" occurs in both bars and in both
    // panels, each time for another window.
    const char* denetim;
    // The name `acikPencere` finds the window by; upper and lower case are kept as they are, as in
    // "cekler".
    const char* pencere;
    // The FORMADI value of the rights row, which may differ from the window name: TAKSITRAPOR is
    // checked under TAKSIT, and ALISSATISRAPORLARI shares STOKEKSTRESI with the stock statement.
    const char* anahtar;
    // The default lets a row stop after four values; a fifth is given only where opening starts a
    // record.
    Yeni yeni = Yeni::Hayir;
};

// A window reachable from several places has a row for each of them, for example CARIHESAPEKSTRESI
// from the menu and from the left bar, because each entry carries its own key and variant.
const Giris girisler[] = {
    {Kaynak::Menu, "ANAHS", "ANAHESAPLAR", "ANAHESAPLAR"},
    {Kaynak::Menu, "ISLMTNM", "ISLEMTANIM", "ISLEMTANIM"},
    {Kaynak::Menu, "CARIGRUPLAR", "CARIGRUPLARI", "CARIGRUPLARI"},
    {Kaynak::Menu, "STKGRP", "STOKGRUPLARI", "STOKGRUPLARI"},
    {Kaynak::Menu, "DEPO_TANIMLARI", "DEPOTANIMLARI", "DEPOTANIMLARI", Yeni::Kayit},
    {Kaynak::Menu, "GORSEL", "GORSELAYARLAR", "GORSELAYARLAR"},
    {Kaynak::Menu, "PLSYR", "PLASIYERTANIM", "PLASIYERTANIM"},
    {Kaynak::Menu, "EVRTNM", "EVRAKTANIM", "EVRAKTANIM"},
    {Kaynak::Menu, "PERT", "PERSONELTANIM", "PERSONELTANIM"},
    {Kaynak::Menu, "SIRKETACMA", "SIRKETAC", "SIRKETAC"},
    {Kaynak::Menu, "SIRKETBILGILER", "SIRKETBILGILERI", "SIRKETBILGILERI"},
    {Kaynak::Menu, "CARIKARTLAR", "CARIKART", "CARIKART", Yeni::Kayit},
    {Kaynak::Menu, "STOKKARTLAR", "STOKKART", "STOKKART", Yeni::Kart},
    {Kaynak::Menu, "EKSTRECARI", "CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"},
    {Kaynak::Menu, "EKSTRESTOK", "STOKEKSTRESI", "STOKEKSTRESI"},
    {Kaynak::Sol, "StyleButon1", "CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"},
    {Kaynak::Sol, "StyleButon2", "STOKEKSTRESI", "STOKEKSTRESI"},
    {Kaynak::Sol, "StyleButon8", "DIGERHESAPLAREKSTRE", "DIGERHESAPLAREKSTRE"},
    {Kaynak::Sol, "StyleButon3", "KASA", "KASA"},
    {Kaynak::Sol, "StyleButon4", "cekler", "CEKLER"},
    {Kaynak::Sol, "StyleButon5", "RAPORLAR", "RAPORLAR"},
    {Kaynak::Sol, "StyleButon6", "AJANDA", "AJANDA"},
    {Kaynak::Ust, "StyleButon1", "FATURA", "FATURA"},
    {Kaynak::Ust, "StyleButon4", "IRSALIYE", "IRSALIYE"},
    {Kaynak::Ust, "StyleButon3", "SIPARIS", "SIPARIS"},
    {Kaynak::Ust, "StyleButon2", "KASAISLEM", "KASAISLEM"},
    {Kaynak::Ust, "StyleButon5", "HIZLISATIS", "HIZLISATIS", Yeni::Kayit},
    {Kaynak::Ust, "StyleButon10", "GIDERFATURASI", "GIDERFATURASI"},
    {Kaynak::Ust, "StyleButon6", "BILGIGIRIS", "BILGIGIRIS"},
    {Kaynak::Rapor, "BtnFtr", "FATURALIST", "FATURALIST"},
    {Kaynak::Rapor, "StyleButon4", "IRSALIYELIST", "IRSALIYELIST"},
    {Kaynak::Rapor, "StyleButon3", "SIPARISLIST", "SIPARISLIST"},
    {Kaynak::Rapor, "StyleButon9", "DETAYLIEKSTRE", "DETAYLIEKSTRE"},
    {Kaynak::Rapor, "StyleButon5", "CARIMIZAN", "CARIMIZAN"},
    {Kaynak::Rapor, "StyleButon1", "VADELIHESAPMIZANI", "VADELIHESAPMIZANI"},
    {Kaynak::Rapor, "StyleButon2", "TAKSITRAPOR", "TAKSIT"},
    {Kaynak::Rapor, "StyleButon10", "MUSTERILIST", "MUSTERILIST"},
    {Kaynak::Rapor, "StyleButon12", "ALISSATISRAPORLARI", "STOKEKSTRESI"},
    {Kaynak::Rapor, "YENIKART", "STOKEKSTRESI", "STOKEKSTRESI"},
    {Kaynak::Rapor, "StyleButon8", "AZALANSTOKLAR", "AZALANSTOKLAR"},
    {Kaynak::Rapor, "StyleButon6", "GELIRGIDER", "GELIRGIDER"},
    {Kaynak::Rapor, "StyleButon7", "BILANCO", "BILANCO"},
    {Kaynak::Rapor, "StyleButon11", "SATISLIST", "SATISLIST"},
    {Kaynak::Arac, "StyleButon4", "TOPLUFIYATLANDIRMA", "TOPLUFIYATLANDIRMA"},
    {Kaynak::Arac, "StyleButon9", "DISVERIAL", "DISVERIAL"},
    {Kaynak::Arac, "StyleButon2", "SILINENKAYITLAR", "SILINENKAYITLAR"},
    {Kaynak::Arac, "StyleButon5", "EVRAKBAS", "EVRAKTANIM"},
    {Kaynak::Arac, "StyleButon3", "FORMDIZAYN", "FORMDIZAYN"},
};

// The windows only administrators open, from every place that opens them.
const Giris yoneticiGirisleri[] = {
    {Kaynak::Menu, "USERS", "KULLANICILAR", "KULLANICILAR"},
    {Kaynak::Menu, "VRAKT", "VERIAKTAR", "VERIAKTAR"},
    {Kaynak::Arac, "YENIKART", "KULLANICILAR", "KULLANICILAR"},
    {Kaynak::Arac, "StyleButon1", "VERIAKTAR", "VERIAKTAR"},
    {Kaynak::Arac, "StyleButon6", "FORMEKLE", "KULLANICILAR"},
};

QString metin(const char* s) {
    return QString::fromUtf8(s);
}

class Acilislar : public test::AnaformTesti {
  protected:
    // Whatever the login said is dropped, so that the tests can compare the whole message list and
    // not just its end. After a skipped or failed login there is nothing to prepare.
    void SetUp() override {
        if (aliIleGir("2024", {"RAPORLAR"})) {
            mesajlar.mesajlar.clear();
        }
    }

    // Presses the entry as the user does: the menu item, the bar's button, the panel's button.
    void bas(const Giris& g) {
        switch (g.kaynak) {
            case Kaynak::Menu:
                // The action is looked up by object name and triggered directly, without opening
                // the menu it sits in.
                ana->findChild<QAction*>(metin(g.denetim))->trigger();
                break;
            case Kaynak::Sol:
                // The search starts at the bar, not at the main window, because the other bar has
                // buttons of the same names.
                QTest::mouseClick(ana->SolFrame->findChild<StyleButon*>(metin(g.denetim)),
                                  Qt::LeftButton);
                break;
            case Kaynak::Ust:
                QTest::mouseClick(ana->UstFrame->findChild<StyleButon*>(metin(g.denetim)),
                                  Qt::LeftButton);
                break;
            case Kaynak::Rapor:
                // The panel is loaded by name instead of through its own button, so the rights set
                // for the row concern only the window behind the pressed button. The panel's
                // buttons are found through its `dugmeler` map.
                QTest::mouseClick(qobject_cast<RAPORLAR*>(pencereYukle("RAPORLAR"))
                                      ->dugmeler.value(metin(g.denetim)),
                                  Qt::LeftButton);
                break;
            case Kaynak::Arac:
                QTest::mouseClick(qobject_cast<ARACLAR*>(pencereYukle("ARACLAR"))
                                      ->dugmeler.value(metin(g.denetim)),
                                  Qt::LeftButton);
                break;
        }
    }

    // Closing alone may leave a window waiting for its deferred deletion; `isle` carries that out,
    // so the next row can't find the old window. The messages are cleared last, so that nothing
    // said while closing counts against the next row.
    void kapat() {
        ana->cocuklariKapat(false);
        isle();
        mesajlar.mesajlar.clear();
    }

    // KAYDET, Sil_ and YENI, as far as the window has them; a stand-in has all three.
    static void dugmelerBekle(QWidget* pencere, bool etkinBeklenen) {
        int bulunan = 0;
        for (const char* ad : {"KAYDET", "Sil_", "YENI"}) {
            if (auto* d = pencere->findChild<QAbstractButton*>(metin(ad))) {
                ++bulunan;
                EXPECT_EQ(d->isEnabled(), etkinBeklenen) << ad;
            }
        }
        // Without this count the loop above would pass silently on a window in which none of the
        // three names was found. A registered window may rightly lack some of them.
        if (!pencereKayitli(pencere->objectName())) {
            EXPECT_EQ(bulunan, 3);
        }
    }

    // A missing button counts as not enabled, so a false answer does not prove that the button
    // exists.
    static bool etkin(QWidget* pencere, const char* dugme) {
        auto* d = pencere->findChild<QAbstractButton*>(metin(dugme));
        return d != nullptr && d->isEnabled();
    }

    // Null when no child window is active, so a comparison with the expected window fails cleanly.
    QWidget* ondeki() const {
        QMdiSubWindow* kutu = ana->Mdi->activeSubWindow();
        return kutu == nullptr ? nullptr : kutu->widget();
    }
};

TEST_P(Acilislar, YazmaHakkiTamAcar) {
    for (const Giris& g : girisler) {
        SCOPED_TRACE(g.denetim + std::string(" -> ") + g.pencere);
        // Written anew for each row, since several entries share a key and an earlier row may have
        // left other rights.
        hak("002", metin(g.anahtar), 1, 1);
        bas(g);
        QWidget* pencere = acikPencere(metin(g.pencere));
        // Ends the whole test, not just this row; the trace set above tells which entry it was.
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(ondeki(), pencere);
        EXPECT_EQ(pencereYetkisi(pencere), YetkiTam);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        dugmelerBekle(pencere, true);
        if (pencereKayitli(metin(g.pencere))) {
            kapat();
            continue;  // what a real window's "Yeni" does is its own tests' matter
        }
        auto* yeni = pencere->findChild<QAbstractButton*>(QStringLiteral("YENI"));
        // The automatic press of "YENI" is queued, not made during `bas`. The spy can therefore be
        // attached after the window is open and still sees it, but it has to be there before
        // `isle` runs the queue.
        QSignalSpy basildi(yeni, &QAbstractButton::clicked);
        isle();
        // The new record starts as a press of "Yeni" would start it.
        EXPECT_EQ(basildi.count(), g.yeni == Yeni::Hayir ? 0 : 1);
        kapat();
    }
}

TEST_P(Acilislar, OkumaHakkiYazdirmaz) {
    for (const Giris& g : girisler) {
        SCOPED_TRACE(g.denetim + std::string(" -> ") + g.pencere);
        hak("002", metin(g.anahtar), 1, 0);
        bas(g);
        QWidget* pencere = acikPencere(metin(g.pencere));
        // A read-only user can't create a stock card, so the entry is refused as a whole, with its
        // own message in place of the general one.
        if (g.yeni == Yeni::Kart) {
            EXPECT_EQ(pencere, nullptr);
            EXPECT_EQ(mesajlar.mesajlar, QStringList{YeniStokKartiYetkisiYok});
            kapat();
            continue;
        }
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(ondeki(), pencere);
        EXPECT_EQ(pencereYetkisi(pencere), YetkiOkuma);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        // Read-only leaves no way to write, whatever the variant of the opening.
        dugmelerBekle(pencere, false);
        kapat();
    }
}

TEST_P(Acilislar, HaksizAcilmaz) {
    for (const Giris& g : girisler) {
        SCOPED_TRACE(g.denetim + std::string(" -> ") + g.pencere);
        hak("002", metin(g.anahtar), 0, 0);
        bas(g);
        EXPECT_EQ(acikPencere(metin(g.pencere)), nullptr);
        // Comparing the whole list also proves that the refusal is given once, not once by the
        // check and again by the opening.
        EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
        kapat();
    }
    // No rights row at all: the rights check says why, then the refusal.
    const Giris kasa{Kaynak::Sol, "StyleButon3", "KASA", "KASA"};
    // Takes away the 0/0 row that the loop has just written for KASA, which is a different case
    // from a row that grants nothing.
    calistir(sistem(), "DELETE FROM SECRET WHERE FORMADI = 'KASA'");
    bas(kasa);
    EXPECT_EQ(acikPencere(QStringLiteral("KASA")), nullptr);
    // Fatal, because `last()` below must not be called on an empty list. Two messages are expected
    // here, against one for a row with 0/0.
    ASSERT_EQ(mesajlar.mesajlar.size(), 2) << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(mesajlar.mesajlar.last(), YetkiYokMesaji);
    // Write without read is no answer, and no answer is a refusal.
    mesajlar.mesajlar.clear();
    hak("002", "KASA", 0, 1);
    bas(kasa);
    EXPECT_EQ(acikPencere(QStringLiteral("KASA")), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
}

TEST_P(Acilislar, YoneticiPencereleriniYalnizYoneticiAcar) {
    for (const Giris& g : yoneticiGirisleri) {
        SCOPED_TRACE(g.denetim + std::string(" -> ") + g.pencere);
        // Full rights are given on purpose: the refusal can then come only from the administrator
        // check.
        hak("002", metin(g.anahtar), 1, 1);
        bas(g);
        EXPECT_EQ(acikPencere(metin(g.pencere)), nullptr);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{YetkiYokMesaji});
        kapat();
    }
    // The flag changes while the user stays logged in, so the second loop passes only if it is
    // read at the press and not remembered from the login. The 1/1 rows written by the first loop
    // are still in place.
    calistir(sistem(), "UPDATE USERS SET ADM = 1 WHERE USERCODE = '002'");
    for (const Giris& g : yoneticiGirisleri) {
        SCOPED_TRACE(g.denetim + std::string(" -> ") + g.pencere);
        bas(g);
        EXPECT_NE(acikPencere(metin(g.pencere)), nullptr);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        kapat();
    }
}

// Opening an open window works on the same window and sets its buttons from the new answer.
TEST_P(Acilislar, AcikPencereYeniHaklaOneGelir) {
    const Giris gruplar{Kaynak::Menu, "CARIGRUPLAR", "CARIGRUPLARI", "CARIGRUPLARI"};
    const Giris stokGruplari{Kaynak::Menu, "STKGRP", "STOKGRUPLARI", "STOKGRUPLARI"};
    hak("002", "CARIGRUPLARI", 1, 1);
    bas(gruplar);
    QWidget* ilk = acikPencere(QStringLiteral("CARIGRUPLARI"));
    ASSERT_NE(ilk, nullptr);
    ASSERT_TRUE(etkin(ilk, "KAYDET"));
    // A second window is opened over the first; otherwise finding the first in front later would
    // prove nothing.
    hak("002", "STOKGRUPLARI", 1, 1);
    bas(stokGruplari);
    ASSERT_NE(ondeki(), ilk);

    hak("002", "CARIGRUPLARI", 1, 0);
    bas(gruplar);
    // The same pointer, so the window was reused and not closed and loaded again.
    EXPECT_EQ(acikPencere(QStringLiteral("CARIGRUPLARI")), ilk);
    EXPECT_EQ(ondeki(), ilk);
    EXPECT_FALSE(etkin(ilk, "KAYDET"));
    EXPECT_FALSE(etkin(ilk, "YENI"));
    EXPECT_EQ(acikPencereler().count(QStringLiteral("CARIGRUPLARI")), 1);

    // Gives the rights back to show that the buttons follow the latest answer in both directions
    // and a read-only opening does not lock them for good.
    hak("002", "CARIGRUPLARI", 1, 1);
    bas(gruplar);
    EXPECT_TRUE(etkin(ilk, "KAYDET"));
    EXPECT_TRUE(etkin(ilk, "Sil_"));
}

// Tests written with TEST_P run only for an instantiated suite, so the fixture has to be named
// here.
ONM_MOTORLAR(Acilislar);

}  // namespace
}  // namespace onm
