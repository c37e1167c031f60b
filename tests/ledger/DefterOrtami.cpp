/*
 * Puts two extra accounts and ready-made postings into the test database, reads back what became
 * of a posting, and works combo box lists by key presses. A posting goes through the caller's
 * buffer to the real writer, between the opening of an Islem and its onayla(), and its record
 * number comes back out of that same buffer. The list helpers open the popup and send their keys
 * to its view, with events processed after opening and after Enter.
 */
#include "ledger/DefterOrtami.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>

#include "core/Kaydedici.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

void defterHesaplariEkle(const QSqlDatabase& db) {
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) "
             "VALUES (102, '01', '001', 'Banka', 'KC'), (770, '01', '002', 'Kira', 'C')");
}

qlonglong defterKaydiYaz(const QSqlDatabase& db, KayitTamponu& tampon, const DefterKaydi& k) {
    // The buffer outlives the call and serves one posting after another, so it is emptied before
    // the fields of this one are set.
    tampon.sifirla();
    tampon.Tarih = k.tarih;
    tampon.taraflariYaz(k.borc, k.alacak);
    tampon.Evrak_Kodu = k.evrakKodu;
    tampon.Evrak_No = k.evrakNo;
    tampon.islem_Kod = k.islemKodu;
    tampon.Aciklama = QStringLiteral("Açıklama");
    tampon.islem_Dvz = k.dvz;
    tampon.Doviz_Kuru = k.kur;
    tampon.Tutar_Ytl = k.ytl;
    tampon.Tutar_Dvz1 = k.usd;
    tampon.Tutar_Dvz2 = k.euro;
    Islem islem(db);
    // The locks and the write both fall between the opening of the Islem and its onayla(), so they
    // belong to one unit of work.
    test::kartlariKilitle(db);
    Kaydedici(db, tampon).CARIHEKLE();
    islem.onayla();
    return tampon.SonKayitNo.toLongLong();
}

int kayitSilindi(const QSqlDatabase& db, qlonglong kayitNo) {
    return tekDeger(db, "SELECT Sil FROM Kayit WHERE Kayit_No = ?", {kayitNo}).toInt();
}

int canliGunlukKayitlari(const QSqlDatabase& db, const QString& evrakNo) {
    return tekDeger(db,
                    "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0 AND islem_Kod = 36",
                    {evrakNo})
        .toInt();
}

QStringList listeOgeleri(const QComboBox* kutu) {
    QStringList ogeler;
    for (int i = 0; i < kutu->count(); ++i) {
        ogeler << kutu->itemText(i);
    }
    return ogeler;
}

void sonOgeyiSec(QComboBox* kutu) {
    kutu->showPopup();
    QCoreApplication::processEvents();
    QTest::keyClick(kutu->view(), Qt::Key_End);
    QTest::keyClick(kutu->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

bool anahtarlaSec(QComboBox* kutu, const HesapUclusu& hesap) {
    int sira = -1;
    // The search compares the whole key, not the text, since two items may read alike. It doesn't
    // stop at a hit, so the last item with the key would win.
    for (int i = 0; i < kutu->count(); ++i) {
        if (kutu->itemData(i).toList() == QVariantList{hesap.ana, hesap.grup, hesap.hesap}) {
            sira = i;
        }
    }
    if (sira < 0) {
        return false;
    }
    kutu->setFocus();
    kutu->showPopup();
    QCoreApplication::processEvents();
    // Home first, because the popup opens on the current item; from row 0, `sira` presses of Down
    // reach row `sira`, so 2 means Home, Down, Down, Enter.
    QTest::keyClick(kutu->view(), Qt::Key_Home);
    for (int i = 0; i < sira; ++i) {
        QTest::keyClick(kutu->view(), Qt::Key_Down);
    }
    QTest::keyClick(kutu->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace onm::test
