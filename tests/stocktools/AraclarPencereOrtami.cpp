/*
 * Prepares a logged-in main window for the stock tool tests and drives its widgets as a user
 * would. SetUp fills the company and puts its own handler into the shared question hook, which
 * records each question and answers it from a member the test can change. The input helpers call
 * isle() after their event, before the test looks at the result. TearDown puts the former hook
 * back before the base class cleans up.
 */
#include "stocktools/AraclarPencereOrtami.h"

#include <QtTest/QTest>

#include "cash/KasaParcalari.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void AraclarPenceresi::SetUp() {
    if (!aliIleSirketeGir(QString::number(yil),
                          {"DEPOAKTARIMI", "TOPLUFIYATLANDIRMA", "SILINENKAYITLAR"})) {
        return;
    }
    calistir(db, QStringLiteral("INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) "
                                "VALUES ('02', 'Şube', 153, 0, 0)"));
    // Order number, code, name, second unit, factor, barcode and first price of each card.
    for (const auto& [sira, kod, ad, birim2, carpan, barkod, fiyat] :
         {std::tuple{1, "A1", "Lamba", "Koli", 12.0, "869", 50.0},
          std::tuple{2, "K2", "Kablo", "", 1.0, "", 10.0}}) {
        // The other prices derive from the first: Lamba gets 50, 100 and 5 USD, Kablo 10, 20 and 1
        // USD. The order number padded to four digits becomes SID2, 1 giving "0001".
        calistir(db,
                 QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                "Stok_Grubu, Fiyat1, Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, "
                                "Fyt3_Birim, Birim1, Birim2, Birim_Carpan, KDV, Barkod, A_Hs, "
                                "Depo_Kodu, Sil) VALUES (?, ?, ?, ?, '01', ?, 'YTL', ?, 'YTL', ?, "
                                "'USD', 'Adet', ?, ?, 18, ?, 153, '01', 0)"),
                 {sira, QStringLiteral("%1").arg(sira, 4, 10, QLatin1Char('0')), QLatin1String(kod),
                  QString::fromUtf8(ad), fiyat, fiyat * 2, fiyat / 10, QString::fromUtf8(birim2),
                  carpan, QString::fromUtf8(barkod)});
    }
    eskiSoru_ = kasaKancalari().soruSor;
    // The handler captures this fixture, so it must not stay installed after the test. It reads
    // cevap at each question, so a test can switch the answer between two clicks.
    kasaKancalari().soruSor = [this](const QString& s) {
        sorular << s;
        return cevap;
    };
    mesajlar.mesajlar.clear();
}

void AraclarPenceresi::TearDown() {
    // Empty when SetUp returned early; the hook was not replaced then and must be left alone.
    if (eskiSoru_) {
        kasaKancalari().soruSor = eskiSoru_;
    }
    AnaformTesti::TearDown();
}

void AraclarPenceresi::enter(QWidget* kutu) {
    QTest::keyClick(kutu, Qt::Key_Return);
    isle();
}

void AraclarPenceresi::tikla(QWidget* dugme) {
    QTest::mouseClick(dugme, Qt::LeftButton);
    isle();
}

void AraclarPenceresi::hucreyeTikla(QTableWidget* izgara, int satir, int sutun) {
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    const QRect yer = izgara->visualRect(izgara->model()->index(satir, sutun));
    QTest::mouseClick(izgara->viewport(), Qt::LeftButton, {}, yer.center());
    isle();
}

QString AraclarPenceresi::hucre(const QTableWidget* izgara, int satir, int sutun) {
    // A cell that never got an item reads the same as one with empty text.
    const QTableWidgetItem* o = izgara->item(satir, sutun);
    return o == nullptr ? QString() : o->text();
}

int AraclarPenceresi::sayi(const QString& sql) const {
    return tekDeger(db, sql).toInt();
}

}  // namespace onm::test
