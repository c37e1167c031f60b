/*
 * Builds the ground the invoice window tests stand on: fresh databases, one user with rights,
 * fixed answers to the window's questions and a bare child-window area in place of the main
 * window. A test first writes its accounts, cards and stock rows by plain SQL, then opens the
 * window through the registry and drives it with typed text and Enter. The open window, the
 * questions it asked and the answer to give are shared through fixture members. Rights on the
 * invoice window must be written before it is opened, because they are read and applied at that
 * moment.
 */
#include "documents/FaturaOrtami.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "ortak/Klavye.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm::test {

void FaturaTesti::SetUp() {
    MotorTesti::SetUp();
    // A skip or fatal failure in the base only ends the base's own SetUp, so it has to be checked
    // again here before the databases are used.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    yeniSistem();
    yeniSirket();
    Oturum& o = oturum();
    o.AktifKullanici = QStringLiteral("001");
    // The period matches the DONEM of the company row below and shows in the window's dates:
    // "1503" typed as a date becomes 15.03.2024.
    o.Panel_Donem = QStringLiteral("2024");
    o.TemaNo = QStringLiteral("1");
    calistir(Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("DELETE FROM USERS WHERE USERCODE = '001'"));
    calistir(Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, CONNECTED) "
                            "VALUES ('001', 'Deneme', 0, 1, 1, 1)"));
    calistir(Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("DELETE FROM SECRET WHERE USERCODE = '001'"));
    hak(QStringLiteral("FATURA"), 1, 1);
    calistir(sirket(), QStringLiteral("INSERT INTO SIRKET (SIRKETCODE, DONEM, Lot_Kullan) "
                                      "VALUES ('DNM', '2024', 0)"));
    EvrakKancalari& k = evrakKancalari();
    // Questions are answered at once from soruCevabi, read at the time of asking, so a test can
    // change the answer midway. The text is kept in sorular for the test to check.
    k.soruSor = [this](const QString& metin) {
        sorular << metin;
        return soruCevabi;
    };
    k.yardimGoster = [](int) {};
    // Fixed rates keep the expected amounts exact: 37,50 USD x 30,25 = 1.134,375.
    k.kurlar = [] { return std::pair<QString, QString>{"30,25", "35,5"}; };
    pencereKaydet<FATURA>(QStringLiteral("FATURA"));
    alan = std::make_unique<QMdiArea>();
    alan->resize(1300, 760);
    auto* solCerceve = new Frames(&sol);
    solCerceve->setObjectName(QStringLiteral("Frames2"));
    auto* ustCerceve = new Frames(&ust);
    ustCerceve->setObjectName(QStringLiteral("Frames1"));
    twipYerlestir(&sol, 0, 0, 1245, 10370);
    twipYerlestir(solCerceve, 0, 0, 1245, 10370);
    twipYerlestir(&ust, 0, 0, 15160, 1515);
    twipYerlestir(ustCerceve, 0, 0, 15060, 1515);
    anaPencereyiTanit(alan.get(), &sol, &ust);
    alan->show();
}

void FaturaTesti::TearDown() {
    // The registered pointers are dropped before the area is destroyed, so nothing can reach a
    // dead widget through them. After an early return from SetUp, alan is still null and the reset
    // does nothing.
    anaPencereyiTanit(nullptr, nullptr, nullptr);
    alan.reset();  // the child windows go with it
    pencereKaydiniKaldir(QStringLiteral("FATURA"));
    MotorTesti::TearDown();
}

QSqlDatabase FaturaTesti::sirket() const {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Deletes before inserting, so a second call replaces the right instead of adding a row: a test
// can turn the 1, 1 from SetUp into 1, 0.
void FaturaTesti::hak(const QString& anahtar, int okuma, int yazma) {
    const QSqlDatabase db = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    calistir(db, QStringLiteral("DELETE FROM SECRET WHERE USERCODE = '001' AND FORMADI = ?"),
             {anahtar});
    calistir(db,
             QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) "
                            "VALUES ('001', ?, ?, ?)"),
             {anahtar, okuma, yazma});
}

// The code must be numeric, as Sira_No is made from it: "001" gives 1. An isk1 left out is stored
// as a NULL of type double, not as 0.
void FaturaTesti::hesap(const QString& mid, const QString& unvan, int kdv, const QVariant& isk1,
                        const QString& para, int sil) {
    calistir(sirket(),
             QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, Ana_Hs, Grupkod, KDV, "
                            "isk1, isk2, isk3, Para_Birim, Sil) VALUES (?, ?, ?, 120, '01', ?, "
                            "?, NULL, 0, ?, ?)"),
             {mid.toInt(), mid, unvan, kdv,
              isk1.isValid() ? isk1 : QVariant(QMetaType(QMetaType::Double)), para, sil});
}

// SID2 is sid padded to four digits, so 1 becomes "0001", the key the stock rows use. Prices two
// and three are two and three times fiyat1, in YTL and USD; fiyatBirimi sets the currency of the
// first price only.
void FaturaTesti::stok(int sid, const QString& kod, const QString& ad, double fiyat1,
                       const QString& birim2, double carpan, const QVariant& barkod, int aHs,
                       int sil, const QString& fiyatBirimi) {
    calistir(sirket(),
             QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, "
                            "Fiyat1, Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim, Birim1, "
                            "Birim2, Birim_Carpan, KDV, Barkod, A_Hs, Sil) VALUES (?, ?, ?, ?, "
                            "'01', ?, ?, ?, 'YTL', ?, 'USD', 'Adet', ?, ?, 18, ?, ?, ?)"),
             {sid, QStringLiteral("%1").arg(sid, 4, 10, QLatin1Char('0')), kod, ad, fiyat1,
              fiyatBirimi, fiyat1 * 2, fiyat1 * 3, birim2, carpan,
              barkod.isValid() ? barkod : QVariant(QMetaType(QMetaType::QString)), aHs, sil});
}

QMap<QString, QVariant> FaturaTesti::haritala(const std::vector<HucreYazimi>& yazimlar) {
    QMap<QString, QVariant> m;
    for (const auto& [hucre, deger] : yazimlar) {
        m[hucre] = deger;
    }
    return m;
}

// The parameter alan hides the member of the same name, the window area, inside this method.
void FaturaTesti::dizayn(const QString& alan, const QString& konum, const QVariant& durum) {
    calistir(sirket(),
             QStringLiteral(
                 "INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('DENEME', ?, ?, ?)"),
             {alan, konum, durum});
}

// Takes the padded key, not the card's code. 50 units for 4000 cost 80 each, so a sale of 3 shows
// a purchase price of 240,00.
void FaturaTesti::stokGirisi(const QString& sid, double giren1, double tutar, long long lot) {
    hareket(sid, QDate(2024, 1, 2), 2, 2, giren1, 0, tutar, lot, 0, QStringLiteral("A1"));
}

void FaturaTesti::hareket(const QString& sid, const QDate& tarih, int evrakKodu, int islemKodu,
                          double giren1, double cikan1, double tutar, long long lot, double giren2,
                          const QString& evrakNo) {
    const QSqlDatabase db = sirket();
    calistir(db,
             QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                            "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 153, "
                            "'01', ?, 320, '01', '001', ?, ?, ?, '001', 0)"),
             {tarih, sid, evrakKodu, evrakNo, islemKodu});
    // The highest number is taken to be the row just inserted, which holds while numbers grow and
    // nobody else writes in between. It ties the Cari_H and Stok_H rows to their Kayit row.
    const QVariant no = tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit"));
    calistir(db,
             QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, islem_Dvz) VALUES (?, ?, "
                            "'YTL')"),
             {no, tutar});
    calistir(db,
             QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                            "Giren2, Cikan2) VALUES (?, ?, ?, ?, ?, ?, 0)"),
             {no, lot, sid, giren1, cikan1, giren2});
}

FATURA* FaturaTesti::ac() {
    // As the opener does it, without a main window around: the rights answer, the load
    // through the registry, the buttons and the window's own rights step.
    const int cevap = YETKIKONTROL(QStringLiteral("FATURA")).value_or(YetkiYok);
    // A failed load or a window of another type leaves f null, so tests assert on the result. As a
    // QPointer, f also turns null once the window is deleted.
    f = qobject_cast<FATURA*>(pencereYukle(QStringLiteral("FATURA")));
    if (f != nullptr) {
        yetkiIsaretle(f, cevap);
        pencereYetkisiUygula(QStringLiteral("FATURA"), f, cevap);
        // Qt reports a focus widget only within the active window, and the tests check where Enter
        // moves the focus.
        QApplication::setActiveWindow(alan.get());
        olaylar();
    }
    return f;
}

void FaturaTesti::olaylar() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        // processEvents alone does not carry out deleteLater here, so deferred deletes are sent
        // explicitly. The rounds repeat because handling one event may post another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void FaturaTesti::yaz(QWidget* kutu, const QString& metin) {
    test::kutuyaYaz(kutu, metin);
}

void FaturaTesti::enter(QWidget* kutu) {
    QTest::keyClick(kutu, Qt::Key_Return);
    olaylar();
}

QString FaturaTesti::hucre(int satir, int sutun) const {
    // An empty result can mean an empty cell, a cell without an item or a position outside the
    // grid. The window must be open.
    const QTableWidgetItem* oge = f->GRID1->item(satir, sutun);
    return oge == nullptr ? QString() : oge->text();
}

}  // namespace onm::test
