/*
 * Reads and stores one printer name per window key and user in the Yzc table of the company
 * database. The reader puts the default entry ahead of the given printers; the writer updates
 * first and inserts only when no row was touched, both inside one transaction.
 */
#include "core/YaziciSecimi.h"

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {

YaziciSecimi YAZICIDOLDUR(const QString& formAnahtari, const QString& yazicilar) {
    YaziciSecimi secim;
    secim.secenekler << VarsayilanYazici;
    if (!yazicilar.isEmpty()) {
        // A printer whose name holds "#" comes out as two entries, as the joined text says.
        secim.secenekler << yazicilar.split(QLatin1Char('#'));
    }
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    const QVariant yazici =
        tekDeger(db, QStringLiteral("SELECT Yazici FROM Yzc WHERE Form = ? AND User_Code = ?"),
                 {formAnahtari, oturum().AktifKullanici});
    // A missing value and a blank one both select the default. The stored name is not looked up in
    // secenekler, so secili can name a printer that the list does not hold.
    secim.secili = yazici.isValid() && !yazici.toString().trimmed().isEmpty()
                       ? yazici.toString().trimmed()
                       : VarsayilanYazici;
    return secim;
}

void YZCKAYDET(const QString& formAnahtari, const QString& yazici) {
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    Islem islem(db);
    Sorgu guncelle(db, QStringLiteral("UPDATE Yzc SET Yazici = ? WHERE Form = ? AND User_Code = ?"),
                   {yazici.trimmed(), formAnahtari, oturum().AktifKullanici});
    guncelle.calistir();
    if (guncelle.etkilenen() == 0) {
        calistir(db, QStringLiteral("INSERT INTO Yzc (Form, User_Code, Yazici) VALUES (?, ?, ?)"),
                 {formAnahtari, oturum().AktifKullanici, yazici.trimmed()});
    }
    islem.onayla();
}

}  // namespace onm
