#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace onm {

namespace AktarimMesaji {
inline const QString KayitTamam = QStringLiteral("Kayıt Tamamlandı.");
inline const QString SilmeSorusu = QStringLiteral("Seçilen İşlem Silinecektir. Devam Edilsin mi?");
inline const QString SilmeTamam = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString HataliStok = QStringLiteral("Hatalı Stok Tanımı.");
inline const QString HataliLot = QStringLiteral("Hatalı Lot No.");
inline const QString StokSeciniz = QStringLiteral("Lütfen Stok Tanımını Seçiniz.");
inline const QString CikisDepoSeciniz =
    QStringLiteral("Lütfen Çıkış Yapılacak Depoyu Seçiniz Seçiniz.");
inline const QString GirisDepoSeciniz = QStringLiteral("Lütfen Giriş Yapılacak Depoyu Seçiniz.");
inline const QString StokBirimKontrol =
    QStringLiteral("Lütfen Stok Tanımınızı ve Birim Tanımınızı Kontrol Ediniz.");
inline const QString CikisDepoKontrol =
    QStringLiteral("Lütfen Çıkış Depo Tanımını Kontrol Ediniz.");
inline const QString GirisDepoKontrol =
    QStringLiteral("Lütfen Giriş Depo Tanımını Kontrol Ediniz.");
// Our own wording: no rule names these refusals.
inline const QString AyniDepo = QStringLiteral("Çıkış ve Giriş Depoları Aynı Olamaz.");
inline const QString MiktarGiriniz = QStringLiteral("Lütfen Sıfırdan Büyük Bir Miktar Giriniz.");
inline const QString TarihGiriniz = QStringLiteral("Lütfen Geçerli Bir Tarih Giriniz.");
inline const QString CarpanSifir = QStringLiteral("Stok Kartının Birim Çarpanı Sıfır.");
inline const QString SatirYok = QStringLiteral("Kaydedilecek Aktarım Satırı Yok.");
}  // namespace AktarimMesaji

// The rights key of the transfer window; its writers re-check it.
inline const QString DepoAktarimiAnahtari = QStringLiteral("DEPOAKTARIMI");

// One line of a warehouse transfer as the grid holds it: texts as shown, keys beside them.
struct AktarimSatiri {
    QString cikisNo;  // Kayit_No of the exit row (kind 54); empty for a line not yet saved
    QString girisNo;  // Kayit_No of the entry row (kind 53)
    QString tarih;    // "DD.MM.YYYY"
    QString sid;      // the card's key (SID2)
    QString stokAdi;
    QString depo1;  // source warehouse code
    QString depo1Metni;
    QString depo2;  // target warehouse code
    QString depo2Metni;
    QString miktar;  // as typed
    QString birim;
    // A loaded line's stored quantity in its unit, and the quantity text, unit and card it was
    // shown with: while the line shows them unchanged, the save keeps the stored quantity, which
    // the quantity mask may show rounded.
    std::optional<double> saklananMiktar{};
    QString yuklenenMiktar{};
    QString yuklenenBirim{};
    QString yuklenenSid{};
    // The first-unit quantity the loaded line moved, kept with the stored quantity.
    std::optional<double> saklananBirinci{};
};

// A transfer: its "ST" number (empty until the first save) and its lines.
struct DepoAktarimi {
    QString no;
    QVector<AktarimSatiri> satirlar;
    // The version of the stored transfer of `no` as loaded or last saved here; a save over
    // another version is refused. A `no` without it was typed, not loaded: saved as a new
    // transfer when no live transfer has it, refused (SurumMesaji::Acilmamis) when one has.
    QString surum = {};
};

// A pick-list item: the text shown and the key it stands for.
struct AnahtarliOge {
    QString metin;
    QString anahtar;
};

// The live stock cards by name, each with its SID2.
QVector<AnahtarliOge> aktarimStoklari(const QSqlDatabase& db);
// The live warehouses as "code   name", each with its code.
QVector<AnahtarliOge> aktarimDepolari(const QSqlDatabase& db);
// The units a live card offers: Birim1, and Birim2 when it is set.
QStringList kartBirimleri(const QString& sid);

// The checks of one line, in the order the user meets them; the refusal's message or nothing.
// They read the line's quantity as the save stores it, the first-unit figure as an invoice line
// of that quantity stores it: a line that would move nothing in the first unit is refused.
std::optional<QString> satirDenetimi(const QSqlDatabase& db, const AktarimSatiri& s);

// Saves the transfer in one transaction: every line checked first and written as checked (a
// refusal writes nothing), the "ST" number drawn inside it when the transfer has none, per line
// an exit row (54) and an entry row (53) through 810, rewritten in place where the line carries
// this transfer's record numbers. Refused when another save changed or deleted the stored transfer
// since `surum`. Only after the commit does `fis` take the number, the record numbers and the
// version. Answers a refusal's message; a data error throws VeriHatasi.
std::optional<QString> depoAktarimiKaydet(const QSqlDatabase& db, DepoAktarimi& fis);

// The live lines of the transfer of that number (document type 24), exit and entry rows paired
// in Kayit_No order, with its version. Nothing when the number has no live line.
std::optional<DepoAktarimi> depoAktarimiYukle(const QSqlDatabase& db, const QString& no);

// Voids the two rows of one saved line of the transfer `fis` in one transaction; refused when
// another save changed or deleted the stored transfer since `fis.surum`, which then holds the
// transfer as left.
std::optional<QString> aktarimSatiriniSil(const QSqlDatabase& db, DepoAktarimi& fis,
                                          const AktarimSatiri& s);

}  // namespace onm
