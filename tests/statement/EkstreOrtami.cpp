/*
 * Sets up account statement tests in two layers. EkstreTesti seeds the database and posts ledger
 * and stock rows through Kaydedici, while PencereOrtami adds a main window, a logged-in user and
 * simulated typing on top of it. The posting helpers share the record buffer tampon, which they
 * fill and then write inside an Islem that must be confirmed with onayla(). Window tests register
 * windows and rights first, then open a statement through the selector, and TearDown undoes the
 * global changes in a fixed order.
 */
#include "statement/EkstreOrtami.h"
#include "ortak/Klavye.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include "core/Kaydedici.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm::test {

// Leaves exactly one row in PARATANIM. Id 001 is used in both group 01 and group 02 of account
// 120, so a lookup by id alone cannot tell those two accounts apart.
void EkstreTesti::hazirla() {
    calistir(db, "DELETE FROM PARATANIM");
    calistir(db,
             "INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, DVZ1FIYATKURUS, "
             "DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR, Shw_Dvz1, Shw_Dvz2) "
             "VALUES (2, 2, 2, 2, 2, 2, 2, 0, 0)");
    Oturum& o = oturum();
    o.AktifKullanici = QStringLiteral("001");
    o.Panel_Donem = QStringLiteral("2026");
    FORMATYUKLE();
    SQLLEHCE();
    hesapEkle(120, "01", "001", "Müşteri A");
    hesapEkle(320, "01", "002", "Tedarikçi B");
    hesapEkle(120, "02", "001", "Başka Grup");
    for (const char* sid : {"S1", "S2"}) {
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Birim1, KDV, Sil) "
                 "VALUES (1, ?, ?, ?, 'AD.', 18, 0)",
                 {QString::fromLatin1(sid), QStringLiteral("K-") + QLatin1String(sid),
                  QStringLiteral("Ürün ") + QLatin1String(sid)});
    }
}

// Writes id to both MID1 and MID2, and unvan to both name columns. The last two bindings follow
// the column order, so paraBirimi comes before sil, the reverse of the parameter order.
void EkstreTesti::hesapEkle(int ana, const QString& grup, const QString& id, const QString& unvan,
                            int sil, const QString& paraBirimi) {
    calistir(
        db,
        "INSERT INTO Hesaplar (MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Tel1, Para_Birim, "
        "Sil) VALUES (?, ?, ?, ?, ?, ?, '212', ?, ?)",
        {id, id, unvan, unvan, ana, grup, paraBirimi, sil});
}

// Posts one row for s.hesap, or for musteri when its id is empty. With borc set the account goes
// on the B side against 600/01/001; otherwise it goes on the A side against 100/01/001.
qlonglong EkstreTesti::yaz(const Satir& s) {
    const CariHesap h = s.hesap.id.isEmpty() ? musteri : s.hesap;
    // The buffer outlives each call, so stock fields set by stokSatiri() would otherwise carry
    // over into this row.
    tampon.sifirla();
    tampon.Tarih = s.tarih;
    if (s.borc) {
        tampon.B_Hs = h.ana.toInt();
        tampon.B_Gr = h.grup;
        tampon.B_MID = h.id;
        tampon.A_Hs = 600;
        tampon.A_Gr = QStringLiteral("01");
        tampon.A_MID = QStringLiteral("001");
    } else {
        tampon.B_Hs = 100;
        tampon.B_Gr = QStringLiteral("01");
        tampon.B_MID = QStringLiteral("001");
        tampon.A_Hs = static_cast<qint16>(h.ana.toInt());
        tampon.A_Gr = h.grup;
        tampon.A_MID = h.id;
    }
    tampon.Evrak_Kodu = s.evrakKodu;
    tampon.Evrak_No = s.evrakNo;
    tampon.islem_Kod = s.islemKodu;
    tampon.Aciklama = s.aciklama;
    tampon.islem_Dvz = s.dvz;
    tampon.Doviz_Kuru = s.kur;
    tampon.Vade = s.vade;
    tampon.Tutar_Ytl = s.ytl;
    tampon.Tutar_Dvz1 = s.usd;
    tampon.Tutar_Dvz2 = s.euro;
    Islem islem(db);
    test::kartlariKilitle(db);
    Kaydedici(db, tampon).CARIHEKLE();
    islem.onayla();
    return tampon.SonKayitNo.toLongLong();
}

// Uses only the group and id of musteri; the main account is fixed at 320 for a purchase and 120
// for a sale, whatever musteri.ana holds.
qlonglong EkstreTesti::stokSatiri(bool siparis, bool alis, const QString& no, const QDate& tarih,
                                  double ytl, const QString& dvz, double doviz,
                                  const QString& stok) {
    tampon.sifirla();
    tampon.Tarih = tarih;
    if (alis) {
        tampon.B_Hs = 153;
        tampon.B_Gr = QStringLiteral("01");
        tampon.B_MID = stok;
        tampon.A_Hs = 320;
        tampon.A_Gr = musteri.grup;
        tampon.A_MID = musteri.id;
    } else {
        tampon.B_Hs = 120;
        tampon.B_Gr = musteri.grup;
        tampon.B_MID = musteri.id;
        tampon.A_Hs = 600;
        tampon.A_Gr = QStringLiteral("01");
        tampon.A_MID = stok;
    }
    // The two flags select a code pair: a purchase order gets 8 and 6, a sales order 7 and 2, a
    // plain purchase 6 and 17, and a plain sale 5 and 14.
    tampon.Evrak_Kodu = siparis ? (alis ? 8 : 7) : (alis ? 6 : 5);
    tampon.islem_Kod = siparis ? (alis ? 6 : 2) : (alis ? 17 : 14);
    tampon.Evrak_No = no;
    tampon.Aciklama = QStringLiteral("Kalem");
    tampon.islem_Dvz = dvz;
    tampon.Doviz_Kuru = 1.0;
    tampon.Tutar_Ytl = ytl;
    // A currency other than USD or EURO leaves both amounts at zero, so doviz is then ignored.
    tampon.Tutar_Dvz1 = dvz == QLatin1String("USD") ? doviz : 0.0;
    tampon.Tutar_Dvz2 = dvz == QLatin1String("EURO") ? doviz : 0.0;
    // The divisor matches the fixed quantity of 2 below: ytl 100 gives a price of 50 for 2 units.
    // Change them together.
    tampon.B_Fiyat = ytl / 2;
    tampon.Stok_Kodu = stok;
    tampon.Giren1 = alis ? 2 : 0;
    tampon.Cikan1 = alis ? 0 : 2;
    tampon.Birim1 = QStringLiteral("AD.");
    tampon.Depo_Kodu = QStringLiteral("01");
    tampon.KDV = 18;
    tampon.Lot_No = 0;
    Islem islem(db);
    test::kartlariKilitle(db);
    Kaydedici k(db, tampon);
    if (siparis) {
        k.SIPSTOKEKLE();
    } else {
        k.STOKHEKLE();
    }
    islem.onayla();
    return tampon.SonKayitNo.toLongLong();
}

void EkstreTesti::sil(const QString& no, int evrakKodu) {
    Islem islem(db);
    test::kartlariKilitle(db);
    Kaydedici(db, tampon).EVRAKSIL(no, evrakKodu);
    islem.onayla();
}

void PencereOrtami::SetUp() {
    EkstreTesti::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before any window is created.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Pins the resolution so that sizes do not depend on the display; at 96 dpi, 15 twips make one
    // pixel.
    twipCozunurluguSabitle(96);
    const QSqlDatabase s = Baglanti::ac(yeniSistem(), VeritabaniTuru::Sistem);
    calistir(s,
             "INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
             "VALUES ('007', 'Deneme', 0, 1, 1, 1)");
    // Replaces the user set by hazirla(); hak() writes its rows for this same code.
    oturum().AktifKullanici = QStringLiteral("007");
    eskiKancalar_ = ekstreKancalari();
    ANAFORM& ana = ANAFORM::ornek();
    ana.setEnabled(true);
    ana.show();
    // Qt gives keyboard focus only to widgets in the active window, which ekstreAc() relies on.
    QApplication::setActiveWindow(&ana);
}

void PencereOrtami::TearDown() {
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->Mdi->closeAllSubWindows();
        delete ana;
    }
    // Objects released with deleteLater() are destroyed here, while the hooks and the base fixture
    // are still in place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& ad : kayitlar_) {
        pencereKaydiniKaldir(ad);
    }
    if (!IsSkipped()) {
        ekstreKancalari() = eskiKancalar_;
    }
    twipCozunurluguSabitle(0);
    EkstreTesti::TearDown();
}

// Deleting first makes a repeated call for the same key replace the earlier rights instead of
// adding a second row.
void PencereOrtami::hak(const char* anahtar, int okuma, int yazma) {
    const QSqlDatabase s = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    calistir(s, "DELETE FROM SECRET WHERE USERCODE = '007' AND FORMADI = ?",
             {QString::fromLatin1(anahtar)});
    calistir(s, "INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES ('007', ?, ?, ?)",
             {QString::fromLatin1(anahtar), okuma, yazma});
}

// Remembers the name so that TearDown can unregister it.
void PencereOrtami::kaydet(const QString& ad, PencereTanimi tanim) {
    pencereKaydet(ad, std::move(tanim));
    kayitlar_ << ad;
}

// Handlers may post further events, so several passes are made; the fixed count keeps the wait
// bounded.
void PencereOrtami::isle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
}

// Each event carries only text and key code 0, so any character can be typed without a key
// mapping, but handlers that test key() will not recognise it.
void PencereOrtami::yazi(QWidget* w, const QString& metin) {
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birakma);
    }
}

void PencereOrtami::gunYaz(QDateEdit* kutu, const char* gun) {
    test::gunYaz(kutu, QString::fromLatin1(gun));
    isle();
}

CARIEKSTRE* PencereOrtami::ekstreAc(const char* unvan) {
    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    EXPECT_NE(secici, nullptr);
    // EXPECT_NE records the failure but does not stop the function, hence the separate return.
    if (secici == nullptr) {
        return nullptr;
    }
    secici->CmbCrHsAd->setFocus();
    // Clears the box first so that the typed name is not added to existing text.
    secici->CmbCrHsAd->setEditText(QString());
    yazi(secici->CmbCrHsAd->lineEdit(), QString::fromUtf8(unvan));
    QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
    isle();
    // Gives null when no open window of that type is found, so callers must check the result.
    return qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
}

}  // namespace onm::test
