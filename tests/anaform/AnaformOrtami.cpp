/*
 * Sets up and drives the main window for the tests. `SetUp` installs the program's shell hooks,
 * wraps two of them so that calls are recorded, and shows the start window; `TearDown` puts the
 * former hooks back. The login helpers build on each other: `aliIleKur` prepares company and user,
 * `aliIleGir` logs in, and `aliIleSirketeGir` adds the active window and the company connection.
 * Rights and accounts are written straight into the databases, while input goes through real
 * widgets, with `isle` running the queued work in between.
 */
#include "anaform/AnaformOrtami.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <optional>

#include "app/Kurulum.h"
#include "core/Oturum.h"
#include "login/GIRIS.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"

namespace onm::test {

namespace {

// How the menus and bars open a window: its rights key and variant, or no key (no rights
// check); none for a window that only other windows open.
struct Acici {
    const char* anahtar;
    AcmaCesidi cesit;
};

// The first match wins, the menu before the button tables. A window listed in both, such as the
// stock statement, is therefore opened with the menu's key and variant. Entries that open no
// window have a null name and are passed over.
std::optional<Acici> aciciBul(const QString& ad) {
    for (const MenuOgesi& m : anaMenu()) {
        if (m.pencere != nullptr && ad == QLatin1String(m.pencere)) {
            return Acici{m.anahtar, m.cesit};
        }
    }
    for (const auto* tablo :
         {&solCubukDugmeleri(), &ustCubukDugmeleri(), &raporDugmeleri(), &aracDugmeleri()}) {
        for (const DugmeTanimi& d : *tablo) {
            if (d.pencere != nullptr && ad == QLatin1String(d.pencere)) {
                return Acici{d.anahtar, d.cesit};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

QWidget* pencereyiAc(const QString& ad) {
    const std::optional<Acici> acici = aciciBul(ad);
    // Not listed in the menu or the button tables: the window is loaded and brought to the front
    // without a rights check.
    if (!acici) {
        QWidget* pencere = pencereYukle(ad);
        pencereyiOneGetir(pencere);
        return pencere;
    }
    if (acici->anahtar == nullptr) {
        return rahatAc(ad);
    }
    return FORMAC(ad, QString::fromLatin1(acici->anahtar), acici->cesit).pencere;
}

void AnaformTesti::SetUp() {
    GirisTesti::SetUp();
    // A skip or fatal failure in the base setup only returns from that function, so it has to be
    // asked for here.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Makes sizes independent of the screen: at 96 dots per inch one pixel is 1440 / 96 = 15
    // twips, which is the tolerance the layout tests use.
    twipCozunurluguSabitle(96);
    // Copied before `uygulamayiKur` and the changes below, so that `TearDown` restores the hooks
    // as they were before this test.
    eskiKabuk_ = kabukKancalari();
    uygulamayiKur();
    KabukKancalari& k = kabukKancalari();
    // The installed hook is copied first; a lambda that read it from `k` would end up calling
    // itself.
    const auto girisiGoster = k.girisiGoster;
    k.girisiGoster = [this, girisiGoster] {
        ++girisGosterimi;
        girisiGoster();
    };
    // Only records the path and reports success, so no program is started by a test.
    k.programBaslat = [this](const QString& program) {
        baslatilanProgramlar << program;
        return true;
    };
    programKlasoru();
    GIRIS::goster(klasor.path());
}

void AnaformTesti::TearDown() {
    // Null when the main window was never loaded, for example after a skipped setup, since
    // TearDown runs then too.
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->Mdi->closeAllSubWindows();
    }
    GirisTesti::TearDown();
    kabukKancalari() = eskiKabuk_;
    twipCozunurluguSabitle(0);
}

bool AnaformTesti::aliIleKur(const QString& donem, std::initializer_list<const char*> haklar) {
    // The qualified name matters: derived fixtures call this from their own `SetUp`, and a virtual
    // call would lead back there without end.
    AnaformTesti::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return false;
    }
    sirket = sirketOlustur(donem);
    kullaniciEkle("002", "ali", QStringLiteral("gizli"), {sirket});
    for (const char* anahtar : haklar) {
        hak("002", QLatin1String(anahtar), 1, 1);
    }
    return true;
}

bool AnaformTesti::yoneticiIleGir(const QString& donem) {
    // Set before the login below, which is made with an empty password.
    yeniSifre = QStringLiteral("Gizli.123");
    sirket = sirketOlustur(donem);
    calistir(sistem(), "INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES ('001', ?)", {sirket});
    ana = &girisYap("ADMIN", QString(), sirket);
    // Fatal, so that a setup calling this skips the test body as its own assertion would.
    [this] { ASSERT_TRUE(ana->isEnabled()); }();
    // The assertion leaves only the lambda, so its failure is passed on to the caller from here.
    return !HasFatalFailure();
}

bool AnaformTesti::aliIleGir(const QString& donem, std::initializer_list<const char*> haklar) {
    if (!aliIleKur(donem, haklar)) {
        return false;
    }
    ana = &girisYap("ali", "gizli", sirket);
    // Fatal, so that a setup calling this skips the test body as its own assertion would.
    [this] { ASSERT_TRUE(ana->isEnabled()); }();
    return !HasFatalFailure();
}

bool AnaformTesti::aliIleSirketeGir(const QString& donem,
                                    std::initializer_list<const char*> haklar) {
    if (!aliIleGir(donem, haklar)) {
        return false;
    }
    // Qt gives keyboard focus only within the active window, so tests that check or move the focus
    // need this.
    QApplication::setActiveWindow(ana);
    // The address comes from the session, which is why this has to follow the login.
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    return true;
}

void AnaformTesti::ikiCariEkle(const QSqlDatabase& db) {
    // Names go through `fromUtf8` because letters such as "Ş" and "ı" don't exist in Latin-1. The
    // account number comes first here but is bound last, as the column order asks.
    for (const auto& [ana, mid, unvan, tam] :
         {std::tuple{120, "0001", "Deniz", "Deniz Ticaret A.Ş."},
          std::tuple{320, "0002", "Bora", "Bora Gıda Ltd."}}) {
        calistir(db,
                 "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
                 "VALUES (1, ?, ?, ?, ?, '01', 0)",
                 {QLatin1String(mid), QString::fromUtf8(unvan), QString::fromUtf8(tam), ana});
    }
}

ANAFORM& AnaformTesti::girisYap(const QString& kullanici, const QString& sifre,
                                const QString& sirket) {
    GIRIS* giris = GIRIS::acik();
    if (giris == nullptr) {
        giris = &GIRIS::goster(klasor.path());
    }
    giris->Text1->setText(kullanici);
    // `setText` does not move the focus, so the handler is called by hand.
    giris->Text1_LostFocus();
    // On to the password box, as the user goes: leaving the name box fills the company list
    // once more before the company is chosen.
    giris->Text2->setFocus();
    isle();
    giris->Combo1->setCurrentIndex(giris->Combo1->findText(sirket));
    giris->Text2->setText(sifre);
    giris->command1_Click();
    isle();
    return ANAFORM::ornek();
}

void AnaformTesti::hak(const QString& kullaniciKodu, const QString& anahtar, int okuma, int yazma) {
    // Removing the old row first keeps one row per user and key: 1/1 followed by 1/0 would
    // otherwise leave two contradicting rows.
    calistir(sistem(), "DELETE FROM SECRET WHERE USERCODE = ? AND FORMADI = ?",
             {kullaniciKodu, anahtar});
    calistir(sistem(), "INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES (?, ?, ?, ?)",
             {kullaniciKodu, anahtar, okuma, yazma});
}

void AnaformTesti::isle() {
    // Handling an event may queue further ones, hence several rounds. `processEvents` does not
    // carry out deferred deletions, so they are sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void AnaformTesti::birak(QWidget* kutu, Birakis c, QWidget* tiklanan) {
    kutu->setFocus(Qt::OtherFocusReason);
    isle();
    if (c == Birakis::Enter) {
        QTest::keyClick(kutu, Qt::Key_Return);
    } else if (c == Birakis::Tab) {
        QTest::keyClick(kutu, Qt::Key_Tab);
    } else {
        // Only this branch uses `tiklanan`, so it must not be null for a click.
        QTest::mouseClick(tiklanan, Qt::LeftButton);
    }
    isle();
}

QStringList AnaformTesti::acikPencereler() {
    QStringList adlar;
    const ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return adlar;
    }
    for (const QMdiSubWindow* kutu : ana->Mdi->subWindowList()) {
        const QString ad = kutu->widget() != nullptr ? kutu->widget()->objectName() : QString();
        if (ad != QLatin1String("SOLFRAME") && ad != QLatin1String("USTFRAME")) {
            adlar << ad;
        }
    }
    return adlar;
}

void AnaformTesti::kutuyaYaz(QWidget* kutu, const QString& metin) {
    kutu->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // With the old text selected, typing "12" over "005" gives "12". An empty `metin` sends no key
    // and so leaves the old text standing.
    if (auto* k = qobject_cast<QLineEdit*>(kutu)) {
        k->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(kutu); c != nullptr && c->isEditable()) {
        c->lineEdit()->selectAll();
    }
    QTest::keyClicks(kutu, metin);
}

}  // namespace onm::test
