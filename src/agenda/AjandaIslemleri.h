#pragma once

#include <QDate>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

namespace onm {

inline const QString AjandaAnahtari = QStringLiteral("AJANDA");
inline const QString AjandaKaydedildi = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString AjandaSilindi = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString AjandaBulunamadi = QStringLiteral("İşlem Bulunamadı.");
inline const QString AjandaYetkisiYok = QStringLiteral("İşlem için Yetkiniz Yok");
// Our own wording: no rule names this question.
inline const QString AjandaDegisiklikSilinecek =
    QStringLiteral("Kaydedilmemiş Değişiklikler Silinecektir. Devam Edilsin mi?");

// One agenda entry as the entry window holds it; `id` 0 for an entry not yet saved.
struct AjandaGirdisi {
    qlonglong id = 0;
    QDate tarih;
    QDate bitTarih;
    QString saat;
    QString bitSaat;
    QString baslik;
    QString aciklama1;
    QString aciklama2;
    QString aciklama3;
    QString kullanicilar;  // "001/007/": each staff code followed by "/"
    QString surum;         // the stored entry's version as loaded or last saved
};

// A row of the day list.
struct AjandaSatiri {
    qlonglong id = 0;
    QDate tarih;
    QDate bitTarih;
    QString saat;
    QString bitSaat;
    QString baslik;
    QString aciklama1;
};

// The staff codes of the list lines ("001-ali"): each line's first three characters followed by
// "/", up to the first empty line.
QString personelKodlari(const QStringList& satirlar);

// A time as the time boxes keep it, "hh:mm" (24 hours); nothing for text that is no time.
std::optional<QString> saatMetni(const QString& metin);

// A user as the staff combo and list show it: the line "code-name" and its code, the key an
// entry stores.
struct AjandaPersoneli {
    QString kod;
    QString satir;
    bool operator==(const AjandaPersoneli&) const = default;
};

// The active users of the system database as the staff combo lists them.
std::vector<AjandaPersoneli> aktifKullanicilar(const QSqlDatabase& sistem);
// The list lines of the codes of an entry; codes of users no longer active are left out.
std::vector<AjandaPersoneli> personelSatirlari(const QSqlDatabase& sistem, const QString& kodlar);

// The one user of the list that the typed text names, by its whole line, its code or its name,
// Turkish case-blind; none when no user or several answer to it.
std::optional<AjandaPersoneli> listedekiPersonel(const std::vector<AjandaPersoneli>& liste,
                                                 const QString& yazilan);
// Our own wording for a staff text that names no one user of the list.
inline QString ajandaPersonelYok(const QString& yazilan) {
    return QStringLiteral(
               "\"%1\" İlgili Personel listesinde tek bir kişiye karşılık gelmiyor; "
               "lütfen listeden seçiniz.")
        .arg(yazilan.trimmed());
}

// The live entry of that number, with its version.
std::optional<AjandaGirdisi> ajandaOku(const QSqlDatabase& db, qlonglong id);
// Saves the entry: a new one is added and its number written into `g.id`; a saved one is
// rewritten only while it is the version `g.surum` loaded (kayitDurumu), a deleted one is not
// found. A refusal is answered and nothing is written; `g.surum` takes the saved version.
std::optional<QString> ajandaKaydet(const QSqlDatabase& db, AjandaGirdisi& g);
// Voids the live entry while it is the version `yuklenen` the window loaded; a refusal when
// it is not, or there was none.
std::optional<QString> ajandaSil(const QSqlDatabase& db, qlonglong id, const QString& yuklenen);

// The days of the month on which at least one live entry starts.
QSet<QDate> isaretliGunler(const QSqlDatabase& db, int yil, int ay);
// The live entries that start on the day, by start time.
QVector<AjandaSatiri> gununGirdileri(const QSqlDatabase& db, const QDate& gun);

// The month grid of a month: for each day its row (1 to 6) and column (Monday 0 to Sunday 6).
struct AyHucresi {
    int satir = 0;
    int sutun = 0;
};
AyHucresi ayHucresi(const QDate& gun);

// The Turkish names of months and weekdays, whatever the machine's language.
QString ayAdi(int ay);
QString gunAdi(int haftaninGunu);  // 1 Monday .. 7 Sunday

}  // namespace onm
